// Where the game's data is and where the player's files go, decided once at
// start-up from the executable's place, the current directory, the --data
// option and the player's environment.
//
//   1. --data DIR: the data in DIR; an installed game (files in the home).
//   2. The data in the current directory: the game runs there as it always
//      has (a game folder: settings beside the executable, saves and
//      captures in that folder). Only when that folder is the installed
//      data folder of this very executable is it an installed game.
//   3. The data beside the executable (a game folder started from
//      elsewhere): the game runs in that folder, as in 2.
//   4. The installed layout: PREFIX/games/veltrane (or PREFIX/bin/veltrane)
//      reads PREFIX/share/games/veltrane, wherever PREFIX was moved to; an
//      installed game.
//
// An installed game keeps its settings and the player's own controller
// mappings (gamecontrollerdb.txt) in $XDG_CONFIG_HOME/veltrane
// (~/.config/veltrane) and its saves and captures in $XDG_DATA_HOME/veltrane
// (~/.local/share/veltrane). A file named "portable" beside the executable
// makes it keep them beside the executable instead, like a game folder.
#pragma once

#include <string>
#include <vector>

#include "data/player_files.h"

// Files whose presence marks a folder as the game's data folder.
extern const char* const kGameDataProbes[2];
// Beside the executable, this file asks for portable mode.
constexpr const char* kPortableMarker = "portable";
// The data folder of an installed game, from the executable's folder.
constexpr const char* kInstalledDataFromExe = "../share/games/veltrane";
// Extra game-controller mappings, in SDL's text format.
constexpr const char* kControllerMappingsFile = "gamecontrollerdb.txt";

struct LocationInputs {
    std::string executable;   // absolute path of the running executable
    std::string current_dir;  // absolute
    std::string data_option;  // --data, empty when not given
    std::string home;         // $HOME (or the password database's)
    std::string xdg_config_home;
    std::string xdg_data_home;
    bool system_player_folder = false;  // the system has its own folder for player files (Windows)
};

struct GameLocation {
    bool found = false;
    std::string error;     // when not found: what went wrong and where the game looked
    std::string data_dir;  // absolute; the game runs with it as current directory
    bool installed = false;
    PlayerFileDirs player_files;
    // The player's own controller mappings (an installed game's config
    // folder); empty for a game folder, which has them beside the executable.
    std::string controller_mappings;
};

bool HasGameData(const std::string& dir);
// What is wrong with one marker file: "" for a regular file (links
// followed), else "is missing", "is a link to nothing", "is a named pipe, not
// a file" and the like.
std::string MarkerProblem(const std::string& path);
// Every marker file of dir that is not a regular file, with its problem
// ("map001.fmf is missing"); "" when the folder holds the game's data.
std::string DataFolderDamage(const std::string& dir);
GameLocation FindGameLocation(const LocationInputs& in);
// The inputs of this process.
LocationInputs ProcessLocationInputs(const std::string& data_option);
