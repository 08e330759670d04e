/*
 * Converts between the in-memory three-layer map and the fixed 24596-byte file image, and moves
 * those images to and from disk. EncodeFmf writes the 20-byte header, then the ground, overlay and
 * event layers row by row, each cell as two little-endian bytes. DecodeFmf checks the size,
 * identifier, three 32-bit sizes and four one-byte fields in that order, then fills the same
 * layers in the same order, so any image it accepts round-trips.
 */
#include "fmf.h"

#include <fstream>
#include <iterator>

namespace mapc {

namespace {

// Least significant byte first: 24576 (0x6000) is appended as 00 60 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetU32(const std::vector<uint8_t>& in, size_t at) {
    // The top byte is widened to uint32_t before the 24-bit shift; the lower three bytes fit after
    // promotion to int.
    return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) | (static_cast<uint32_t>(in[at + 3]) << 24);
}

}  // namespace

std::vector<uint8_t> EncodeFmf(const MapLayers& map) {
    std::vector<uint8_t> out;
    out.reserve(kFileBytes);
    out.insert(out.end(), {'F', 'M', 'F', '_'});
    PutU32(out, 3 * kLayerBytes);
    PutU32(out, kMapSize);
    PutU32(out, kMapSize);
    // Chip width, chip height, layer count and bits per cell: the same four bytes DecodeFmf
    // compares at offsets 16..19.
    out.insert(out.end(), {kCellPixels, kCellPixels, 3, 16});
    for (const Layer* layer : {&map.ground, &map.overlay, &map.event})
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x) {
                const uint16_t v = (*layer)[y][x];
                out.push_back(static_cast<uint8_t>(v & 0xFF));
                out.push_back(static_cast<uint8_t>(v >> 8));
            }
    return out;
}

bool DecodeFmf(const std::vector<uint8_t>& bytes, MapLayers& map, std::string& error) {
    // The size is checked first, so every later index stays below kFileBytes.
    if (bytes.size() != kFileBytes) {
        error = "file is " + std::to_string(bytes.size()) + " bytes, expected " + std::to_string(kFileBytes);
        return false;
    }
    if (bytes[0] != 'F' || bytes[1] != 'M' || bytes[2] != 'F' || bytes[3] != '_') {
        error = "identifier is not FMF_";
        return false;
    }
    if (GetU32(bytes, 4) != 3 * kLayerBytes || GetU32(bytes, 8) != kMapSize || GetU32(bytes, 12) != kMapSize) {
        error = "header sizes are not 24576 bytes of 64 x 64 cells";
        return false;
    }
    if (bytes[16] != kCellPixels || bytes[17] != kCellPixels || bytes[18] != 3 || bytes[19] != 16) {
        error = "header is not 32 x 32 chips, 3 layers, 16 bits per cell";
        return false;
    }
    // Cell data follows the header directly; at advances two per cell and ends exactly at
    // kFileBytes.
    size_t at = kHeaderBytes;
    for (Layer* layer : {&map.ground, &map.overlay, &map.event})
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x, at += 2)
                (*layer)[y][x] = static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    // Every check comes before any write, so a rejected image leaves map as it was.
    return true;
}

bool WriteBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream state after the write tells whether every byte went out.
    return static_cast<bool>(out);
}

bool ReadBinaryFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Takes the whole file; an empty file still returns true and its size is left for DecodeFmf to
    // judge.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace mapc
