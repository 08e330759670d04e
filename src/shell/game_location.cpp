#include "shell/game_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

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

bool InstalledPlayerFiles(const LocationInputs& in, PlayerFileDirs* out, std::string* controller_mappings,
                          std::string* error) {
    const std::string config = BaseDir(in.xdg_config_home, in.home, ".config");
    const std::string data = BaseDir(in.xdg_data_home, in.home, ".local/share");
    if (config.empty() || data.empty()) {
        *error = "cannot tell where to keep settings and saves: HOME is not set";
        return false;
    }
    out->settings_file = (fs::path(config) / "veltrane" / "veltrane.ini").string();
    *controller_mappings = (fs::path(config) / "veltrane" / kControllerMappingsFile).string();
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

// A folder where at least one of the marker files is there in some form
// (even as a folder, a pipe or a broken link) holds the rest of the game's
// data: when it is not usable, the player is told what is wrong in it rather
// than that the game cannot be found.
bool HoldsPartOfTheData(const fs::path& dir) {
    for (const char* probe : kGameDataProbes) {
        std::error_code ec;
        if (fs::symlink_status(dir / probe, ec).type() != fs::file_type::not_found && !ec) return true;
    }
    return false;
}

std::string DamageReport(const std::string& dir, const std::string& damage) {
    return "the game data in " + dir + " is damaged: " + damage;
}

// "A", "A and B", "A, B and C".
std::string JoinFolders(const std::vector<std::string>& folders) {
    std::string out;
    for (size_t i = 0; i < folders.size(); ++i) {
        if (i > 0) out += i + 1 == folders.size() ? " and " : ", ";
        out += folders[i];
    }
    return out;
}

// Where the game looked, each folder named once (a game folder started from
// inside itself is both the current directory and the executable's folder):
// the first folder holding part of the data is reported as damaged, the
// others as the places looked in.
std::string NotFoundReport(const std::vector<std::string>& looked) {
    std::vector<std::string> folders;
    for (const std::string& dir : looked) {
        bool seen = false;
        for (const std::string& f : folders) seen = seen || f == dir || SameFolder(f, dir);
        if (!seen) folders.push_back(dir);
    }
    for (size_t i = 0; i < folders.size(); ++i) {
        if (!HoldsPartOfTheData(folders[i])) continue;
        std::vector<std::string> others = folders;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        std::string report = DamageReport(folders[i], DataFolderDamage(folders[i]));
        if (!others.empty()) report += " (also looked in " + JoinFolders(others) + ")";
        return report;
    }
    return "cannot find the game data; looked in " + JoinFolders(folders) +
           " (start the game with --data DIR to name the folder)";
}

}  // namespace

bool HasGameData(const std::string& dir) { return DataFolderDamage(dir).empty(); }

std::string MarkerProblem(const std::string& path) {
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(path, ec);
    if (own.type() == fs::file_type::not_found) return "is missing";
    if (ec) return "cannot be examined (" + ec.message() + ")";
    const bool link = own.type() == fs::file_type::symlink;
    const fs::file_status target = link ? fs::status(path, ec) : own;
    if (link && target.type() == fs::file_type::not_found) return "is a link to nothing";
    const std::string via = link ? "is a link to " : "is ";
    switch (target.type()) {
    case fs::file_type::regular: return std::string();
    case fs::file_type::directory: return via + "a folder, not a file";
    case fs::file_type::fifo: return via + "a named pipe, not a file";
    case fs::file_type::character:
    case fs::file_type::block: return via + "a device, not a file";
    case fs::file_type::socket: return via + "a socket, not a file";
    default: return "cannot be examined";
    }
}

std::string DataFolderDamage(const std::string& dir) {
    std::string damage;
    for (const char* probe : kGameDataProbes) {
        const std::string problem = MarkerProblem((fs::path(dir) / probe).string());
        if (problem.empty()) continue;
        if (!damage.empty()) damage += " and ";
        damage += std::string(probe) + " " + problem;
    }
    return damage;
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
        loc.found = InstalledPlayerFiles(in, &loc.player_files, &loc.controller_mappings, &loc.error);
    };

    if (!in.data_option.empty()) {
        const fs::path dir = fs::path(in.current_dir) / in.data_option;  // absolute options stay as given
        if (!HasGameData(dir.string())) {
            loc.error = HoldsPartOfTheData(dir) ? DamageReport(Clean(dir), DataFolderDamage(dir.string()))
                                                : "no game data in " + Clean(dir) + " (looked for " +
                                                      kGameDataProbes[0] + " and " + kGameDataProbes[1] + ")";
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
    loc.error = NotFoundReport({in.current_dir, exe_dir.string(), Clean(installed_dir)});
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
