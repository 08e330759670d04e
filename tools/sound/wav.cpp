/*
 * Reads RIFF WAVE files into float samples per channel and writes audio back as 16-bit stereo PCM.
 * ReadWav walks the chunks after the 12-byte RIFF header, keeps the last fmt and data chunks it
 * meets, and converts every whole frame of 16-bit integer or 32-bit float samples to floats,
 * copying a mono channel into both sides. WriteWav16 builds the whole file in memory behind a
 * fixed 44-byte header, then writes it in one call.
 */
#include "wav.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace sound {
namespace {

// p[3] is widened before the shift so that a top byte of 0x80 or more does not shift into the sign
// bit of an int.
std::uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, std::uint16_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char(v >> 8));
}

}  // namespace

Audio ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot open");
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4))
    throw std::runtime_error(path + ": not a RIFF WAVE file");
  int format = 0, channels = 0, bits = 0, rate = 0;
  const unsigned char* data = nullptr;
  std::size_t data_size = 0;
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + pos;
    std::size_t size = Le32(chunk + 4);
    std::size_t avail = bytes.size() - pos - 8;
    if (size > avail) size = avail;  // a streamed writer may leave the size open
    if (!std::memcmp(chunk, "fmt ", 4) && size >= 16) {
      format = Le16(chunk + 8);
      channels = Le16(chunk + 10);
      rate = int(Le32(chunk + 12));
      bits = Le16(chunk + 22);
      // 0xFFFE is the extensible format, whose real format code is the first two bytes of the
      // sub-format field, 24 bytes into the fmt body.
      if (format == 0xFFFE && size >= 40) format = Le16(chunk + 32);
    } else if (!std::memcmp(chunk, "data", 4)) {
      data = chunk + 8;
      data_size = size;
    }
    // A chunk of odd size is followed by one pad byte that its size does not count.
    pos += 8 + size + (size & 1);
  }
  if (!data || channels < 1 || channels > 2) throw std::runtime_error(path + ": no usable fmt/data chunk");
  if (!((format == 1 && bits == 16) || (format == 3 && bits == 32)))
    throw std::runtime_error(path + ": only 16-bit PCM and 32-bit float are read");
  const std::size_t frame_bytes = std::size_t(channels) * (bits / 8);
  // A trailing partial frame is dropped: 10 data bytes of 16-bit stereo (4 bytes a frame) give 2
  // frames.
  const std::size_t frames = data_size / frame_bytes;
  Audio audio;
  audio.rate = rate;
  audio.left.resize(frames);
  audio.right.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    float s[2] = {0, 0};
    for (int c = 0; c < channels; ++c) {
      const unsigned char* p = data + i * frame_bytes + c * (bits / 8);
      if (format == 1) {
        // Dividing by 32768 maps -32768 to exactly -1.0 and 32767 to just under 1.0.
        s[c] = float(std::int16_t(Le16(p))) / 32768.0f;
      } else {
        std::uint32_t u = Le32(p);
        float f;
        std::memcpy(&f, &u, 4);
        s[c] = f;
      }
    }
    audio.left[i] = s[0];
    audio.right[i] = channels == 2 ? s[1] : s[0];
  }
  return audio;
}

void WriteWav16(const std::string& path, const Audio& audio) {
  const std::uint32_t frames = std::uint32_t(audio.frames());
  std::string out;
  out.reserve(44 + frames * 4);
  out += "RIFF";
  // The RIFF size counts everything after its own 8 bytes: the 36 header bytes still to come plus
  // 4 bytes a frame.
  Put32(out, 36 + frames * 4);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 2);
  Put32(out, std::uint32_t(audio.rate));
  Put32(out, std::uint32_t(audio.rate) * 4);
  Put16(out, 4);
  Put16(out, 16);
  out += "data";
  Put32(out, frames * 4);
  // Values beyond ±1.0 are clamped to the 16-bit range rather than wrapping.
  auto quantise = [](float v) {
    long q = std::lround(double(v) * 32767.0);
    if (q > 32767) q = 32767;
    if (q < -32768) q = -32768;
    return std::uint16_t(std::int16_t(q));
  };
  for (std::uint32_t i = 0; i < frames; ++i) {
    Put16(out, quantise(audio.left[i]));
    Put16(out, quantise(audio.right[i]));
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), std::streamsize(out.size()));
  if (!file) throw std::runtime_error(path + ": cannot write");
}

double ToDecibels(double amplitude) { return amplitude > 0 ? 20.0 * std::log10(amplitude) : -200.0; }

}  // namespace sound
