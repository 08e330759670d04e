// Soak run: the whole game, headless, driven by random keys for 100,000
// frames (title, field, towns, menus and screens), in a private copy of the
// game directory. Prints frames per second, peak memory, the memory of the
// first and last 10,000 frames and the growth between them, and how many
// frames each scene had. Run from the game directory.
//   soak_bench [FRAMES [SEED]]
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <random>
#include <string>

#include "data/game_state.h"
#include "data/save_file.h"
#include "game_scenes.h"
#include "input/input.h"
#include "input/script.h"
#include "platform/platform.h"
#include "scenes/scene_base.h"
#include "scenes/scene_driver.h"
#include "scenes/scene_factory.h"
#include "scenes/title.h"
#include "shell/clock.h"
#include "shell/main_window.h"

namespace {

// Kilobytes of "VmRSS" or "VmHWM" from /proc/self/status.
long StatusKb(const char* field) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') kb = std::atol(line + n + 1);
    }
    std::fclose(f);
    return kb;
}

// A working directory that sees the game's files through links but keeps the
// saves and captures of the run to itself.
bool EnterPrivateGameDir(const std::string& game_dir) {
    char templ[] = "/tmp/veltrane_soak_XXXXXX";
    if (!mkdtemp(templ)) return false;
    DIR* d = opendir(game_dir.c_str());
    if (!d) return false;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == ".." || name.starts_with("SaveData") || name.ends_with(".ini")) continue;
        if (symlink((game_dir + "/" + name).c_str(), (std::string(templ) + "/" + name).c_str()) != 0) return false;
    }
    closedir(d);
    std::printf("working directory: %s\n", templ);
    return chdir(templ) == 0;
}

// Random held keys, in runs of a few frames, weighted so that play walks,
// fights, opens the menu and its screens and now and then goes back to the title.
Script RandomScript(int64_t frames, unsigned seed) {
    using platform::Key;
    struct Choice {
        uint32_t keys;
        int weight;
    };
    auto bit = [](Key k) { return 1u << static_cast<int>(k); };
    const Choice choices[] = {
        {0, 10},
        {bit(Key::Up), 12},
        {bit(Key::Down), 12},
        {bit(Key::Left), 12},
        {bit(Key::Right), 12},
        {bit(Key::Up) | bit(Key::Right), 2},
        {bit(Key::Z), 10},
        {bit(Key::Space), 2},
        {bit(Key::X), 7},
        {bit(Key::Escape), 1},
        {bit(Key::V), 4},
        {bit(Key::Return), 1},
        {bit(Key::F5), 1},
        {bit(Key::F1), 1},
        {bit(Key::F2), 1},
        {bit(Key::Z) | bit(Key::X), 1},
    };
    int total = 0;
    for (const Choice& c : choices) total += c.weight;
    std::mt19937 random(seed);
    Script script;
    int64_t planned = 0;
    while (planned < frames) {
        int pick = static_cast<int>(random() % total);
        const Choice* c = choices;
        while (pick >= c->weight) pick -= (c++)->weight;
        ScriptLine line;
        line.keys = c->keys;
        line.frames = std::min<int64_t>(1 + random() % 12, frames - planned);
        planned += line.frames;
        script.lines.push_back(line);
    }
    return script;
}

constexpr int64_t kWindow = 10000;
int64_t soak_frames = 100000;
void (*script_frame_end)() = nullptr;
double rss_sum_first = 0, rss_sum_last = 0;
int samples_first = 0, samples_last = 0;
std::map<std::string, int64_t> frames_per_scene;

bool (*script_key_held)(platform::Key) = nullptr;

// The script's keys, except that the title's last entry (end the game) is
// never decided: the run goes on until its last frame.
bool SoakKeyHeld(platform::Key k) {
    using platform::Key;
    if ((k == Key::Z || k == Key::Space || k == Key::Return) && current_scene &&
        std::strcmp(current_scene->class_name, "Title") == 0 && static_cast<Title*>(current_scene)->menu->cursor == 2) {
        return false;
    }
    return script_key_held(k);
}

void OnFrame() {
    if (script_frame_end) script_frame_end();
    if (current_scene) ++frames_per_scene[current_scene->class_name];
    if (frame_count % 100 == 0) {
        const long rss = StatusKb("VmRSS");
        if (frame_count <= kWindow) {
            rss_sum_first += rss;
            ++samples_first;
        } else if (frame_count > soak_frames - kWindow) {
            rss_sum_last += rss;
            ++samples_last;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) soak_frames = std::max<int64_t>(2 * kWindow, std::atoll(argv[1]));
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd) || !EnterPrivateGameDir(cwd)) {
        std::fprintf(stderr, "cannot make a private copy of the game directory\n");
        return 1;
    }
    platform::Options options;
    options.headless = true;
    platform::Handlers handlers;
    handlers.on_close = FormClose;
    if (!platform::Start(options, handlers)) return 1;
    InitHeroTemplate();
    save_file_clock = [] { return platform::CalendarSeconds(); };
    RegisterGameScenes();
    InstallFrameHooks();
    InstallScript(RandomScript(soak_frames, seed));
    script_frame_end = frame_end_hook;
    frame_end_hook = OnFrame;
    script_key_held = scripted_key_held;
    scripted_key_held = SoakKeyHeld;

    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    int status = 0;
    try {
        LoadWindowResources();
        Timer1Timer();
    } catch (const PictureLoadError& e) {
        std::fprintf(stderr, "run from the game directory: cannot read %s\n", e.file.c_str());
        status = 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu_seconds = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    ReleaseScenes();
    platform::Shutdown();

    const double first = samples_first ? rss_sum_first / samples_first / 1024 : 0;
    const double last = samples_last ? rss_sum_last / samples_last / 1024 : 0;
    std::printf(
        "frames: %lld (seed %u) in %.1f s: %.0f frames per second (%.1f s of CPU: %.0f frames per CPU second)\n",
        static_cast<long long>(frame_count), seed, seconds, frame_count / seconds, cpu_seconds,
        frame_count / cpu_seconds);
    std::printf("peak memory (VmHWM): %.1f MB\n", StatusKb("VmHWM") / 1024.0);
    std::printf("memory, first %lld frames: %.1f MB; last %lld frames: %.1f MB; growth %+.2f MB\n",
                static_cast<long long>(kWindow), first, static_cast<long long>(kWindow), last, last - first);
    for (const auto& [scene, n] : frames_per_scene)
        std::printf("  %-10s %8lld frames\n", scene.c_str(), static_cast<long long>(n));
    return status != 0 || frame_count < soak_frames ? 1 : 0;
}
