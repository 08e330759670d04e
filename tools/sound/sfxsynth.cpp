// sfxsynth: the game's sound-effect synthesiser.
//
//   sfxsynth RECIPE.sfx OUT.wav [LAYER.wav]
//
// LAYER.wav is the effect's instrument layer, rendered from the General MIDI
// sound font of the music (render_effect.sh does that from EFFECT.abc beside
// the recipe), so that the effects speak with the soundtrack's instruments;
// the recipe mixes it in with a layer line and adds its own synthesised voices.
//
// A recipe is a text file of lines (# after a space starts a comment):
//   peak DB              normalise the finished effect to this peak (dBFS)
//   length SECONDS       total length (default: end of the last voice)
//   fade SECONDS         fade-out over the end (default 0.005 s), for sounds
//                        that still ring where the length cuts them
//   echo DELAY FEEDBACK MIX
//   layer vol=GAIN t=SECONDS   mix in the instrument layer
//   voice KEY=VALUE ...  one sounding event
//   seq KEY=VALUE ... notes=C5,E5,G5:2,r,C6:4   a melody, one voice per note;
//                        step=SECONDS is the length of one unit, legato=0..1
// Voice keys: wave (sine square triangle saw noise), f and f2 (start and end
// frequency, Hz or a note name like A4 or F#5; the glide is exponential over
// d), t (start), d (held length), a (attack), dk and s (decay time constant
// and sustain level), r (release), vol, pan (-1..1), duty (square), vib and
// vibd (vibrato rate in Hz and depth in semitones), trem and tremd (tremolo),
// fm and fmi (sine modulator ratio and index), lp and hp (filter cut-offs in
// Hz), seed (noise). Everything is computed in doubles from the recipe alone,
// so the same recipe always gives the same bytes. The finished mix goes
// through a high-pass filter at 30 Hz, so that no effect carries an offset
// (a pulse wave's average is not zero, a decaying one leaves a step behind).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "wav.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double rate = sound::sample_rate;

using Params = std::map<std::string, std::string>;

double NoteFrequency(const std::string& text) {
  static const std::map<char, int> steps = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
  if (text.empty()) throw std::runtime_error("empty frequency");
  auto it = steps.find(text[0]);
  if (it == steps.end()) return std::stod(text);
  int semis = it->second;
  std::size_t i = 1;
  while (i < text.size() && (text[i] == '#' || text[i] == 'b')) semis += text[i++] == '#' ? 1 : -1;
  const int octave = std::stoi(text.substr(i));
  return 440.0 * std::pow(2.0, (semis + 12 * (octave - 4)) / 12.0);
}

struct Voice {
  std::string wave = "sine";
  double f = 440, f2 = -1, t = 0, d = 0.1, a = 0.002, dk = 0, s = 1, r = 0.05, vol = 0.5, pan = 0;
  double duty = 0.5, vib = 0, vibd = 0, trem = 0, tremd = 0, fm = 0, fmi = 0, lp = 0, hp = 0;
  std::uint32_t seed = 1;
  double End() const { return t + d + r; }
};

Voice MakeVoice(const Params& p, std::uint32_t default_seed) {
  Voice v;
  v.seed = default_seed;
  for (const auto& [key, value] : p) {
    if (key == "wave") v.wave = value;
    else if (key == "f") v.f = NoteFrequency(value);
    else if (key == "f2") v.f2 = NoteFrequency(value);
    else if (key == "seed") v.seed = std::uint32_t(std::stoul(value));
    else {
      static const std::map<std::string, double Voice::*> fields = {
          {"t", &Voice::t},         {"d", &Voice::d},     {"a", &Voice::a},       {"dk", &Voice::dk},
          {"s", &Voice::s},         {"r", &Voice::r},     {"vol", &Voice::vol},   {"pan", &Voice::pan},
          {"duty", &Voice::duty},   {"vib", &Voice::vib}, {"vibd", &Voice::vibd}, {"trem", &Voice::trem},
          {"tremd", &Voice::tremd}, {"fm", &Voice::fm},   {"fmi", &Voice::fmi},   {"lp", &Voice::lp},
          {"hp", &Voice::hp}};
      auto it = fields.find(key);
      if (it == fields.end()) throw std::runtime_error("unknown voice key " + key);
      v.*(it->second) = std::stod(value);
    }
  }
  static const char* waves[] = {"sine", "square", "triangle", "saw", "noise"};
  if (std::find_if(std::begin(waves), std::end(waves), [&](const char* w) { return v.wave == w; }) == std::end(waves))
    throw std::runtime_error("unknown wave " + v.wave);
  return v;
}

double Envelope(const Voice& v, double x) {
  if (x < 0) return 0;
  auto held = [&](double u) {
    double level = u < v.a ? u / v.a : 1.0;
    if (v.dk > 0 && u >= v.a) level = v.s + (1.0 - v.s) * std::exp(-(u - v.a) / v.dk);
    return level;
  };
  if (x < v.d) return held(x);
  const double rel = x - v.d;
  if (rel >= v.r) return 0;
  const double fade = 1.0 - rel / v.r;
  return held(v.d) * fade * fade;
}

double PolyBlep(double p, double dt) {
  if (p < dt) {
    const double x = p / dt;
    return x + x - x * x - 1.0;
  }
  if (p > 1.0 - dt) {
    const double x = (p - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

// One-pole filters run over the voice's own samples.
struct OnePole {
  double coeff = 0, state = 0;
  explicit OnePole(double cutoff) { coeff = cutoff > 0 ? 1.0 - std::exp(-2.0 * pi * cutoff / rate) : 1.0; }
  double Low(double x) { return state += coeff * (x - state); }
};

void Render(const Voice& v, std::vector<double>& left, std::vector<double>& right) {
  const std::size_t start = std::size_t(std::lround(v.t * rate));
  const std::size_t count = std::size_t(std::lround((v.d + v.r) * rate));
  if (left.size() < start + count) {
    left.resize(start + count);
    right.resize(start + count);
  }
  const double f_end = v.f2 > 0 ? v.f2 : v.f;
  double phase = 0, mod_phase = 0, held_noise = 0, noise_clock = 1.0;
  std::uint32_t rng = v.seed * 2654435761u + 12345u;
  auto random = [&]() {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return double(rng) / 2147483648.0 - 1.0;
  };
  OnePole low1(v.lp), low2(v.lp), high(v.hp);
  const double gain_l = v.vol * std::sqrt(0.5 * (1.0 - v.pan));
  const double gain_r = v.vol * std::sqrt(0.5 * (1.0 + v.pan));
  for (std::size_t i = 0; i < count; ++i) {
    const double x = double(i) / rate;
    const double glide = v.d > 0 ? std::min(x / v.d, 1.0) : 1.0;
    double freq = v.f * std::pow(f_end / v.f, glide);
    if (v.vib > 0) freq *= std::pow(2.0, v.vibd / 12.0 * std::sin(2 * pi * v.vib * x));
    double sample = 0;
    if (v.wave == "noise") {
      // With a frequency below the sample rate the noise is held between
      // clock ticks, which gives it a pitch-like grain.
      noise_clock += freq / rate;
      if (noise_clock >= 1.0 || freq >= rate) {
        noise_clock -= std::floor(noise_clock);
        held_noise = random();
      }
      sample = held_noise;
    } else {
      double p = phase;
      if (v.fm > 0) p += v.fmi * std::sin(2 * pi * mod_phase) / (2 * pi);
      p -= std::floor(p);
      // Square and saw are band-limited with PolyBLEP corrections at their
      // jumps, so high notes do not fold back as inharmonic whistles.
      const double dt = std::min(freq / rate, 0.5);
      if (v.wave == "sine") {
        sample = std::sin(2 * pi * p);
      } else if (v.wave == "square") {
        double q = p - v.duty;
        q -= std::floor(q);
        // The pulse's own average (2 duty - 1) is taken off, so that it swings
        // round zero like the other waves.
        sample = (p < v.duty ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(q, dt) - (2 * v.duty - 1);
      } else if (v.wave == "triangle") {
        sample = p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
      } else {
        sample = 2 * p - 1 - PolyBlep(p, dt);
      }
      phase += freq / rate;
      phase -= std::floor(phase);
      mod_phase += freq * v.fm / rate;
      mod_phase -= std::floor(mod_phase);
    }
    if (v.lp > 0) sample = low2.Low(low1.Low(sample));
    if (v.hp > 0) sample -= high.Low(sample);
    double amp = Envelope(v, x);
    if (v.trem > 0) amp *= 1.0 - v.tremd * 0.5 * (1.0 + std::sin(2 * pi * v.trem * x));
    left[start + i] += sample * amp * gain_l;
    right[start + i] += sample * amp * gain_r;
  }
}

Params ParseParams(std::istringstream& in, const std::string& where) {
  Params p;
  std::string word;
  while (in >> word) {
    const auto eq = word.find('=');
    if (eq == std::string::npos) throw std::runtime_error(where + ": expected KEY=VALUE, got " + word);
    p[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return p;
}

// Two one-pole high-pass sections (12 dB per octave below the cut-off) run
// over both channels: they take off any offset and the inaudible rumble under
// 30 Hz, and leave the thuds of blows (from 45 Hz up) in place.
void HighPass(std::vector<double>& samples, double cutoff) {
  OnePole first(cutoff), second(cutoff);
  for (double& x : samples) {
    const double once = x - first.Low(x);
    x = once - second.Low(once);
  }
}

int Synthesise(const std::string& recipe_path, const std::string& out_path, const std::string& layer_path) {
  std::ifstream file(recipe_path);
  if (!file) throw std::runtime_error(recipe_path + ": cannot open");
  double peak_db = -3, length = -1, fade_seconds = 220.0 / rate, echo_delay = 0, echo_feedback = 0, echo_mix = 0;
  bool have_peak = false;
  std::vector<Voice> voices;
  struct Layer {
    double vol = 1, t = 0;
  };
  std::vector<Layer> layers;
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    const std::string where = recipe_path + ":" + std::to_string(number);
    // '#' opens a comment at the start of a line or after a space; inside a
    // word it is a sharp (F#5).
    for (std::size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
        line.erase(i);
        break;
      }
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) continue;
    if (word == "peak") {
      in >> peak_db;
      have_peak = true;
    } else if (word == "length") {
      in >> length;
    } else if (word == "fade") {
      in >> fade_seconds;
    } else if (word == "echo") {
      in >> echo_delay >> echo_feedback >> echo_mix;
    } else if (word == "layer") {
      Layer layer;
      for (const auto& [key, value] : ParseParams(in, where)) {
        if (key == "vol") layer.vol = std::stod(value);
        else if (key == "t") layer.t = std::stod(value);
        else throw std::runtime_error(where + ": unknown layer key " + key);
      }
      layers.push_back(layer);
    } else if (word == "voice") {
      voices.push_back(MakeVoice(ParseParams(in, where), std::uint32_t(number)));
    } else if (word == "seq") {
      Params p = ParseParams(in, where);
      const double step = std::stod(p.count("step") ? p["step"] : "0.1");
      const double legato = std::stod(p.count("legato") ? p["legato"] : "0.9");
      const double t0 = std::stod(p.count("t") ? p["t"] : "0");
      const std::string notes = p["notes"];
      for (const char* k : {"step", "legato", "notes", "t"}) p.erase(k);
      std::stringstream list(notes);
      std::string item;
      double pos = 0;
      while (std::getline(list, item, ',')) {
        double units = 1;
        if (auto colon = item.find(':'); colon != std::string::npos) {
          units = std::stod(item.substr(colon + 1));
          item.erase(colon);
        }
        if (item != "r") {
          Params note = p;
          note["f"] = item;
          note["t"] = std::to_string(t0 + pos * step);
          note["d"] = std::to_string(units * step * legato);
          voices.push_back(MakeVoice(note, std::uint32_t(number * 100 + voices.size())));
        }
        pos += units;
      }
    } else {
      throw std::runtime_error(where + ": unknown line " + word);
    }
    if (in.fail() && !in.eof()) throw std::runtime_error(where + ": bad number");
  }
  if (!have_peak || (voices.empty() && layers.empty()))
    throw std::runtime_error(recipe_path + ": needs a peak line and voices");
  if (layers.empty() != layer_path.empty())
    throw std::runtime_error(recipe_path + (layers.empty() ? ": an instrument layer was given but no layer line uses it"
                                                           : ": a layer line needs the instrument layer's WAV file"));

  std::vector<double> left, right;
  for (const Voice& v : voices) Render(v, left, right);
  if (!layers.empty()) {
    const sound::Audio instrument = sound::ReadWav(layer_path);
    if (instrument.rate != sound::sample_rate) throw std::runtime_error(layer_path + ": expected 44100 Hz");
    for (const Layer& layer : layers) {
      const std::size_t start = std::size_t(std::lround(layer.t * rate));
      if (left.size() < start + instrument.frames()) {
        left.resize(start + instrument.frames());
        right.resize(start + instrument.frames());
      }
      for (std::size_t i = 0; i < instrument.frames(); ++i) {
        left[start + i] += layer.vol * instrument.left[i];
        right[start + i] += layer.vol * instrument.right[i];
      }
    }
  }
  if (echo_delay > 0) {
    const std::size_t delay = std::size_t(std::lround(echo_delay * rate));
    const std::size_t tail = std::size_t(std::log(0.001) / std::log(std::max(echo_feedback, 0.01))) + 1;
    const std::size_t dry = left.size();
    left.resize(dry + delay * tail);
    right.resize(dry + delay * tail);
    std::vector<double> wet_l(left.size()), wet_r(right.size());
    for (std::size_t i = delay; i < left.size(); ++i) {
      // Ping-pong: each repeat crosses to the other side.
      wet_l[i] = right[i - delay] * (i - delay < dry ? 1.0 : 0.0) + wet_r[i - delay] * echo_feedback;
      wet_r[i] = left[i - delay] * (i - delay < dry ? 1.0 : 0.0) + wet_l[i - delay] * echo_feedback;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
      left[i] += echo_mix * wet_l[i];
      right[i] += echo_mix * wet_r[i];
    }
  }
  HighPass(left, 30.0);
  HighPass(right, 30.0);
  std::size_t frames = left.size();
  if (length > 0) frames = std::size_t(std::lround(length * rate));
  left.resize(frames);
  right.resize(frames);
  // A fade keeps a cut-off tail from clicking.
  const std::size_t fade = std::min<std::size_t>(frames, std::size_t(std::lround(fade_seconds * rate)));
  for (std::size_t i = 0; i < fade; ++i) {
    const double g = double(i) / fade;
    left[frames - 1 - i] *= g;
    right[frames - 1 - i] *= g;
  }
  double peak = 0;
  for (std::size_t i = 0; i < frames; ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
  if (peak <= 0) throw std::runtime_error(recipe_path + ": silent");
  const double gain = std::pow(10.0, peak_db / 20.0) / peak;
  sound::Audio out;
  out.left.resize(frames);
  out.right.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    out.left[i] = float(left[i] * gain);
    out.right[i] = float(right[i] * gain);
  }
  sound::WriteWav16(out_path, out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: sfxsynth RECIPE.sfx OUT.wav [LAYER.wav]\n");
    return 2;
  }
  try {
    return Synthesise(argv[1], argv[2], argc == 4 ? argv[3] : "");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfxsynth: %s\n", e.what());
    return 1;
  }
}
