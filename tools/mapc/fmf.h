// The map file: a 20-byte FMF header and three 64 x 64 layers of 16-bit
// little-endian cells (ground, overlay, event), each stored row by row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "field/walking.h"

namespace mapc {

constexpr int kMapSize = 64;
constexpr int kCellPixels = 32;
constexpr size_t kHeaderBytes = 20;
constexpr size_t kLayerBytes = kMapSize * kMapSize * 2;
constexpr size_t kFileBytes = kHeaderBytes + 3 * kLayerBytes;  // 24596

constexpr uint16_t kPassableThreshold = passable_threshold;  // ground below this blocks
constexpr uint16_t kDoorCode = door_code;
constexpr uint16_t kParameterBase = 128;  // event values from here on are not markers

using Layer = std::array<std::array<uint16_t, kMapSize>, kMapSize>;  // [y][x], file order

struct MapLayers {
    Layer ground{};
    Layer overlay{};
    Layer event{};
};

std::vector<uint8_t> EncodeFmf(const MapLayers& map);
// Decodes a file image; false with a reason when size or header are not those
// of a 64 x 64, 32 x 32, three-layer, 16-bit map.
bool DecodeFmf(const std::vector<uint8_t>& bytes, MapLayers& map, std::string& error);

bool WriteBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool ReadBinaryFile(const std::string& path, std::vector<uint8_t>& bytes);

}  // namespace mapc
