// Minimal WAV reading and writing for the sound tools (44100 Hz stereo).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

constexpr int sample_rate = 44100;

// Interleaved stereo frames as floats in [-1, 1].
struct Audio {
  int rate = sample_rate;
  std::vector<float> left;
  std::vector<float> right;
  std::size_t frames() const { return left.size(); }
};

// Reads 16-bit integer or 32-bit float PCM, mono or stereo; mono is doubled.
// Throws std::runtime_error with the file name on any problem.
Audio ReadWav(const std::string& path);

// Writes 16-bit stereo PCM. Samples are rounded to the nearest step and
// clamped; no dither, so the same input always gives the same bytes.
void WriteWav16(const std::string& path, const Audio& audio);

double ToDecibels(double amplitude);

}  // namespace sound
