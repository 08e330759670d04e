// Prints what the engine's per-frame work costs: Present at each window size,
// one fade step, and one title frame. Run from the game directory; with a
// DISPLAY it presents into a real window, otherwise headless.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "data/game_state.h"
#include "field/actors.h"
#include "field/field_view.h"
#include "field/map_scene.h"
#include "platform/platform.h"
#include "scenes/scene_factory.h"
#include "scenes/title.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "shell/transition.h"

namespace {

double CpuMs() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Measure(const char* what, int runs, const std::function<void()>& body) {
    body();  // warm up caches and lazily created textures
    double c0 = CpuMs(), w0 = WallMs();
    for (int i = 0; i < runs; ++i) body();
    double cpu = (CpuMs() - c0) / runs, wall = (WallMs() - w0) / runs;
    std::printf("%-44s %8.3f ms CPU %8.3f ms wall  (mean of %d)\n", what, cpu, wall, runs);
}

}  // namespace

int main() {
    platform::Options options;
    options.headless = std::getenv("DISPLAY") == nullptr;
    if (!platform::Start(options, platform::Handlers{})) return 1;
    std::printf("platform: %s\n", options.headless ? "headless (no DISPLAY)" : "SDL window");
    try {
        LoadWindowResources();
    } catch (const PictureLoadError& e) {
        std::fprintf(stderr, "run from the game directory: cannot read %s\n", e.file.c_str());
        return 1;
    }
    platform::ShowWindow();
    for (Bitmap* b : {&d_img, &a_img, &d_img2}) b->Resize(640, 480);
    Bitmap source;
    LoadPictureOrThrow(source, "Title_bg0");
    d_img.Draw(source, 0, 0);

    const int modes[] = {1, 2, 3};
    for (int mode : modes) {
        ApplyScreenSizeMode(mode);
        platform::PumpMessages();
        int w = 0, h = 0;
        platform::GetClientSize(&w, &h);
        char label[64];
        std::snprintf(label, sizeof label, "Present at %dx%d (mode %d)", w, h, mode);
        Measure(label, 200, [] { Present(); });
    }

    Bitmap work(640, 480);
    Measure("fade step compute (640x480x3 bytes)", 200, [&] { ComputeFadeStep(source, work, kFadeOut, 128); });

    ApplyScreenSizeMode(2);
    Title* title = new Title();
    current_scene = next_scene = title;
    title->Enter();
    Measure("title frame (Step, at 960x720)", 200, [&] { title->Step(); });
    delete title;

    // The field: the grassland with every monster on the map, none in reach.
    InitHeroTemplate();
    player = hero_template;
    player.map = 2;
    player.x = 736;
    player.y = 1792;
    player.dir = 2;
    ResetMonsters();
    BuildExpTable();
    Map* field = new Map();
    current_scene = next_scene = field;
    field->Enter();
    int active = 0;
    for (const FIELD_ACTOR& a : actor_table) active += a.active;
    std::printf("field: map 2 with %d active actors\n", active);
    Measure("DrawField (704x544 view, 640x480 target)", 200, [&] { DrawField(*field, camera_x, camera_y, false); });
    // Monsters kept still (as after the mirror): no contact, so one DrawField a frame.
    enemy_freeze_frames = 1 << 30;
    Measure("field frame, no contact (Step, at 960x720)", 200, [&] { field->Step(); });
    enemy_freeze_frames = 0;
    // Monsters free: they gather round the hero, and every contact redraws the field.
    Measure("field frame, monsters closing in (at 960x720)", 200, [&] {
        player.x = 736;  // keep the hero out of the monsters' reach
        player.y = 1792;
        player.hp = player.max_hp;
        field->Step();
    });
    delete field;
    platform::Shutdown();
    return 0;
}
