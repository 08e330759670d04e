#include "field/map_data.h"

#include <cstdio>
#include <cstring>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/events.h"
#include "field/field_view.h"
#include "field/map_scene.h"
#include "lang/messages.h"
#include "platform/data_file.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "shell/transition.h"
#include "sound/sound.h"

uint16_t ground_layer[kMapCells][kMapCells];
uint16_t overlay_layer[kMapCells][kMapCells];
uint16_t event_layer[kMapCells][kMapCells];

const MapInfo map_info[kMapCount + 1] = {
    {0, 0, 0},  {8, 0, 0}, {3, 1, 1}, {8, 0, 0}, {3, 1, 1}, {7, 1, 1}, {12, 0, 0},
    {8, 0, 0},  {8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0},
    {8, 0, 0},  {8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0},
};

namespace {

uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

}  // namespace

std::string MapFileName(int map) {
    if (map < 1 || map > kMapCount) return std::string();
    char name[16];
    std::snprintf(name, sizeof name, "map%03d.fmf", map);
    return name;
}

bool IsValidMapFile(const std::string& bytes) {
    if (bytes.size() != static_cast<size_t>(kMapFileSize)) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    return std::memcmp(p, "FMF_", 4) == 0 && Le32(p + 4) == 24576 && Le32(p + 8) == 64 && Le32(p + 12) == 64 &&
           p[16] == 32 && p[17] == 32 && p[18] == 3 && p[19] == 16;
}

bool DecodeMap(const std::string& bytes) {
    if (!IsValidMapFile(bytes)) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    uint16_t (*layers[3])[kMapCells] = {ground_layer, overlay_layer, event_layer};
    for (int k = 0; k < 3; ++k) {
        for (int y = 0; y < kMapCells; ++y) {
            for (int x = 0; x < kMapCells; ++x) {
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

void EnterMap(Map& scene, int map, int x, int y, int dir, int reentry) {
    player.map = map;
    player.x = x;
    player.y = y;
    player.dir = dir;
    const MapInfo& info = map_info[map >= 0 && map <= kMapCount ? map : 0];
    ImageList1.Clear();
    ImageList1.AddFrom(info.sprite_set == 1 ? ImageList_char002 : ImageList_char001);
    LoadMap(map);
    PlaceActors(reentry | field_reentry);
    player.dir = dir;
    ApplyTempleDoor(map);
    PlaceCameraOnEntry(player.x, player.y);
    for (int row = 0; row < 16; ++row) {
        if (actor_table[row].active) PickWanderTarget(row);
    }
    ApplyTreasureRemovals();
    DrawField(scene, camera_x, camera_y, true);
    PlayBgm(static_cast<unsigned>(info.bgm));
    PlayTransition(a_img, kFadeIn, 32);
}
