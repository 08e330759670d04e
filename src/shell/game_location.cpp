#include "shell/game_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

namespace fs = std::filesystem;

const char* const kGameDataProbes[2] = {"Title_bg0", "map001.fmf"};

namespace {

bool IsRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The same folder, whichever way it is spelled (links, "..").
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

std::string Clean(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return (ec ? p.lexically_normal() : c).string();
}

// An XDG base folder: the variable when it holds an absolute path, else the
// default under the home.
std::string BaseDir(const std::string& variable, const std::string& home, const char* fallback) {
    if (!variable.empty() && variable.front() == '/') return variable;
    if (home.empty()) return std::string();
    return (fs::path(home) / fallback).string();
}

bool InstalledPlayerFiles(const LocationInputs& in, PlayerFileDirs* out, std::string* error) {
    const std::string config = BaseDir(in.xdg_config_home, in.home, ".config");
    const std::string data = BaseDir(in.xdg_data_home, in.home, ".local/share");
    if (config.empty() || data.empty()) {
        *error = "cannot tell where to keep settings and saves: HOME is not set";
        return false;
    }
    out->settings_file = (fs::path(config) / "veltrane" / "veltrane.ini").string();
    out->save_dir = (fs::path(data) / "veltrane").string();
    out->capture_dir = (fs::path(data) / "veltrane" / "captures").string();
    out->private_dirs = true;
    return true;
}

// Portable files of an executable whose data lies elsewhere: everything
// beside the executable.
PlayerFileDirs BesideExecutable(const fs::path& exe_dir) {
    PlayerFileDirs dirs;
    dirs.save_dir = exe_dir.string();
    dirs.capture_dir = (exe_dir / "captures").string();
    return dirs;
}

}  // namespace

bool HasGameData(const std::string& dir) {
    for (const char* probe : kGameDataProbes) {
        if (!IsRegularFile(fs::path(dir) / probe)) return false;
    }
    return true;
}

GameLocation FindGameLocation(const LocationInputs& in) {
    GameLocation loc;
    const fs::path exe_dir = fs::path(in.executable).parent_path();
    const fs::path installed_dir = (exe_dir / kInstalledDataFromExe).lexically_normal();
    const bool portable_marker = IsRegularFile(exe_dir / kPortableMarker);

    auto installed_at = [&](const fs::path& dir) {
        loc.data_dir = Clean(dir);
        if (portable_marker) {
            loc.player_files = BesideExecutable(exe_dir);
            loc.found = true;
            return;
        }
        loc.installed = true;
        loc.found = InstalledPlayerFiles(in, &loc.player_files, &loc.error);
    };

    if (!in.data_option.empty()) {
        const fs::path dir = fs::path(in.current_dir) / in.data_option;  // absolute options stay as given
        if (!HasGameData(dir.string())) {
            loc.error = "no game data in " + Clean(dir) + " (looked for " + kGameDataProbes[0] + " and " +
                        kGameDataProbes[1] + ")";
            return loc;
        }
        installed_at(dir);
        return loc;
    }
    if (HasGameData(in.current_dir)) {
        if (SameFolder(in.current_dir, installed_dir)) {
            installed_at(installed_dir);
        } else {
            loc.data_dir = in.current_dir;
            loc.found = true;
        }
        return loc;
    }
    if (HasGameData(exe_dir.string())) {
        loc.data_dir = exe_dir.string();
        loc.found = true;
        return loc;
    }
    if (HasGameData(installed_dir.string())) {
        installed_at(installed_dir);
        return loc;
    }
    loc.error = "cannot find the game data; looked in " + in.current_dir + ", " + exe_dir.string() + " and " +
                Clean(installed_dir) + " (start the game with --data DIR to name the folder)";
    return loc;
}

LocationInputs ProcessLocationInputs(const std::string& data_option) {
    LocationInputs in;
    in.executable = platform::ExecutablePath();
    std::error_code ec;
    in.current_dir = fs::current_path(ec).string();
    in.data_option = data_option;
    auto env = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    in.home = env("HOME");
    if (in.home.empty()) {
        if (const struct passwd* pw = ::getpwuid(::getuid())) in.home = pw->pw_dir ? pw->pw_dir : "";
    }
    in.xdg_config_home = env("XDG_CONFIG_HOME");
    in.xdg_data_home = env("XDG_DATA_HOME");
    return in;
}
