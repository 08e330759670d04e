// soundcheck: measures, checks and plays the game's sound files through
// SDL2_mixer, the same decoder the game uses.
//
//   soundcheck list  GAME_DIR SOUNDS_LIST      table of number, file, length, peak, RMS,
//                                              DC offset, left/right correlation, mono sum
//   soundcheck check GAME_DIR SOUNDS_LIST      the same, then fails on any file out of range
//   soundcheck play  GAME_DIR SOUNDS_LIST [bgm|se [NUMBER]]   list and play on the audio device
//   soundcheck seam  RECORDING.raw PIECE [--pause] [--volume PERCENT]
//       Follows a recording of the game's audio output (raw signed 16-bit
//       little-endian stereo at 44100 Hz, as SDL's disk audio driver writes
//       it) through the piece, sample for sample, round its loop point: the
//       music must run on into its own beginning with no run of digital
//       silence longer than 1 ms there. With --pause, the recording must also
//       hold one longer silence (the music paused) after which the piece goes
//       on exactly where it stopped. With --volume PERCENT, the music was
//       played at that volume of the settings file: each sample scaled by the
//       mixer's volume (PERCENT * 128 / 100 of 128), as the mixer scales it.
//   soundcheck loops GAME_DIR SOUNDS_LIST
//       Plays every piece looped in SDL2_mixer, as the game does, into SDL's
//       disk audio driver, and checks each recording as seam does.
//   soundcheck decode PIECE OUT.raw
//       Writes the piece decoded as the mixer decodes it, in the disk audio
//       driver's format, for tests that look for it in a recording.
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
  std::string kind, file, source, level;
  int number = 0;
  double min_seconds = 0, max_seconds = 0;
};

// Loudness ranges in dBFS, measured over the whole decoded file.
struct Range {
  const char* level;
  double peak_min, peak_max, rms_min, rms_max;
};
constexpr Range ranges[] = {
    {"music", -12.0, -7.0, -28.0, -21.0},
    {"effect", -7.5, -5.0, -30.0, -10.0},
    {"soft", -10.0, -8.0, -32.0, -14.0},  // an effect that only informs (refused, knock)
};
// The game adds music and effects: the loudest piece's peak plus the loudest
// effect's peak must stay this far below full scale, so nothing ever clips.
constexpr double headroom_db = -0.5;
// Every effect, at its loudest 10 ms, stands this far above the average level
// of the loudest piece, so it is clearly heard over any music.
constexpr double effect_over_music_db = 6.0;
// A waveform's average value (DC offset) stays below this, as a fraction of
// full scale: an offset wastes headroom and thumps where a sound starts and stops.
constexpr double max_mean = 0.005;
// Every file must hold up on one speaker: left and right positively correlated, and
// their mono sum (left + right) / 2 at most this far below the louder channel
// (3 dB is what two unrelated channels lose; out-of-phase ones lose more).
constexpr double max_mono_loss_db = 3.0;
// Effects that must sound quieter than another, at their loudest 10 ms by at
// least the margin and over their whole length: the refusal (se 7) informs
// the player, it must not shout louder than decide (se 1), heard far more often;
// nor must the knock on a door that stays shut (se 22).
struct Quieter {
  int quieter, louder;
  double margin_db;
};
constexpr Quieter quieter_than[] = {{7, 1, 2.0}, {22, 1, 2.0}};

struct Measure {
  double seconds = 0, peak_db = -200, rms_db = -200;
  double join = 0;             // largest step from the last frame to the first
  double step_rms = 0;         // RMS of the steps between neighbouring frames
  double lead = 0, trail = 0;  // seconds below -60 dBFS at the start and end
  double end_level = 0;        // largest magnitude in the last millisecond
  double loudest_db = -200;    // RMS of the loudest 10 ms
  double mean = 0;             // larger of the two channels' average value (DC offset)
  double correlation = 1;      // of left and right over the whole file
  double mono_db = 0;          // level of (left + right) / 2 against the louder channel
};

double Db(double a) { return a > 0 ? 20.0 * std::log10(a) : -200.0; }

std::vector<Entry> ReadList(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "soundcheck: cannot open %s\n", path.c_str());
    std::exit(2);
  }
  std::vector<Entry> list;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Entry e;
    if (fields >> e.kind >> e.number >> e.file >> e.source >> e.min_seconds >> e.max_seconds >> e.level)
      list.push_back(e);
  }
  return list;
}

Measure Analyse(const Mix_Chunk* chunk) {
  const auto* s = reinterpret_cast<const Sint16*>(chunk->abuf);
  const std::size_t frames = chunk->alen / 4;
  Measure m;
  m.seconds = double(frames) / 44100.0;
  if (frames < 2) return m;
  double sum = 0, step_sum = 0, peak = 0;
  double sum_l = 0, sum_r = 0, sq_l = 0, sq_r = 0, cross = 0;
  for (std::size_t f = 0; f < frames; ++f) {
    const double l = s[2 * f] / 32768.0, r = s[2 * f + 1] / 32768.0;
    sum_l += l;
    sum_r += r;
    sq_l += l * l;
    sq_r += r * r;
    cross += l * r;
  }
  m.mean = std::max(std::fabs(sum_l), std::fabs(sum_r)) / frames;
  const double var_l = sq_l / frames - (sum_l / frames) * (sum_l / frames);
  const double var_r = sq_r / frames - (sum_r / frames) * (sum_r / frames);
  const double covariance = cross / frames - (sum_l / frames) * (sum_r / frames);
  if (var_l > 0 && var_r > 0) m.correlation = covariance / std::sqrt(var_l * var_r);
  const double mono_sq = (sq_l + sq_r + 2 * cross) / 4 / frames;
  m.mono_db = Db(std::sqrt(mono_sq)) - Db(std::sqrt(std::max(sq_l, sq_r) / frames));
  for (std::size_t i = 0; i < frames * 2; ++i) {
    const double v = s[i] / 32768.0;
    sum += v * v;
    peak = std::max(peak, std::fabs(v));
    if (i >= 2) {
      const double d = v - s[i - 2] / 32768.0;
      step_sum += d * d;
    }
  }
  m.peak_db = Db(peak);
  m.rms_db = Db(std::sqrt(sum / (frames * 2)));
  m.step_rms = std::sqrt(step_sum / ((frames - 1) * 2));
  for (int c = 0; c < 2; ++c) m.join = std::max(m.join, std::fabs(s[c] - s[(frames - 1) * 2 + c]) / 32768.0);
  const int quiet = 33;  // -60 dBFS
  auto loud = [&](std::size_t f) { return std::abs(s[f * 2]) > quiet || std::abs(s[f * 2 + 1]) > quiet; };
  std::size_t first = 0, last = frames;
  while (first < frames && !loud(first)) ++first;
  while (last > 0 && !loud(last - 1)) --last;
  m.lead = first / 44100.0;
  m.trail = (frames - last) / 44100.0;
  const std::size_t window = 441;  // 10 ms
  for (std::size_t from = 0; from < frames; from += window / 2) {
    const std::size_t to = std::min(frames, from + window);
    double w = 0;
    for (std::size_t i = from * 2; i < to * 2; ++i) w += double(s[i]) * s[i] / (32768.0 * 32768.0);
    m.loudest_db = std::max(m.loudest_db, Db(std::sqrt(w / (window * 2))));
  }
  for (std::size_t f = frames - std::min<std::size_t>(frames, 44); f < frames; ++f)
    m.end_level = std::max({m.end_level, std::abs(s[f * 2]) / 32768.0, std::abs(s[f * 2 + 1]) / 32768.0});
  return m;
}

bool HasLameHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(400, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  return (head.find("Xing") != std::string::npos || head.find("Info") != std::string::npos) &&
         head.find("LAME") != std::string::npos;
}

int Run(const std::string& mode, const std::string& dir, const std::vector<Entry>& list, const std::string& only_kind,
        int only_number) {
  int failures = 0;
  auto fail = [&](const Entry& e, const std::string& why) {
    std::printf("  FAIL %s %d %s: %s\n", e.kind.c_str(), e.number, e.file.c_str(), why.c_str());
    ++failures;
  };
  std::printf("%-4s %3s  %-28s %8s %8s %8s %8s %8s %6s %7s\n", "kind", "no", "file", "seconds", "peak dB", "rms dB",
              "10ms dB", "mean", "corr", "mono dB");
  // The loudest piece and the loudest effect, for the headroom of their sum.
  double music_peak = 0, effect_peak = 0, music_rms_db = -200;
  std::vector<std::pair<const Entry*, double>> effect_loudest;
  std::vector<std::pair<const Entry*, Measure>> effects;
  for (const Entry& e : list) {
    if (!only_kind.empty() && (e.kind != only_kind || (only_number >= 0 && e.number != only_number))) continue;
    const std::string path = dir + "/" + e.file;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      std::printf("%-4s %3d  %s  (%s)\n", e.kind.c_str(), e.number, e.file.c_str(),
                  !std::ifstream(path) ? "missing" : Mix_GetError());
      ++failures;
      continue;
    }
    const Measure m = Analyse(chunk);
    // Pad the Japanese name by display columns rather than bytes.
    std::size_t columns = 0;
    for (unsigned char c : e.file) columns += (c & 0xC0) != 0x80 ? ((c >= 0xE0) ? 2 : 1) : 0;
    std::printf("%-4s %3d  %s%*s %8.3f %8.1f %8.1f %8.1f %8.4f %6.2f %7.1f\n", e.kind.c_str(), e.number, e.file.c_str(),
                int(columns < 28 ? 28 - columns : 0), "", m.seconds, m.peak_db, m.rms_db, m.loudest_db, m.mean,
                m.correlation, m.mono_db);
    if (e.kind == "bgm") {
      music_peak = std::max(music_peak, std::pow(10.0, m.peak_db / 20.0));
      music_rms_db = std::max(music_rms_db, m.rms_db);
    } else {
      effect_peak = std::max(effect_peak, std::pow(10.0, m.peak_db / 20.0));
      effect_loudest.push_back({&e, m.loudest_db});
      effects.push_back({&e, m});
    }
    if (mode == "check") {
      const Range* range = nullptr;
      for (const Range& r : ranges)
        if (e.level == r.level) range = &r;
      char why[160];
      if (!range) fail(e, "unknown level " + e.level);
      if (m.seconds < e.min_seconds || m.seconds > e.max_seconds) {
        std::snprintf(why, sizeof why, "length %.3f s outside %.2f..%.2f s", m.seconds, e.min_seconds, e.max_seconds);
        fail(e, why);
      }
      if (range && (m.peak_db < range->peak_min || m.peak_db > range->peak_max)) {
        std::snprintf(why, sizeof why, "peak %.1f dBFS outside %.1f..%.1f", m.peak_db, range->peak_min,
                      range->peak_max);
        fail(e, why);
      }
      if (range && (m.rms_db < range->rms_min || m.rms_db > range->rms_max)) {
        std::snprintf(why, sizeof why, "RMS %.1f dBFS outside %.0f..%.0f", m.rms_db, range->rms_min, range->rms_max);
        fail(e, why);
      }
      if (m.mean >= max_mean) {
        std::snprintf(why, sizeof why, "DC offset: average value %.4f of full scale (limit %.3f)", m.mean, max_mean);
        fail(e, why);
      }
      if (m.correlation <= 0 || m.mono_db < -max_mono_loss_db) {
        std::snprintf(why, sizeof why, "not mono-compatible: left/right correlation %.2f, mono sum %.1f dB",
                      m.correlation, m.mono_db);
        fail(e, why);
      }
      const bool mp3 = e.file.size() > 4 && e.file.compare(e.file.size() - 4, 4, ".mp3") == 0;
      if (mp3 && !HasLameHeader(path)) fail(e, "MP3 without a LAME/Xing header (decoders would keep the padding)");
      if (e.kind == "bgm") {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) fail(e, std::string("Mix_LoadMUS: ") + Mix_GetError());
        Mix_FreeMusic(music);
        // The piece restarts from its beginning when it ends: the last frame
        // must run into the first like any two neighbouring frames.
        if (m.join > std::max(4.0 * m.step_rms, 0.004)) {
          std::snprintf(why, sizeof why, "loop point jumps by %.4f (typical step %.4f)", m.join, m.step_rms);
          fail(e, why);
        }
        if (m.lead > 0.1 || m.trail > 0.1) {
          std::snprintf(why, sizeof why, "silence of %.2f s at the start, %.2f s at the end", m.lead, m.trail);
          fail(e, why);
        }
      } else {
        if (m.lead > 0.02) {
          std::snprintf(why, sizeof why, "starts %.3f s late", m.lead);
          fail(e, why);
        }
        if (m.end_level > 0.01) {
          std::snprintf(why, sizeof why, "ends at level %.3f (click)", m.end_level);
          fail(e, why);
        }
      }
    }
    if (mode == "play") {
      if (e.kind == "bgm") {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (music) {
          std::printf("     playing the last 5 s and on round the loop; Ctrl-C to stop\n");
          Mix_PlayMusic(music, -1);  // looped in the mixer, as the game plays it
          Mix_SetMusicPosition(std::max(0.0, m.seconds - 5.0));
          SDL_Delay(Uint32(only_number >= 0 ? 20000 : 10000));
          Mix_HaltMusic();
          Mix_FreeMusic(music);
        }
      } else {
        Mix_PlayChannel(0, chunk, 0);
        SDL_Delay(Uint32(m.seconds * 1000) + 400);
      }
    }
    Mix_FreeChunk(chunk);
  }
  if (music_peak > 0 && effect_peak > 0) {
    const double sum_db = Db(music_peak + effect_peak);
    std::printf("loudest piece peak %.1f dBFS + loudest effect peak %.1f dBFS: at most %.2f dBFS together\n",
                Db(music_peak), Db(effect_peak), sum_db);
    if (mode == "check" && sum_db > headroom_db) {
      std::printf("  FAIL music and effects together can reach %.2f dBFS (limit %.1f)\n", sum_db, headroom_db);
      ++failures;
    }
    double least = 1e9;
    const Entry* quietest = nullptr;
    for (const auto& [e, loudest] : effect_loudest) {
      if (loudest < least) {
        least = loudest;
        quietest = e;
      }
    }
    std::printf("quietest effect at its loudest 10 ms: se %d at %.1f dBFS, %.1f dB over the loudest piece's average\n",
                quietest->number, least, least - music_rms_db);
    if (mode == "check") {
      for (const auto& [e, loudest] : effect_loudest) {
        if (loudest - music_rms_db < effect_over_music_db) {
          char why[160];
          std::snprintf(why, sizeof why, "only %.1f dB over the music's average (%.1f dBFS)", loudest - music_rms_db,
                        music_rms_db);
          fail(*e, why);
        }
      }
    }
  }
  for (const Quieter& rule : quieter_than) {
    const Measure* soft = nullptr;
    const Measure* loud = nullptr;
    const Entry* soft_entry = nullptr;
    for (const auto& [e, m] : effects) {
      if (e->number == rule.quieter) soft = &m, soft_entry = e;
      if (e->number == rule.louder) loud = &m;
    }
    if (!soft || !loud) continue;
    std::printf("se %d against se %d: loudest 10 ms %.1f dB, RMS %.1f dB\n", rule.quieter, rule.louder,
                soft->loudest_db - loud->loudest_db, soft->rms_db - loud->rms_db);
    if (mode == "check" && (soft->loudest_db > loud->loudest_db - rule.margin_db || soft->rms_db > loud->rms_db)) {
      char why[160];
      std::snprintf(why, sizeof why, "must be quieter than se %d by %.0f dB at its loudest and over its length",
                    rule.louder, rule.margin_db);
      fail(*soft_entry, why);
    }
  }
  if (mode == "check") std::printf("%d file(s) out of range\n", failures);
  return failures ? 1 : 0;
}

// ---- seam: a recording of the real output, followed through the piece ------

struct Frames {
  std::vector<Sint16> s;  // interleaved left, right
  std::size_t size() const { return s.size() / 2; }
  bool Silent(std::size_t f) const { return s[2 * f] == 0 && s[2 * f + 1] == 0; }
  bool Same(std::size_t f, const Frames& o, std::size_t g) const {
    return s[2 * f] == o.s[2 * g] && s[2 * f + 1] == o.s[2 * g + 1];
  }
};

// The longest run of digital silence (both channels exactly 0) in [from, to).
std::size_t LongestSilence(const Frames& r, std::size_t from, std::size_t to) {
  std::size_t best = 0, run = 0;
  for (std::size_t f = from; f < to && f < r.size(); ++f) {
    run = r.Silent(f) ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

int Seam(const std::string& recording_path, const std::string& piece_path, bool expect_pause, int percent) {
  constexpr double rate = 44100.0;
  constexpr std::size_t max_seam_gap = 44;   // 1 ms
  constexpr std::size_t pause_min = 4410;    // 0.1 s: a pause, not a stutter
  constexpr std::size_t seam_window = 4410;  // looked at on both sides of a loop point
  Frames rec, piece;
  {
    std::ifstream in(recording_path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "soundcheck: cannot open %s\n", recording_path.c_str());
      return 2;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rec.s.resize(bytes.size() / 4 * 2);
    for (std::size_t i = 0; i < rec.s.size(); ++i)
      rec.s[i] = Sint16(Uint16(Uint8(bytes[2 * i])) | Uint16(Uint8(bytes[2 * i + 1])) << 8);
  }
  Mix_Chunk* chunk = Mix_LoadWAV(piece_path.c_str());
  if (!chunk) {
    std::fprintf(stderr, "soundcheck: %s: %s\n", piece_path.c_str(), Mix_GetError());
    return 2;
  }
  const auto* ps = reinterpret_cast<const Sint16*>(chunk->abuf);
  piece.s.assign(ps, ps + chunk->alen / 2 / 2 * 2);
  Mix_FreeChunk(chunk);
  const std::size_t n = piece.size();
  const int volume = percent * MIX_MAX_VOLUME / 100;
  if (volume != MIX_MAX_VOLUME) {
    for (Sint16& v : piece.s) v = Sint16(v * volume / MIX_MAX_VOLUME);
    std::printf("music volume %d %% (mixer volume %d of %d)\n", percent, volume, MIX_MAX_VOLUME);
  }

  // Where the piece begins in the recording: its first sounding frame.
  std::size_t r0 = 0, p0 = 0;
  while (r0 < rec.size() && rec.Silent(r0)) ++r0;
  while (p0 < n && piece.Silent(p0)) ++p0;
  if (r0 == rec.size() || p0 == n || r0 < p0) {
    std::printf("no music in the recording\n");
    return 1;
  }
  std::printf("recording %.2f s, piece %.3f s (%zu frames), music starts at %.3f s\n", rec.size() / rate, n / rate, n,
              (r0 - p0) / rate);

  // Walk the recording and the piece side by side. A frame of silence where
  // the piece sounds is a gap: it is measured and skipped, the piece waits.
  struct Gap {
    std::size_t at, piece_pos, length;
  };
  std::vector<Gap> gaps;
  std::vector<std::size_t> loop_points;  // recording frames where the piece came round
  std::size_t j = r0 - p0, k = 0;
  bool mismatch = false;
  while (j < rec.size()) {
    if (rec.Same(j, piece, k)) {
      ++j;
      if (++k == n) {
        k = 0;
        loop_points.push_back(j);
      }
      continue;
    }
    if (!rec.Silent(j)) {
      std::printf("the recording leaves the piece at %.4f s (piece at %.4f s): %d,%d instead of %d,%d\n", j / rate,
                  k / rate, rec.s[2 * j], rec.s[2 * j + 1], piece.s[2 * k], piece.s[2 * k + 1]);
      mismatch = true;
      break;
    }
    std::size_t end = j;
    while (end < rec.size() && rec.Silent(end)) ++end;
    if (end == rec.size()) break;  // the game closed: the rest is silence
    gaps.push_back({j, k, end - j});
    j = end;
  }
  const std::size_t followed = j;
  std::printf("followed %.2f s of the recording, %zu loop point(s)\n", followed / rate, loop_points.size());

  int failures = mismatch ? 1 : 0;
  std::size_t pauses = 0;
  for (const Gap& g : gaps) {
    const bool at_loop = g.piece_pos == 0;
    std::printf("  gap of %.2f ms at %.4f s of the recording, piece position %.4f s%s\n", g.length * 1000 / rate,
                g.at / rate, g.piece_pos / rate, at_loop ? " (loop point)" : "");
    if (at_loop && g.length > max_seam_gap) ++failures;
    else if (!at_loop && expect_pause && g.length >= pause_min) ++pauses;
    else if (!at_loop) ++failures;
  }
  for (std::size_t lp : loop_points) {
    const std::size_t from = lp > seam_window ? lp - seam_window : 0;
    const std::size_t longest = LongestSilence(rec, from, lp + seam_window);
    std::printf("  loop point at %.4f s: longest digital silence within 100 ms of it %.3f ms\n", lp / rate,
                longest * 1000 / rate);
    if (longest > max_seam_gap) ++failures;
  }
  if (loop_points.empty()) {
    std::printf("the recording never reaches the loop point\n");
    ++failures;
  } else if (followed < loop_points.front() + seam_window) {
    std::printf("the recording ends too soon after the loop point\n");
    ++failures;
  }
  if (expect_pause && pauses != 1) {
    std::printf("expected one pause in the music, found %zu\n", pauses);
    ++failures;
  }
  std::printf("%s\n", failures ? "FAIL" : "seamless");
  return failures ? 1 : 0;
}

// Opens the mixer on the dummy output, for decoding files.
bool OpenDecoder() {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "soundcheck: no audio output (%s)\n", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_MP3);
  return true;
}

void CloseMixer() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Plays every piece looped in the mixer, as the game does, into SDL's disk
// audio driver as fast as it can mix, until a second past the loop point; then
// follows each recording through its piece.
int Loops(const std::string& dir, const std::vector<Entry>& list) {
  const std::string recording = "/tmp/soundcheck_loops_" + std::to_string(getpid()) + ".raw";
  int failures = 0;
  for (const Entry& e : list) {
    if (e.kind != "bgm") continue;
    const std::string path = dir + "/" + e.file;
    std::printf("bgm %d %s\n", e.number, e.file.c_str());
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      std::fprintf(stderr, "soundcheck: no disk audio output (%s)\n", SDL_GetError());
      return 2;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music || Mix_PlayMusic(music, -1) != 0) {
      std::printf("  FAIL cannot play: %s\n", Mix_GetError());
      ++failures;
    } else {
      const double needed = (Mix_MusicDuration(music) + 2.0) * 44100 * 4;
      const Uint32 give_up = SDL_GetTicks() + 120000;
      for (;;) {
        std::ifstream f(recording, std::ios::binary | std::ios::ate);
        if ((f && double(f.tellg()) > needed) || SDL_TICKS_PASSED(SDL_GetTicks(), give_up)) break;
        SDL_Delay(20);
      }
      Mix_HaltMusic();
    }
    if (music) Mix_FreeMusic(music);
    CloseMixer();
    if (!OpenDecoder()) return 2;
    if (Seam(recording, path, false, 100) != 0) ++failures;
    CloseMixer();
  }
  std::remove(recording.c_str());
  std::printf("%d piece(s) not seamless\n", failures);
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  bool pause = false, seam_usage = mode == "seam" && argc >= 4;
  int percent = 100;
  for (int i = 4; seam_usage && i < argc; ++i) {
    if (std::strcmp(argv[i], "--pause") == 0) pause = true;
    else if (std::strcmp(argv[i], "--volume") == 0 && i + 1 < argc) percent = std::atoi(argv[++i]);
    else seam_usage = false;
  }
  if (seam_usage) {
    if (!OpenDecoder()) return 2;
    const int status = Seam(argv[2], argv[3], pause, percent);
    CloseMixer();
    SDL_Quit();
    return status;
  }
  if (mode == "decode" && argc == 4) {
    if (!OpenDecoder()) return 2;
    Mix_Chunk* chunk = Mix_LoadWAV(argv[2]);
    int status = 2;
    if (!chunk) {
      std::fprintf(stderr, "soundcheck: %s: %s\n", argv[2], Mix_GetError());
    } else {
      std::ofstream out(argv[3], std::ios::binary);
      out.write(reinterpret_cast<const char*>(chunk->abuf), chunk->alen);
      status = out ? 0 : 2;
      Mix_FreeChunk(chunk);
    }
    CloseMixer();
    SDL_Quit();
    return status;
  }
  if (mode == "loops" && argc == 4) {
    const int status = Loops(argv[2], ReadList(argv[3]));
    SDL_Quit();
    return status;
  }
  if (argc < 4 || (mode != "list" && mode != "check" && mode != "play")) {
    std::fprintf(stderr,
                 "usage: soundcheck list|check|play GAME_DIR SOUNDS_LIST [bgm|se [NUMBER]]\n"
                 "       soundcheck seam RECORDING.raw PIECE [--pause] [--volume PERCENT]\n"
                 "       soundcheck loops GAME_DIR SOUNDS_LIST\n"
                 "       soundcheck decode PIECE OUT.raw\n");
    return 2;
  }
  if (mode != "play") SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (mode == "play" && (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)) {
    std::fprintf(stderr, "soundcheck: no audio device (%s); listing only\n", SDL_GetError());
    SDL_Quit();
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    mode = "list";
  }
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || (mode != "play" && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)) {
    std::fprintf(stderr, "soundcheck: no audio output (%s)\n", SDL_GetError());
    return 2;
  }
  Mix_Init(MIX_INIT_MP3);
  const std::vector<Entry> list = ReadList(argv[3]);
  const int status = Run(mode, argv[2], list, argc > 4 ? argv[4] : "", argc > 5 ? std::atoi(argv[5]) : -1);
  Mix_CloseAudio();
  SDL_Quit();
  return status;
}
