// musicloop: turns a rendered piece into a seamless loop.
//
//   musicloop extend IN.mid OUT.mid TAIL_SECONDS
//       Prints the loop length in samples at 44100 Hz (the end of the music,
//       rounded to the nearest eighth note) and writes OUT.mid with an extra
//       empty track that keeps the synthesiser running TAIL_SECONDS longer, so
//       that releases and reverb past the loop point are rendered too.
//
//   musicloop breathe IN.mid OUT.mid PHRASE_BARS DEPTH
//       Lets the music breathe: every phrase of PHRASE_BARS bars swells
//       towards two thirds of its length and eases off at its end. Note
//       velocities follow that curve (DEPTH is the swing as a fraction, 0.3 =
//       30 %) with a small fixed irregularity, so repeated notes are never
//       struck identically; every melodic channel also gets an expression
//       (controller 11) curve. The loop starts and ends at a phrase's quiet
//       point, so the shape runs round the loop point unbroken. Drums keep
//       their velocities' irregularity but only half the swell.
//
//   musicloop wrap IN.wav OUT.wav LOOP_SAMPLES RMS_DB PEAK_DB
//       Cuts the rendering to LOOP_SAMPLES and mixes everything after the loop
//       point back onto the start, exactly as it sounds when the piece runs on
//       into its own beginning. Then scales it to RMS_DB (dBFS) unless that
//       would raise the peak above PEAK_DB, and writes 16-bit PCM.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "wav.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot open");
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::uint32_t Be32(const unsigned char* p) { return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

struct MidiTiming {
  int division = 480;                     // ticks per quarter note
  std::map<std::uint64_t, double> tempo;  // tick -> microseconds per quarter note
  std::uint64_t end_tick = 0;             // latest end of track
};

std::uint32_t ReadVarLen(const Bytes& b, std::size_t& pos, std::size_t end) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4 && pos < end; ++i) {
    unsigned char c = b[pos++];
    value = (value << 7) | (c & 0x7F);
    if (!(c & 0x80)) return value;
  }
  throw std::runtime_error("bad variable-length number in MIDI file");
}

MidiTiming ParseMidi(const Bytes& b) {
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd") throw std::runtime_error("not a MIDI file");
  MidiTiming t;
  const int tracks = (b[10] << 8) | b[11];
  t.division = (b[12] << 8) | b[13];
  if (t.division & 0x8000) throw std::runtime_error("SMPTE time division is not supported");
  t.tempo[0] = 500000.0;
  std::size_t pos = 8 + Be32(&b[4]);
  for (int tr = 0; tr < tracks; ++tr) {
    if (pos + 8 > b.size() || std::string(b.begin() + pos, b.begin() + pos + 4) != "MTrk")
      throw std::runtime_error("missing MIDI track");
    const std::size_t end = pos + 8 + Be32(&b[pos + 4]);
    std::size_t p = pos + 8;
    std::uint64_t tick = 0;
    unsigned char status = 0;
    while (p < end) {
      tick += ReadVarLen(b, p, end);
      unsigned char c = b[p];
      if (c & 0x80) {
        status = c;
        ++p;
      }
      if (status == 0xFF) {
        const unsigned char type = b[p++];
        const std::uint32_t len = ReadVarLen(b, p, end);
        if (type == 0x51 && len == 3) t.tempo[tick] = double((b[p] << 16) | (b[p + 1] << 8) | b[p + 2]);
        p += len;
        if (type == 0x2F) break;
      } else if (status == 0xF0 || status == 0xF7) {
        p += ReadVarLen(b, p, end);
      } else {
        const int kind = status & 0xF0;
        p += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      }
    }
    if (tick > t.end_tick) t.end_tick = tick;
    pos = end;
  }
  return t;
}

double TickToSeconds(const MidiTiming& t, std::uint64_t tick) {
  double seconds = 0;
  std::uint64_t last_tick = 0;
  double us = 500000.0;
  for (const auto& [at, value] : t.tempo) {
    if (at >= tick) break;
    seconds += double(at - last_tick) * us / t.division / 1e6;
    last_tick = at;
    us = value;
  }
  return seconds + double(tick - last_tick) * us / t.division / 1e6;
}

int Extend(const std::string& in_path, const std::string& out_path, double tail_seconds) {
  Bytes b = ReadFile(in_path);
  const MidiTiming t = ParseMidi(b);
  // abc2midi ends its tracks a few ticks after the last bar line; the loop is
  // the whole music, so snap to the nearest eighth note.
  const std::uint64_t grid = std::uint64_t(t.division / 2);
  const std::uint64_t loop_tick = (t.end_tick + grid / 2) / grid * grid;
  const double loop_seconds = TickToSeconds(t, loop_tick);
  const double last_us = t.tempo.rbegin()->second;
  const std::uint64_t tail_tick = loop_tick + std::uint64_t(tail_seconds * 1e6 / last_us * t.division);

  Bytes track = {'M', 'T', 'r', 'k', 0, 0, 0, 0};
  unsigned char var[5];
  int n = 0;
  std::uint64_t v = tail_tick;
  var[n++] = v & 0x7F;
  while (v >>= 7) var[n++] = 0x80 | (v & 0x7F);
  while (n) track.push_back(var[--n]);
  const std::string text = "loop tail";
  track.push_back(0xFF);
  track.push_back(0x01);
  track.push_back(static_cast<unsigned char>(text.size()));
  track.insert(track.end(), text.begin(), text.end());
  for (unsigned char c : {0x00, 0xFF, 0x2F, 0x00}) track.push_back(c);
  const std::uint32_t len = std::uint32_t(track.size() - 8);
  for (int i = 0; i < 4; ++i) track[4 + i] = (len >> (24 - 8 * i)) & 0xFF;

  const int tracks = ((b[10] << 8) | b[11]) + 1;
  b[8] = 0;
  b[9] = 1;  // several tracks: format 1
  b[10] = (tracks >> 8) & 0xFF;
  b[11] = tracks & 0xFF;
  b.insert(b.end(), track.begin(), track.end());
  std::ofstream out(out_path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  if (!out) throw std::runtime_error(out_path + ": cannot write");
  std::printf("%ld\n", std::lround(loop_seconds * sound::sample_rate));
  std::fprintf(stderr, "musicloop: end tick %llu, loop at tick %llu = %.3f s\n",
               static_cast<unsigned long long>(t.end_tick), static_cast<unsigned long long>(loop_tick), loop_seconds);
  return 0;
}

// ---- breathe: phrase-shaped velocities and expression -----------------------

struct Event {
  std::uint64_t tick = 0;
  Bytes data;  // status byte and data bytes; meta and system events as in the file
};

std::vector<std::vector<Event>> ReadTracks(const Bytes& b) {
  std::vector<std::vector<Event>> tracks;
  const int count = (b[10] << 8) | b[11];
  std::size_t pos = 8 + Be32(&b[4]);
  for (int tr = 0; tr < count; ++tr) {
    if (pos + 8 > b.size() || std::string(b.begin() + pos, b.begin() + pos + 4) != "MTrk")
      throw std::runtime_error("missing MIDI track");
    const std::size_t end = pos + 8 + Be32(&b[pos + 4]);
    std::size_t p = pos + 8;
    std::uint64_t tick = 0;
    unsigned char status = 0;
    std::vector<Event> events;
    while (p < end) {
      tick += ReadVarLen(b, p, end);
      if (b[p] & 0x80) status = b[p++];
      Event e;
      e.tick = tick;
      e.data.push_back(status);
      std::size_t start = p;
      if (status == 0xFF) ++p;  // meta type
      if (status == 0xFF || status == 0xF0 || status == 0xF7) {
        const std::uint32_t len = ReadVarLen(b, p, end);
        p += len;
      } else {
        const int kind = status & 0xF0;
        p += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      }
      if (p > end) throw std::runtime_error("MIDI event runs past its track");
      e.data.insert(e.data.end(), b.begin() + std::ptrdiff_t(start), b.begin() + std::ptrdiff_t(p));
      events.push_back(e);
    }
    tracks.push_back(events);
    pos = end;
  }
  return tracks;
}

void PutVarLen(Bytes& out, std::uint64_t v) {
  unsigned char var[10];
  int n = 0;
  var[n++] = v & 0x7F;
  while (v >>= 7) var[n++] = 0x80 | (v & 0x7F);
  while (n) out.push_back(var[--n]);
}

void PutBe32(Bytes& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = (v >> (24 - 8 * i)) & 0xFF;
}

// The phrase's shape at u in [0, 1): 0 at its start and end, 1 at two thirds.
double PhraseCurve(double u) {
  constexpr double crest = 0.65;
  constexpr double half_pi = 1.57079632679489661923;
  return u < crest ? std::sin(half_pi * u / crest) : std::cos(half_pi * (u - crest) / (1.0 - crest));
}

// Plucked, struck and percussive General MIDI programs: their phrases are
// shaped by the strength of each stroke rather than by a held volume.
bool Struck(int program) {
  return program < 16 || (program >= 24 && program < 32) || (program >= 45 && program <= 47) ||
         (program >= 104 && program < 120);
}

int Breathe(const std::string& in_path, const std::string& out_path, double phrase_bars, double depth) {
  const Bytes b = ReadFile(in_path);
  const MidiTiming timing = ParseMidi(b);
  std::vector<std::vector<Event>> tracks = ReadTracks(b);
  int numerator = 4, denominator = 4;
  int program[16] = {};
  bool sounding[16] = {};
  for (const auto& track : tracks)
    for (const Event& e : track) {
      if (e.data.size() >= 5 && e.data[0] == 0xFF && e.data[1] == 0x58 && e.tick == 0) {
        numerator = e.data[3];
        denominator = 1 << e.data[4];
      }
      if ((e.data[0] & 0xF0) == 0xC0) program[e.data[0] & 0x0F] = e.data[1];
      if ((e.data[0] & 0xF0) == 0x90) sounding[e.data[0] & 0x0F] = true;
    }
  const double phrase = double(timing.division) * 4.0 * numerator / denominator * phrase_bars;
  auto curve = [&](std::uint64_t tick) { return PhraseCurve(std::fmod(double(tick), phrase) / phrase); };
  // Velocities: the phrase's swell around the written velocity, and a fixed
  // irregularity of up to 3 steps drawn from the note's place.
  std::uint32_t rng = 0x9E3779B9u;
  for (auto& track : tracks)
    for (Event& e : track) {
      if ((e.data[0] & 0xF0) != 0x90 || e.data[2] == 0) continue;
      const bool drums = (e.data[0] & 0x0F) == 9;
      rng ^= rng << 13;
      rng ^= rng >> 17;
      rng ^= rng << 5;
      const double swing = (drums ? depth / 2 : depth) * (curve(e.tick) - 0.5);
      const double velocity = e.data[2] * (1.0 + swing) + double(rng % 7) - 3.0;
      e.data[2] = static_cast<unsigned char>(std::clamp(std::lround(velocity), 1L, 127L));
    }
  // Expression: one track of controller 11 curves, a point every 32nd note.
  std::vector<Event> expression;
  const std::uint64_t step = std::max<std::uint64_t>(1, std::uint64_t(timing.division / 8));
  for (int channel = 0; channel < 16; ++channel) {
    if (!sounding[channel] || channel == 9) continue;
    const double swing = Struck(program[channel]) ? depth / 3 : depth;
    int last = -1;
    for (std::uint64_t tick = 0; tick <= timing.end_tick; tick += step) {
      const int value = int(std::lround(127.0 * (1.0 - swing + swing * curve(tick))));
      if (value == last) continue;
      last = value;
      expression.push_back({tick, {static_cast<unsigned char>(0xB0 | channel), 11, static_cast<unsigned char>(value)}});
    }
  }
  std::stable_sort(expression.begin(), expression.end(),
                   [](const Event& x, const Event& y) { return x.tick < y.tick; });
  expression.push_back({expression.empty() ? 0 : expression.back().tick, {0xFF, 0x2F, 0x00}});
  tracks.push_back(expression);

  Bytes out(b.begin(), b.begin() + 14);
  out[8] = 0;
  out[9] = 1;  // several tracks: format 1
  out[10] = (tracks.size() >> 8) & 0xFF;
  out[11] = tracks.size() & 0xFF;
  for (const auto& track : tracks) {
    const std::size_t head = out.size();
    const unsigned char track_head[] = {'M', 'T', 'r', 'k', 0, 0, 0, 0};
    out.insert(out.end(), std::begin(track_head), std::end(track_head));
    std::uint64_t tick = 0;
    for (const Event& e : track) {
      PutVarLen(out, e.tick - tick);
      tick = e.tick;
      out.insert(out.end(), e.data.begin(), e.data.end());  // running status is not used
    }
    PutBe32(out, head + 4, std::uint32_t(out.size() - head - 8));
  }
  std::ofstream file(out_path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  if (!file) throw std::runtime_error(out_path + ": cannot write");
  return 0;
}

int Wrap(const std::string& in_path, const std::string& out_path, long loop, double rms_db, double peak_db) {
  sound::Audio in = sound::ReadWav(in_path);
  if (in.rate != sound::sample_rate) throw std::runtime_error(in_path + ": expected 44100 Hz");
  if (loop <= 0 || std::size_t(loop) > in.frames()) throw std::runtime_error("loop length outside the rendering");
  sound::Audio out;
  out.left.assign(in.left.begin(), in.left.begin() + loop);
  out.right.assign(in.right.begin(), in.right.begin() + loop);
  for (std::size_t i = std::size_t(loop); i < in.frames(); ++i) {
    out.left[(i - loop) % loop] += in.left[i];
    out.right[(i - loop) % loop] += in.right[i];
  }
  double sum = 0, peak = 0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    sum += double(out.left[i]) * out.left[i] + double(out.right[i]) * out.right[i];
    peak = std::max({peak, double(std::fabs(out.left[i])), double(std::fabs(out.right[i]))});
  }
  const double rms = std::sqrt(sum / (2.0 * out.frames()));
  if (rms <= 0) throw std::runtime_error(in_path + ": silent rendering");
  double gain = std::pow(10.0, rms_db / 20.0) / rms;
  const double peak_limit = std::pow(10.0, peak_db / 20.0);
  if (peak * gain > peak_limit) gain = peak_limit / peak;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    out.left[i] = float(out.left[i] * gain);
    out.right[i] = float(out.right[i] * gain);
  }
  sound::WriteWav16(out_path, out);
  std::fprintf(stderr, "musicloop: %.2f s, rms %.1f dBFS, peak %.1f dBFS\n", double(loop) / sound::sample_rate,
               sound::ToDecibels(rms * gain), sound::ToDecibels(peak * gain));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "extend" && argc == 5) return Extend(argv[2], argv[3], std::atof(argv[4]));
    if (cmd == "breathe" && argc == 6) return Breathe(argv[2], argv[3], std::atof(argv[4]), std::atof(argv[5]));
    if (cmd == "wrap" && argc == 7)
      return Wrap(argv[2], argv[3], std::atol(argv[4]), std::atof(argv[5]), std::atof(argv[6]));
    std::fprintf(stderr,
                 "usage: musicloop extend IN.mid OUT.mid TAIL_SECONDS\n"
                 "       musicloop breathe IN.mid OUT.mid PHRASE_BARS DEPTH\n"
                 "       musicloop wrap IN.wav OUT.wav LOOP_SAMPLES RMS_DB PEAK_DB\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "musicloop: %s\n", e.what());
    return 1;
  }
}
