/*
 * Keeps the current folders for the player's files and turns them into paths. An empty
 * settings_file falls back to the executable's path with ".ini", and an empty save_dir falls back
 * to the bare file name. MakePlayerDirectory creates a folder and its missing parents before a
 * write.
 */
#include "data/player_files.h"

#include <filesystem>
#include <system_error>

#include "platform/platform.h"
#include "platform/utf8_files.h"

namespace {

PlayerFileDirs current_dirs{"", "", "captures", false};

// The error_code overload makes any error, such as a missing path, read as false instead of
// throwing.
bool IsDirectory(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

}  // namespace

void SetPlayerFileDirs(const PlayerFileDirs& dirs) { current_dirs = dirs; }

const PlayerFileDirs& CurrentPlayerFileDirs() { return current_dirs; }

std::string SettingsFilePath() {
    if (!current_dirs.settings_file.empty()) return current_dirs.settings_file;
    // An executable path ending in "game" or "game.exe" gives "game.ini" in the same folder.
    return platform::Utf8FromPath(platform::PathFromUtf8(platform::ExecutablePath()).replace_extension(".ini"));
}

std::string PathInSaveDir(const std::string& name) {
    if (current_dirs.save_dir.empty()) return name;
    return platform::Utf8FromPath(platform::PathFromUtf8(current_dirs.save_dir) / platform::PathFromUtf8(name));
}

std::string CaptureDirectory() { return current_dirs.capture_dir; }

bool MakePlayerDirectory(const std::string& dir) {
    const std::filesystem::path path = platform::PathFromUtf8(dir);
    if (dir.empty() || IsDirectory(path)) return true;
    if (!current_dirs.private_dirs) {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        // The result of create_directories is not used. Success is judged by the folder existing
        // afterwards, which also accepts one that appeared by other means.
        return IsDirectory(path);
    }
    // Parent first, each missing level made for its owner only.
    std::filesystem::path parent = path.parent_path();
    // A root's parent_path is the root itself, so the parent != path test ends the recursion
    // there. A failure at any level stops before the child is made.
    if (!parent.empty() && parent != path && !MakePlayerDirectory(platform::Utf8FromPath(parent))) return false;
    return platform::MakeOwnDirectory(dir) && IsDirectory(path);
}
