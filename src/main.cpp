// Veltrane: process entry. Reads the options, starts the window (or the
// headless run), and hands over to the game's start-up and scene driver.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "data/save_file.h"
#include "game_scenes.h"
#include "input/script.h"
#include "lang/messages.h"
#include "platform/data_file.h"
#include "platform/platform.h"
#include "platform/utf8_files.h"
#include "scenes/scene_driver.h"
#include "scenes/system_keys.h"
#include "shell/clock.h"
#include "shell/game_location.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "sound/sound.h"
#include "state_dump.h"

namespace {

constexpr const char* kUsage =
    "usage: veltrane [--headless] [--script FILE|-] [--record FILE] [--epoch SECONDS]\n"
    "                [--sound-log FILE] [--dump FILE] [--data DIR] [--version] [--help]\n";

// The version, given by the build.
constexpr const char* kVersion = VELTRANE_VERSION;

struct CommandLine {
    bool headless = false;
    std::string script, record, sound_log, dump, data;
    bool has_epoch = false;
    int64_t epoch = 1700000000;
};

int Usage(const std::string& why) {
    std::fprintf(stderr, "veltrane: %s\n%s", why.c_str(), kUsage);
    return 2;
}

bool ParseEpoch(const char* s, int64_t* out) {
    if (!*s || std::strlen(s) > 12) return false;
    int64_t v = 0;
    for (const char* p = s; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
        v = v * 10 + (*p - '0');
    }
    *out = v;
    return true;
}

// A file named on the command line or in a script means the same file after
// the game has moved into its data folder.
void AnchorToStartDirectory(std::string* path) {
    if (path->empty()) return;
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(platform::PathFromUtf8(*path), ec);
    if (!ec) *path = platform::Utf8FromPath(absolute);
}

// Waits out the second between the window appearing and the game starting.
void StartupPause() {
    uint64_t until = platform::Microseconds() + 1000000;
    while (platform::Microseconds() < until && !quit_requested) {
        platform::PumpMessages();
        platform::SleepUntilMicroseconds(std::min(until, platform::Microseconds() + 20000));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = platform::Utf8Arguments(argc, argv);
    const int count = static_cast<int>(args.size());
    CommandLine cl;
    for (int i = 1; i < count; ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= count) return false;
            *out = args[++i];
            return true;
        };
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--script") {
            if (!value(&cl.script)) return Usage("--script needs a file");
        } else if (a == "--record") {
            if (!value(&cl.record)) return Usage("--record needs a file");
        } else if (a == "--sound-log") {
            if (!value(&cl.sound_log)) return Usage("--sound-log needs a file");
        } else if (a == "--dump") {
            if (!value(&cl.dump)) return Usage("--dump needs a file");
        } else if (a == "--data") {
            if (!value(&cl.data) || cl.data.empty()) return Usage("--data needs a directory");
        } else if (a == "--epoch") {
            std::string v;
            if (!value(&v) || !ParseEpoch(v.c_str(), &cl.epoch)) return Usage("--epoch needs a number of seconds");
            cl.has_epoch = true;
        } else if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs("A small action role-playing game. The manual page veltrane(6) tells the keys and options.\n",
                       stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("veltrane %s\n", kVersion);
            return 0;
        } else {
            return Usage("unknown option \"" + a + "\"");
        }
    }

    Script script;
    if (!cl.script.empty()) {
        // A generated script may come through a pipe: standard input ("-")
        // or a named one, e.g. --script <(make-script).
        const std::string name = cl.script == platform::kStandardInput ? "standard input" : cl.script;
        std::string text;
        const platform::FileRefusal why =
            platform::ReadFileOrPipe(cl.script, platform::kMaxScriptFileBytes, platform::kPipeWaitMilliseconds, &text);
        if (why != platform::FileRefusal::None) {
            return Usage("cannot read the script " + name + ": it " + platform::RefusalText(why));
        }
        std::string error;
        if (!ParseScript(text, &script, &error)) {
            std::fprintf(stderr, "veltrane: %s: %s\n", name.c_str(), error.c_str());
            return 2;
        }
        if (script.has_epoch && !cl.has_epoch) cl.epoch = script.epoch;
    }

    for (std::string* path : {&cl.record, &cl.sound_log, &cl.dump}) AnchorToStartDirectory(path);
    for (ScriptLine& line : script.lines) AnchorToStartDirectory(&line.file);

    platform::Options options;
    options.headless = cl.headless;
    options.epoch = cl.epoch;
    platform::Handlers handlers;
    handlers.on_close = FormClose;
    handlers.on_media_end = [](int player) {
        if (player == 1) MediaPlayer1Notify();
    };
    handlers.on_fullscreen_key = OnFullscreenKey;
    // Where the data is, and so whose controller mappings the platform reads.
    const GameLocation location = FindGameLocation(ProcessLocationInputs(cl.data));
    options.controller_mappings = location.controller_mappings;
    if (!platform::Start(options, handlers)) return 1;

    // The game reads its data by bare names: it runs inside its data folder.
    std::error_code cd_error;
    if (location.found) std::filesystem::current_path(platform::PathFromUtf8(location.data_dir), cd_error);
    if (!location.found || cd_error) {
        platform::ShowMessage("veltrane: " + (location.found ? "cannot enter " + location.data_dir : location.error));
        platform::Shutdown();
        return 1;
    }
    SetPlayerFileDirs(location.player_files);

    InitHeroTemplate();
    // A headless run dates its save files by its virtual calendar, so file lists are reproducible.
    if (cl.headless) save_file_clock = [] { return platform::CalendarSeconds(); };
    RegisterGameScenes();
    InstallFrameHooks();
    state_dump_writer = WriteStateDump;
    if (!cl.script.empty()) InstallScript(script);
    if (!cl.sound_log.empty()) OpenSoundLog(cl.sound_log);
    if (!cl.record.empty() && !StartRecording(cl.record, platform::CalendarSeconds())) {
        std::fprintf(stderr, "veltrane: cannot write %s\n", cl.record.c_str());
    }

    // The settings and their language first: the window's caption, its
    // pictures with words and any message about a missing picture are in it.
    LoadSettings();
    ApplyLanguage();

    int status = 0;
    try {
        LoadWindowResources();
        platform::ShowWindow();
        StartupPause();
        if (!quit_requested) Timer1Timer();
    } catch (const PictureLoadError& e) {
        platform::ShowMessage(TrFormat(N_("画像ファイル \"{file}\" を読み込めませんでした。"), {{"file", e.file}}));
        status = 1;
    } catch (const std::exception& e) {
        // Anything else that escapes the game is shown the same way, then the game ends.
        platform::ShowMessage(e.what());
        status = 1;
    } catch (...) {
        platform::ShowMessage("");
        status = 1;
    }

    if (!cl.dump.empty() && !WriteStateDump(cl.dump)) {
        std::fprintf(stderr, "veltrane: cannot write %s\n", cl.dump.c_str());
    }
    ReleaseScenes();
    StopRecording();
    CloseSoundLog();
    platform::Shutdown();
    return status;
}
