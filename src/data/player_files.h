// Where the player's own files go: the settings file, the save slots and the
// captures of the status page.
//
// A game run from its own folder (the build tree, a copied game folder) keeps
// them as it always has: the settings file beside the executable, saves and
// captures in the current directory, which is the game folder. An installed
// game keeps them in the player's home instead (see shell/game_location.h),
// so that several players on one machine each have their own and the
// installed files are never written.
#pragma once

#include <string>

struct PlayerFileDirs {
    std::string settings_file;             // full path; empty: the executable's path with ".ini"
    std::string save_dir;                  // empty: the current directory
    std::string capture_dir = "captures";  // where F1 on the status page writes its capture
    // Folders made on first use are readable by their owner only (the
    // player's home); a game folder's own "captures" folder is made as
    // before, with the usual permissions.
    bool private_dirs = false;
};

void SetPlayerFileDirs(const PlayerFileDirs& dirs);
const PlayerFileDirs& CurrentPlayerFileDirs();

std::string SettingsFilePath();
// "SaveData03.csv" -> the path the slot's file has in the save folder.
std::string PathInSaveDir(const std::string& name);
std::string CaptureDirectory();

// Makes a folder for the player's files, with its missing parents, before
// the first write into it. True when it exists afterwards (an empty name is
// the current directory and always exists).
bool MakePlayerDirectory(const std::string& dir);
