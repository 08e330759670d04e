// The file list and the save and load decisions: row texts, the cursor's
// limits, the newest file chosen at the start, saves that fail and loads
// that are refused (the screen stays and nothing changes), and the single
// hand-over to the next scene in a frame.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "data/save_file.h"
#include "game_scenes.h"
#include "headless_fixture.h"
#include "input/input.h"
#include "scenes/scene_base.h"
#include "scenes/scene_factory.h"
#include "screens/file_window.h"
#include "screens/save_load.h"
#include "screens/screen_common.h"
#include "shell/main_window.h"
#include "sound/sound.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

platform::Key held_key = platform::Key::Up;
bool HeldKey(platform::Key k) { return k == held_key; }

void SetModified(const std::string& path, time_t when) {
    struct timeval times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimes(path.c_str(), times), 0) << path;
}

// Each test runs in a fresh directory of its own as the game directory, with
// the map files that a load checks for, and puts the game state back.
class FileScreens : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameScenes();
        old_dir_ = fs::current_path();
        char templ[] = "/tmp/veltrane_screens_XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
        fs::current_path(dir_);
        for (const char* map : {"map001.fmf", "map002.fmf", "map004.fmf"}) {
            WriteFile(map, std::string(static_cast<size_t>(kMapFileBytes), '\0'));
        }
        ResetCatalogue();
        InitHeroTemplate();
        ResetForNewGame();
    }
    void TearDown() override {
        fs::current_path(old_dir_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
        ResetCatalogue();
        ResetForNewGame();
    }
    // A save of the present state into a slot, written at the given time.
    void SaveAt(int slot, time_t when) {
        ASSERT_EQ(SaveGame(slot), 0);
        SetModified(SaveFileName(slot), when);
    }

    fs::path old_dir_, dir_;
};

TEST_F(FileScreens, RowTextsForEmptyAndSavedSlots) {
    FileWindow files;
    files.slot_exists[2] = 1;
    files.slot_level[2] = 4;
    files.slot_exists[9] = 1;
    files.slot_level[9] = 0;
    struct Case {
        int row;
        const char* text;
    } const cases[] = {
        {0, "File 1  -None-"}, {2, "File 3  LV 5"}, {8, "File 9  -None-"}, {9, "File 10  LV 1"}, {4, "File 5  -None-"},
    };
    for (const Case& c : cases) EXPECT_EQ(files.RowText(c.row), c.text);
    files.MarkSlotMissing(2);
    EXPECT_EQ(files.RowText(2), "File 3  -None-");
    EXPECT_EQ(files.slot_level[2], -1);
    EXPECT_TRUE(files.slot_stamp[2].empty());
}

// The left and right ends of the text drawn in row r of the list (pixels
// brighter than the black background, left of the date column).
struct Extent {
    int left = -1, right = -1;
};
Extent RowExtent(const FileWindow& files, int row) {
    Extent e;
    const int y0 = files.text_y + 16 + 26 * row;
    for (int y = y0; y < y0 + 24; ++y)
        for (int x = files.text_x + 32; x < files.text_x + 240; ++x) {
            Color c = d_img.Pixel(x, y);
            if (c.r + c.g + c.b < 60) continue;
            if (e.left < 0 || x < e.left) e.left = x;
            e.right = std::max(e.right, x);
        }
    return e;
}

// "File 10" must not push its level or "-None-" one character right of the
// rows above it: the rows share their columns.
TEST_F(FileScreens, TenthRowKeepsTheColumnsOfTheOthers) {
    EnsureHeadlessPlatform();
    d_img.Resize(640, 480);
    struct Case {
        bool saved;
        const char* what;
    } const cases[] = {{false, "empty slots"}, {true, "saved slots"}};
    for (const Case& c : cases) {
        FileWindow files;
        files.text_x = 32;
        files.text_y = 64;
        files.cursor = 4;  // the pointer stays clear of the rows compared
        for (int row : {0, 8, 9}) {
            files.slot_exists[row] = c.saved ? 1 : 0;
            files.slot_level[row] = c.saved ? 6 : -1;
        }
        d_img.Fill(kBlack);
        files.DrawEntries();
        const Extent first = RowExtent(files, 0), ninth = RowExtent(files, 8), tenth = RowExtent(files, 9);
        ASSERT_GE(first.left, 0) << c.what << ": nothing drawn in row 0";
        EXPECT_EQ(tenth.left, first.left) << c.what;
        EXPECT_EQ(tenth.right, first.right) << c.what;
        EXPECT_EQ(ninth.right, first.right) << c.what;
    }
}

// Drives the list's own frame with a held key, as the screen does once a
// frame, and counts the cursor sounds.
TEST_F(FileScreens, PointerMovesOneRowAFrameAndStopsAtFileOneAndFileTen) {
    EnsureHeadlessPlatform();
    d_img.Resize(640, 480);
    const std::string log = (dir_ / "sounds.txt").string();
    struct Case {
        int start;
        platform::Key key;
        int end;
        bool sound;
    } const cases[] = {
        {0, platform::Key::Up, 0, false},   {1, platform::Key::Up, 0, true},   {5, platform::Key::Up, 4, true},
        {9, platform::Key::Down, 9, false}, {8, platform::Key::Down, 9, true}, {0, platform::Key::Down, 1, true},
    };
    scripted_key_held = HeldKey;
    for (const Case& c : cases) {
        FileWindow files;
        files.SetLayout(32, 64, 572, 288);
        files.cursor = c.start;
        held_key = c.key;
        OpenSoundLog(log);
        files.Update();
        CloseSoundLog();
        std::ifstream in(log);
        std::string sounds((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(files.cursor, c.end) << "from " << c.start;
        EXPECT_EQ(sounds, c.sound ? "se 3\n" : "") << "from " << c.start;
    }
    scripted_key_held = nullptr;
}

TEST_F(FileScreens, ScanListsLevelsAndStartsOnTheNewestFile) {
    player.level = 4;
    SaveAt(0, 1700000000);
    player.level = 9;
    SaveAt(4, 1700000500);
    player.level = 2;
    SaveAt(7, 1700000200);
    WriteFile(SaveFileName(8), "not a save");
    FileWindow files;
    files.ScanSaveSlots();
    EXPECT_EQ(files.cursor, 4);
    EXPECT_EQ(files.RowText(0), "File 1  LV 5");
    EXPECT_EQ(files.RowText(4), "File 5  LV 10");
    EXPECT_EQ(files.RowText(7), "File 8  LV 3");
    EXPECT_EQ(files.RowText(8), "File 9  -None-");  // a damaged file is listed as empty
    EXPECT_FALSE(files.slot_stamp[4].empty());
}

TEST_F(FileScreens, NoFilesListsEveryRowEmptyFromFileOne) {
    FileWindow files;
    files.cursor = 6;
    files.ScanSaveSlots();
    EXPECT_EQ(files.cursor, 0);
    for (int row = 0; row < kSaveSlotCount; ++row) EXPECT_EQ(files.slot_exists[row], 0) << row;
}

TEST_F(FileScreens, SaveDecisionFollowsWhetherTheFileWasWritten) {
    FileWindow files;
    files.cursor = 3;
    player.gold = 4321;
    FileDecision d = DecideSave(files);
    EXPECT_EQ(d.se, 16);
    EXPECT_TRUE(d.to_field);
    ASSERT_TRUE(fs::exists("SaveData03.csv"));

    // A slot that cannot be written: its name is taken by a folder.
    fs::create_directory(SaveFileName(5));
    files.cursor = 5;
    d = DecideSave(files);
    EXPECT_EQ(d.se, 7);
    EXPECT_FALSE(d.to_field);
    EXPECT_TRUE(fs::is_directory(SaveFileName(5)));
}

TEST_F(FileScreens, LoadDecisionRefusesAnythingButAReadableListedFile) {
    player.gold = 777;
    player.level = 3;
    player.map = 2;
    ASSERT_EQ(SaveGame(1), 0);
    ASSERT_EQ(SaveGame(2), 0);
    ASSERT_EQ(SaveGame(6), 0);
    FileWindow files;
    files.ScanSaveSlots();
    // After the list was read: slot 2 vanishes, slot 6 is damaged.
    fs::remove(SaveFileName(2));
    WriteFile(SaveFileName(6), "000003 12");
    player.gold = 5;
    player.level = 0;
    player.map = 1;

    struct Case {
        int slot;
        int se;
        bool to_field;
        bool listed_after;
    } const cases[] = {
        {0, 7, false, false},  // empty from the start
        {2, 7, false, false},  // gone since the list was read
        {6, 7, false, false},  // damaged since
    };
    for (const Case& c : cases) {
        files.cursor = c.slot;
        const FileDecision d = DecideLoad(files);
        EXPECT_EQ(d.se, c.se) << "slot " << c.slot;
        EXPECT_EQ(d.to_field, c.to_field) << "slot " << c.slot;
        EXPECT_EQ(files.slot_exists[c.slot] == 1, c.listed_after) << "slot " << c.slot;
        EXPECT_EQ(player.gold, 5) << "slot " << c.slot;  // nothing loaded
        EXPECT_EQ(player.level, 0) << "slot " << c.slot;
    }

    files.cursor = 1;
    const FileDecision d = DecideLoad(files);
    EXPECT_EQ(d.se, 17);
    EXPECT_TRUE(d.to_field);
    EXPECT_EQ(player.gold, 777);
    EXPECT_EQ(player.level, 3);
    EXPECT_EQ(player.map, 2);
}

// A screen asks for one next scene a frame: a second request in the same
// frame (cancel read after an item was used or a file loaded) is dropped.
TEST_F(FileScreens, OnlyTheFirstSceneRequestedInAFrameStands) {
    fs::current_path(old_dir_);  // the game directory: the field needs its pictures
    SceneBase here;
    current_scene = &here;
    next_scene = &here;
    ReturnToField();
    ASSERT_NE(next_scene, &here);
    SceneBase* first = next_scene;
    EXPECT_STREQ(first->class_name, "Map");
    EXPECT_EQ(field_reentry, 1);
    RequestSceneIfNone(new SceneBase());
    ReturnToField();
    EXPECT_EQ(next_scene, first);
    delete first;
    current_scene = next_scene = nullptr;
}

}  // namespace
