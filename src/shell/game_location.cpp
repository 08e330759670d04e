#include "shell/game_location.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/platform.h"
#include "platform/utf8_files.h"

namespace fs = std::filesystem;

const char* const kGameDataProbes[2] = {"Title_bg0", "map001.fmf"};

namespace {

// Paths are UTF-8 strings in the game; the system's spelling is the platform's business.
fs::path P(const std::string& utf8) { return platform::PathFromUtf8(utf8); }
std::string U(const fs::path& p) { return platform::Utf8FromPath(p); }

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
    return U(ec ? p.lexically_normal() : c);
}

// An XDG base folder: the variable when it holds an absolute path, else the
// default under the home.
std::string BaseDir(const std::string& variable, const std::string& home, const char* fallback) {
    if (!variable.empty() && variable.front() == '/') return variable;
    if (home.empty()) return std::string();
    return U(P(home) / fallback);
}

bool InstalledPlayerFiles(const LocationInputs& in, PlayerFileDirs* out, std::string* controller_mappings,
                          std::string* error) {
    if (in.system_player_folder) {
        // A system with its own folder for the player's files (Windows' application
        // data); asked only here, as asking makes the folder.
        const std::string folder = platform::SystemPlayerFolder();
        if (folder.empty()) {
            *error = "cannot tell where to keep settings and saves: no application-data folder";
            return false;
        }
        const fs::path root = P(folder);
        out->settings_file = U(root / "veltrane.ini");
        *controller_mappings = U(root / kControllerMappingsFile);
        out->save_dir = U(root);
        out->capture_dir = U(root / "captures");
        out->private_dirs = true;
        return true;
    }
    const std::string config = BaseDir(in.xdg_config_home, in.home, ".config");
    const std::string data = BaseDir(in.xdg_data_home, in.home, ".local/share");
    if (config.empty() || data.empty()) {
        *error = "cannot tell where to keep settings and saves: HOME is not set";
        return false;
    }
    out->settings_file = U(P(config) / "veltrane" / "veltrane.ini");
    *controller_mappings = U(P(config) / "veltrane" / kControllerMappingsFile);
    out->save_dir = U(P(data) / "veltrane");
    out->capture_dir = U(P(data) / "veltrane" / "captures");
    out->private_dirs = true;
    return true;
}

// Portable files of an executable whose data lies elsewhere: everything
// beside the executable.
PlayerFileDirs BesideExecutable(const fs::path& exe_dir) {
    PlayerFileDirs dirs;
    dirs.save_dir = U(exe_dir);
    dirs.capture_dir = U(exe_dir / "captures");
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
        for (const std::string& f : folders) seen = seen || f == dir || SameFolder(P(f), P(dir));
        if (!seen) folders.push_back(dir);
    }
    for (size_t i = 0; i < folders.size(); ++i) {
        if (!HoldsPartOfTheData(P(folders[i]))) continue;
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
    const fs::file_status own = fs::symlink_status(P(path), ec);
    if (own.type() == fs::file_type::not_found) return "is missing";
    if (ec) return "cannot be examined (" + ec.message() + ")";
    const bool link = own.type() == fs::file_type::symlink;
    const fs::file_status target = link ? fs::status(P(path), ec) : own;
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
        const std::string problem = MarkerProblem(U(P(dir) / probe));
        if (problem.empty()) continue;
        if (!damage.empty()) damage += " and ";
        damage += std::string(probe) + " " + problem;
    }
    return damage;
}

GameLocation FindGameLocation(const LocationInputs& in) {
    GameLocation loc;
    const fs::path exe_dir = P(in.executable).parent_path();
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
        const fs::path dir = P(in.current_dir) / P(in.data_option);  // absolute options stay as given
        if (!HasGameData(U(dir))) {
            loc.error = HoldsPartOfTheData(dir) ? DamageReport(Clean(dir), DataFolderDamage(U(dir)))
                                                : "no game data in " + Clean(dir) + " (looked for " +
                                                      kGameDataProbes[0] + " and " + kGameDataProbes[1] + ")";
            return loc;
        }
        installed_at(dir);
        return loc;
    }
    if (HasGameData(in.current_dir)) {
        if (SameFolder(P(in.current_dir), installed_dir)) {
            installed_at(installed_dir);
        } else {
            loc.data_dir = in.current_dir;
            loc.found = true;
        }
        return loc;
    }
    if (HasGameData(U(exe_dir))) {
        loc.data_dir = U(exe_dir);
        loc.found = true;
        return loc;
    }
    if (HasGameData(U(installed_dir))) {
        installed_at(installed_dir);
        return loc;
    }
    loc.error = NotFoundReport({in.current_dir, U(exe_dir), Clean(installed_dir)});
    return loc;
}

LocationInputs ProcessLocationInputs(const std::string& data_option) {
    LocationInputs in;
    in.executable = platform::ExecutablePath();
    std::error_code ec;
    in.current_dir = U(fs::current_path(ec));
    in.data_option = data_option;
    auto env = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    in.home = env("HOME");
#ifndef _WIN32
    if (in.home.empty()) {
        if (const struct passwd* pw = ::getpwuid(::getuid())) in.home = pw->pw_dir ? pw->pw_dir : "";
    }
#endif
    in.system_player_folder = platform::HasSystemPlayerFolder();
    in.xdg_config_home = env("XDG_CONFIG_HOME");
    in.xdg_data_home = env("XDG_DATA_HOME");
    return in;
}
