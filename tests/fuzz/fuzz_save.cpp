// Fuzz target: a save file as read by the load screen. Whatever it holds, a
// load either refuses it or leaves numbers the game can count with: the
// screens' sums and the gains of play must not overflow.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "data/save_file.h"
#include "screens/equipment.h"
#include "screens/status_screen.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The load check wants the saved map's file in the current directory.
    char dir[] = "/tmp/veltrane_fuzz_save_XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0) abort();
    for (int map = 1; map <= 20; ++map) {
        char name[32];
        std::snprintf(name, sizeof name, "map%03d.fmf", map);
        FILE* f = std::fopen(name, "wb");
        if (!f) abort();
        for (long i = 0; i < kMapFileBytes; ++i) std::fputc(0, f);
        std::fclose(f);
    }
    BuildExpTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    player = hero_template;
    if (LoadGameFromText(std::string(reinterpret_cast<const char*>(data), size)) != 0) return 0;
    // What the status bar, the status and equipment screens and play do with a loaded hero.
    volatile int32_t sink = ExperienceToNextLevel() + player.level + 1;
    ComputeAttackDefence();
    sink = sink + player.attack / 4 + 4 * player.defence + 112 + player.max_hp + player.hp;
    player.gold = SaturatingAdd(player.gold, 2000);
    player.experience = SaturatingAdd(player.experience, 1000);
    sink = sink + LevelForExperience(player.experience);
    (void)sink;
    return 0;
}
