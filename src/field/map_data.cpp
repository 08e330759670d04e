/*
 * Loads a map file into the three global layers. The name comes from the map number, the bytes are
 * read at a fixed size, IsValidMapFile checks the 20-byte header, and DecodeMap fills the layers.
 * Validation comes before any write, so a rejected file leaves the layers unchanged.
 */
#include "field/map_data.h"

#include <cstdio>
#include <cstring>

#include "lang/messages.h"
#include "platform/data_file.h"
#include "platform/platform.h"

uint16_t ground_layer[kMapCells][kMapCells];
uint16_t overlay_layer[kMapCells][kMapCells];
uint16_t event_layer[kMapCells][kMapCells];

namespace {

// Reads a little-endian 32-bit value; the top byte is widened first so its shift stays unsigned.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

}  // namespace

std::string MapFileName(int map) {
    if (map < 1 || map > kMapCount) return std::string();
    char name[16];
    std::snprintf(name, sizeof name, "map%03d.fmf", map);
    return name;
}

bool IsValidMapFile(const std::string& bytes) {
    // 24596 bytes is the 20-byte header plus three 8192-byte layers.
    if (bytes.size() != static_cast<size_t>(kMapFileSize)) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    return std::memcmp(p, "FMF_", 4) == 0 && Le32(p + 4) == 24576 && Le32(p + 8) == 64 && Le32(p + 12) == 64 &&
           p[16] == 32 && p[17] == 32 && p[18] == 3 && p[19] == 16;
}

bool DecodeMap(const std::string& bytes) {
    if (!IsValidMapFile(bytes)) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    uint16_t(*layers[3])[kMapCells] = {ground_layer, overlay_layer, event_layer};
    for (int k = 0; k < 3; ++k) {
        for (int y = 0; y < kMapCells; ++y) {
            for (int x = 0; x < kMapCells; ++x) {
                // The file stores each layer row by row (64 cells a row, 2 bytes a cell) while the
                // layers are indexed [x][y], so cell (3, 1) of layer 1 is read at 20 + 8192 + 2 *
                // 67.
                const unsigned char* c = p + 20 + 8192 * k + 2 * (64 * y + x);
                layers[k][x][y] = static_cast<uint16_t>(c[0] | (c[1] << 8));
            }
        }
    }
    return true;
}

void LoadMap(int map) {
    // Anything but a regular file of exactly the map size is refused unread.
    std::string bytes;
    const std::string name = MapFileName(map);
    if (name.empty() || platform::ReadDataFile(name, kMapFileSize, &bytes) != platform::FileRefusal::None ||
        !DecodeMap(bytes)) {
        // A missing or damaged map keeps the previous one, which is still safe to walk.
        platform::ShowMessage(Tr(N_("ファイルが見つかりませんでした\n")));
    }
}
