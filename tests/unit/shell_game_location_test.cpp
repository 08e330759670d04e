// Where the game finds its data and where the player's files go, on scratch
// folder trees: a game folder, an installed prefix, a --data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/player_files.h"
#include "data/save_file.h"
#include "headless_fixture.h"
#include "shell/game_location.h"

namespace fs = std::filesystem;

namespace {

// Makes any missing parent folders, then writes one byte, so the path exists as a regular,
// non-empty file.
void Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

void PutData(const fs::path& dir) {
    // Writes every entry of kGameDataProbes under dir, which makes the folder complete game data;
    // a folder holding only some of them is refused, as MissingDataNamesWhereTheGameLooked shows.
    for (const char* probe : kGameDataProbes) Touch(dir / probe);
}

// Every test starts from the same scratch tree: an installed prefix with the executable in games/
// and its data in share/games/veltrane, a game folder holding both, and an empty "elsewhere" to
// start from.
class GameLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = ProcessTempPath("game_location");
        // Removing the tree first keeps files left by an earlier run from making a folder look
        // like game data.
        fs::remove_all(root);
        fs::create_directories(root / "elsewhere");
        // An installed prefix: PREFIX/games/veltrane and PREFIX/share/games/veltrane.
        Touch(root / "prefix/games/veltrane");
        PutData(root / "prefix/share/games/veltrane");
        // A game folder: the executable among its data.
        Touch(root / "folder/veltrane");
        PutData(root / "folder");
    }
    void TearDown() override {
        // Player file folders are process-wide; resetting them to the game-folder values keeps the
        // folders set by SaveFolderIsMadeOnFirstSaveForItsOwnerOnly out of later tests.
        SetPlayerFileDirs(PlayerFileDirs{"", "", "captures", false});
        fs::remove_all(root);
    }

    // Home is always root/home, which SetUp never creates, so no test reads or writes the real
    // home folder; the XDG fields keep their defaults unless a test sets them.
    LocationInputs Inputs(const fs::path& exe, const fs::path& cwd, const std::string& data = "") const {
        LocationInputs in;
        in.executable = exe.string();
        in.current_dir = cwd.string();
        in.data_option = data;
        in.home = (root / "home").string();
        return in;
    }

    fs::path root;
};

// Game-folder runs keep the settings and save paths empty with a relative capture folder and no
// private folders; installed runs, and a --data folder inside a prefix, put them under home's
// .config and .local/share with private folders.
TEST_F(GameLocationTest, ModeAndFoldersFollowWhereTheDataWasFound) {
    const std::string home = (root / "home").string();
    const PlayerFileDirs in_home{home + "/.config/veltrane/veltrane.ini", home + "/.local/share/veltrane",
                                 home + "/.local/share/veltrane/captures", true};
    const PlayerFileDirs as_today{"", "", "captures", false};
    struct Case {
        const char* what;
        fs::path exe, cwd;
        std::string data_option;
        fs::path data_dir;
        bool installed;
        PlayerFileDirs files;
    } cases[] = {
        {"game folder as the current directory", root / "folder/veltrane", root / "folder", "", root / "folder", false,
         as_today},
        {"a copied executable run in a game folder", root / "elsewhere/veltrane", root / "folder", "", root / "folder",
         false, as_today},
        {"game folder started from elsewhere", root / "folder/veltrane", root / "elsewhere", "", root / "folder", false,
         as_today},
        {"installed, started from elsewhere", root / "prefix/games/veltrane", root / "elsewhere", "",
         root / "prefix/share/games/veltrane", true, in_home},
        {"installed, through bin/", root / "prefix/bin/veltrane", root / "elsewhere", "",
         root / "prefix/share/games/veltrane", true, in_home},
        {"installed, started inside its own data folder", root / "prefix/games/veltrane",
         root / "prefix/share/games/veltrane", "", root / "prefix/share/games/veltrane", true, in_home},
        {"--data beats the current directory", root / "folder/veltrane", root / "folder",
         "../prefix/share/games/veltrane", root / "prefix/share/games/veltrane", true, in_home},
    };
    for (const Case& c : cases) {
        // Labels each failure with the case's description.
        SCOPED_TRACE(c.what);
        GameLocation loc = FindGameLocation(Inputs(c.exe, c.cwd, c.data_option));
        ASSERT_TRUE(loc.found) << loc.error;
        // fs::equivalent compares the files the paths resolve to, so the --data case, given as
        // "../prefix/share/games/veltrane" from root/folder, still matches.
        EXPECT_TRUE(fs::equivalent(loc.data_dir, c.data_dir)) << loc.data_dir;
        EXPECT_EQ(loc.installed, c.installed);
        EXPECT_EQ(loc.player_files.settings_file, c.files.settings_file);
        EXPECT_EQ(loc.player_files.save_dir, c.files.save_dir);
        EXPECT_EQ(loc.player_files.capture_dir, c.files.capture_dir);
        EXPECT_EQ(loc.player_files.private_dirs, c.files.private_dirs);
    }
}

// Absolute XDG_CONFIG_HOME and XDG_DATA_HOME replace home's .config and .local/share; relative or
// empty values fall back to home.
TEST_F(GameLocationTest, XdgVariablesCountOnlyWhenAbsolute) {
    LocationInputs in = Inputs(root / "prefix/games/veltrane", root / "elsewhere");
    in.xdg_config_home = "/cfg";
    in.xdg_data_home = "/dat";
    GameLocation loc = FindGameLocation(in);
    EXPECT_EQ(loc.player_files.settings_file, "/cfg/veltrane/veltrane.ini");
    EXPECT_EQ(loc.player_files.save_dir, "/dat/veltrane");
    // An installed run keeps its controller mappings in the player's config folder.
    EXPECT_EQ(loc.controller_mappings, "/cfg/veltrane/gamecontrollerdb.txt");
    // A game folder has its mappings beside the executable, never the player's.
    EXPECT_EQ(FindGameLocation(Inputs(root / "folder/veltrane", root / "folder")).controller_mappings, "");
    // "relative/cfg" is ignored just as the empty data value is.
    in.xdg_config_home = "relative/cfg";
    in.xdg_data_home = "";
    loc = FindGameLocation(in);
    EXPECT_EQ(loc.player_files.settings_file, in.home + "/.config/veltrane/veltrane.ini");
    EXPECT_EQ(loc.player_files.save_dir, in.home + "/.local/share/veltrane");
    // With home empty and neither XDG value usable, the lookup reports not found even though the
    // data exists, and the error names HOME.
    in.home.clear();
    loc = FindGameLocation(in);
    EXPECT_FALSE(loc.found);
    EXPECT_NE(loc.error.find("HOME"), std::string::npos) << loc.error;
}

// A marker beside an installed executable makes it portable: the data still comes from
// share/games/veltrane, but installed is false and saves and captures go beside the executable.
TEST_F(GameLocationTest, PortableMarkerKeepsAnInstallationsFilesBesideTheExecutable) {
    Touch(root / "prefix/games" / kPortableMarker);
    GameLocation loc = FindGameLocation(Inputs(root / "prefix/games/veltrane", root / "elsewhere"));
    ASSERT_TRUE(loc.found);
    EXPECT_FALSE(loc.installed);
    EXPECT_TRUE(fs::equivalent(loc.data_dir, root / "prefix/share/games/veltrane"));
    EXPECT_EQ(loc.player_files.settings_file, "");  // the executable's own name with ".ini"
    EXPECT_EQ(loc.player_files.save_dir, (root / "prefix/games").string());
    EXPECT_EQ(loc.player_files.capture_dir, (root / "prefix/games/captures").string());
}

// When nothing is found, the error lists the current directory, the executable's folder and the
// prefix's share/games/veltrane.
TEST_F(GameLocationTest, MissingDataNamesWhereTheGameLooked) {
    // A folder with only one of the files the data is known by is not the data.
    Touch(root / "half" / kGameDataProbes[0]);
    // root/lonely does not exist; the executable's path only decides where to look.
    GameLocation loc = FindGameLocation(Inputs(root / "lonely/games/veltrane", root / "half"));
    EXPECT_FALSE(loc.found);
    for (const fs::path& looked : {root / "half", root / "lonely/games", root / "lonely/share/games/veltrane"}) {
        EXPECT_NE(loc.error.find(looked.string()), std::string::npos) << loc.error;
    }
    // The game folder in the current directory holds complete data, yet is not used once --data is
    // given.
    loc = FindGameLocation(Inputs(root / "folder/veltrane", root / "folder", (root / "nowhere").string()));
    EXPECT_FALSE(loc.found) << "--data names the one place to look";
    EXPECT_NE(loc.error.find((root / "nowhere").string()), std::string::npos) << loc.error;
}

// Occurrences of needle in text.
size_t Count(const std::string& text, const std::string& needle) {
    size_t n = 0;
    // Each search resumes one character past the last hit, so overlapping hits count: "aa" in
    // "aaa" gives 2.
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// Each probe in turn is damaged in each way, then restored before the next kind.
TEST_F(GameLocationTest, DamagedMarkerIsNamedWithItsFolderOnce) {
    // A game folder started from inside itself: the current directory and
    // the executable's folder are the same, and must be named once.
    struct Kind {
        const char* what;
        // Turns the given path into the damaged marker; "missing" does nothing because the loop
        // has already removed the file.
        std::function<void(const fs::path&)> make;
        const char* problem;
    } kinds[] = {
        {"missing", [](const fs::path&) {}, "is missing"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder, not a file"},
        {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "is a named pipe, not a file"},
        {"dangling link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); },
         "is a link to nothing"},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "is a link to a device, not a file"},
    };
    const fs::path folder = root / "folder";
    for (const char* marker : kGameDataProbes) {
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::string(marker) + " " + k.what);
            fs::remove(folder / marker);
            k.make(folder / marker);
            const GameLocation loc = FindGameLocation(Inputs(folder / "veltrane", folder));
            EXPECT_FALSE(loc.found);
            // The folder path followed by a space appears once, though it is both the current
            // directory and the executable's folder.
            EXPECT_EQ(Count(loc.error, folder.string() + " "), 1u) << loc.error;
            EXPECT_NE(loc.error.find(std::string(marker) + " " + k.problem), std::string::npos) << loc.error;
            // Of the first two probes, only the damaged one is named.
            EXPECT_EQ(Count(loc.error, kGameDataProbes[0]) + Count(loc.error, kGameDataProbes[1]), 1u) << loc.error;
            // Named by --data, the folder gets the same report.
            const GameLocation named = FindGameLocation(Inputs(root / "elsewhere/veltrane", root, folder.string()));
            EXPECT_FALSE(named.found);
            EXPECT_NE(named.error.find(folder.string() + " is damaged: " + marker + " " + k.problem), std::string::npos)
                << named.error;
            fs::remove(folder / marker);
            // Restores complete data for the next kind.
            Touch(folder / marker);
        }
    }
    // Both markers wrong: both named, the folder still once.
    fs::remove(folder / kGameDataProbes[0]);
    fs::remove(folder / kGameDataProbes[1]);
    fs::create_directory(folder / kGameDataProbes[1]);
    const GameLocation loc = FindGameLocation(Inputs(folder / "veltrane", folder));
    EXPECT_EQ(Count(loc.error, folder.string() + " "), 1u) << loc.error;
    const std::string both = std::string(kGameDataProbes[0]) + " is missing and " + kGameDataProbes[1] + " is a folder";
    EXPECT_NE(loc.error.find(both), std::string::npos) << loc.error;
}

// A current directory holding only part of the data is passed over when the executable's folder
// holds all of it.
TEST_F(GameLocationTest, CompleteDataElsewhereBeatsADamagedCurrentFolder) {
    Touch(root / "damaged" / kGameDataProbes[0]);
    const GameLocation loc = FindGameLocation(Inputs(root / "folder/veltrane", root / "damaged"));
    ASSERT_TRUE(loc.found) << loc.error;
    EXPECT_TRUE(fs::equivalent(loc.data_dir, root / "folder"));
}

// The first save creates every missing folder on the way to the save folder, each with mode 0700.
TEST_F(GameLocationTest, SaveFolderIsMadeOnFirstSaveForItsOwnerOnly) {
    EnsureHeadlessPlatform();
    const fs::path saves = root / "home/.local/share/veltrane";
    SetPlayerFileDirs(PlayerFileDirs{"", saves.string(), (saves / "captures").string(), true});
    // The slot number is padded to two digits: slot 3 gives SaveData03.csv.
    EXPECT_EQ(SaveFileName(3), (saves / "SaveData03.csv").string());
    ASSERT_FALSE(fs::exists(root / "home"));
    ASSERT_EQ(SaveGame(3), 0);
    EXPECT_EQ(fs::file_size(saves / "SaveData03.csv"), 2110u);
    for (const fs::path& made : {root / "home", root / "home/.local", root / "home/.local/share", saves}) {
        struct stat st;
        ASSERT_EQ(::stat(made.c_str(), &st), 0) << made;
        // Masking with 07777 keeps the permission and setuid, setgid and sticky bits and drops the
        // file type, so 0700 means owner-only access and no special bits.
        EXPECT_EQ(st.st_mode & 07777, 0700u) << made;
    }
}

}  // namespace
