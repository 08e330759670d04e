#include "data/player_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

namespace {

PlayerFileDirs current_dirs{"", "", "captures", false};

bool IsDirectory(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

}  // namespace

void SetPlayerFileDirs(const PlayerFileDirs& dirs) { current_dirs = dirs; }

const PlayerFileDirs& CurrentPlayerFileDirs() { return current_dirs; }

std::string SettingsFilePath() {
    if (!current_dirs.settings_file.empty()) return current_dirs.settings_file;
    return std::filesystem::path(platform::ExecutablePath()).replace_extension(".ini").string();
}

std::string PathInSaveDir(const std::string& name) {
    if (current_dirs.save_dir.empty()) return name;
    return (std::filesystem::path(current_dirs.save_dir) / name).string();
}

std::string CaptureDirectory() { return current_dirs.capture_dir; }

bool MakePlayerDirectory(const std::string& dir) {
    if (dir.empty() || IsDirectory(dir)) return true;
    if (!current_dirs.private_dirs) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        return IsDirectory(dir);
    }
    // Parent first, each missing level made for its owner only.
    std::filesystem::path path(dir);
    std::filesystem::path parent = path.parent_path();
    if (!parent.empty() && parent != path && !MakePlayerDirectory(parent.string())) return false;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return IsDirectory(dir);
}
