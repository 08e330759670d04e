// The building scene and its menu window, driven frame by frame with a
// timeline of held keys: menu geometry and marks, cursor limits, decide on
// release, the notice's wait and fanfare, leaving, and the way to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "game_scenes.h"
#include "headless_fixture.h"
#include "input/input.h"
#include "scenes/scene_factory.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "sound/sound.h"
#include "town/building_rules.h"
#include "town/home.h"
#include "town/home_window.h"

using platform::Key;

namespace {

// Keys held in each frame; the last entry stays held afterwards.
std::vector<std::set<Key>> timeline;
size_t frame_index = 0;
std::function<void()> on_frame_end;

bool TimelineKey(Key k) {
    if (timeline.empty()) return false;
    const std::set<Key>& held = timeline[std::min(frame_index, timeline.size() - 1)];
    return held.count(k) > 0;
}

void AdvanceTimeline() {
    if (on_frame_end) on_frame_end();
    ++frame_index;
}

bool NoStick(platform::JoystickState*) { return false; }

// Window pieces where piece n is a solid colour whose red channel is n + 1.
void InstallNumberedPieces() {
    Bitmap sheet(256, 96);
    for (int n = 0; n < 24; ++n) {
        sheet.FillRect({(n % 8) * 32, (n / 8) * 32, (n % 8) * 32 + 32, (n / 8) * 32 + 32},
                       {static_cast<uint8_t>(n + 1), 0, 0});
    }
    ImageList_window = ImageList(32, 32);
    ImageList_window.AddSheet(sheet);
}

bool IsPiece(int x, int y, int piece) {
    const Color c = d_img.Pixel(x, y);
    return c.r == piece + 1 && c.g == 0 && c.b == 0;
}

// Text pixels (white, drawn over the dark red pieces) in a box of d_img.
int WhitePixels(int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color c = d_img.Pixel(x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) ++n;
        }
    }
    return n;
}

std::string LogPath() { return ProcessTempPath("veltrane_town_home_sounds.txt"); }

std::vector<std::string> SoundsSoFar() {
    std::ifstream f(LogPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(f, line);) lines.push_back(line);
    return lines;
}

class TownSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureHeadlessPlatform();
        RegisterGameScenes();
        InstallNumberedPieces();
        d_img.Resize(640, 480);
        a_img.Resize(640, 480);
        black_img.Resize(640, 480);
        d_img.Fill(kBlack);
        ResetCatalogue();
        ClearEventFlags();
        player = GAME_ACTOR{};
        player.max_hp = 20;
        player.hp = 20;
        player.gold = 2000;
        player.x = 320;
        player.y = 640;
        player.dir = 2;
        field_reentry = 0;
        quit_requested = false;
        current_scene = next_scene = nullptr;
        timeline = {{}};
        frame_index = 0;
        on_frame_end = nullptr;
        scripted_key_held = TimelineKey;
        query_joystick = NoStick;
        frame_end_hook = AdvanceTimeline;
        OpenSoundLog(LogPath());
    }
    void TearDown() override {
        CloseSoundLog();
        if (next_scene != current_scene) delete next_scene;
        current_scene = next_scene = nullptr;
        scripted_key_held = nullptr;
        query_joystick = platform::QueryJoystick;
        frame_end_hook = nullptr;
        ResetCatalogue();
        ClearEventFlags();
    }

    void Enter(int map, int building) {
        player.map = map;
        player.building = static_cast<uint8_t>(building);
        home = std::make_unique<Home>();
        home->Enter();
    }
    // One frame of the scene's loop: a step (with the system keys), then the frame's end.
    void Frame() {
        StepScene(*home);
        WaitFrame(100);
    }
    void Hold(std::vector<std::set<Key>> frames) {
        timeline = std::move(frames);
        frame_index = 0;
    }

    std::unique_ptr<Home> home;
};

}  // namespace

TEST_F(TownSceneTest, MenuGeometryPricesAndSoldOutMarks) {
    // The weapon shop, with the long sword already bought.
    player.map = 1;
    player.building = 129;
    weapon_table[2].owned = 1;
    HomeWindow w;
    w.SetLayout(320, 224, 288, 128, 3);
    EXPECT_EQ((std::vector<int>{w.x, w.y, w.width, w.height, w.text_x, w.text_y, w.last_row}),
              (std::vector<int>{320, 224, 288, 128, 320, 224, 3}));
    EXPECT_EQ(PriceLeft(320, 4), 548);
    EXPECT_EQ(PriceLeft(320, 5), 537);
    EXPECT_EQ(PriceLeft(320, 6), 526);
    w.cursor = 2;
    d_img.Fill(kBlack);
    w.Update();
    // The frame covers x 320..607, y 224..351.
    EXPECT_TRUE(IsPiece(320, 224, 0));
    EXPECT_TRUE(IsPiece(607, 351, 18));
    EXPECT_FALSE(IsPiece(320, 352, 16));
    // Pointer of the first phase at (332, 224 + 12 + 26 * 2).
    EXPECT_TRUE(IsPiece(332, 288, 3));
    EXPECT_TRUE(IsPiece(363, 319, 3));
    // Labels start at x 352, row r at y 240 + 26 r; prices right-aligned from 537 or 548.
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const int top = 240 + 26 * row;
        EXPECT_GT(WhitePixels(352, top, 400, top + 20), 0);
        EXPECT_EQ(WhitePixels(336, top, 352, top + 20), 0);
    }
    EXPECT_GT(WhitePixels(548, 266, 600, 286), 0);  // "500G"
    EXPECT_EQ(WhitePixels(500, 292, 600, 312), 0);  // "売り切れ": no price
    EXPECT_GT(WhitePixels(537, 318, 548, 338), 0);  // "5000G" starts at 537
    EXPECT_EQ(WhitePixels(352, 292, 608, 312) > 0, true);
    // The pointer's image cycles 3, 4, 5, 6, 3 ... one phase a drawing.
    for (int phase : {4, 5, 6, 3, 4}) {
        w.DrawEntries();
        EXPECT_TRUE(IsPiece(332, 288, phase)) << phase;
    }
}

TEST_F(TownSceneTest, CursorStopsAtTheEndsWithoutASound) {
    struct Case {
        int key_map, building, last_row;
        std::vector<Key> presses;  // one per frame
        int cursor_after;
        int moves;  // cursor sounds
    } cases[] = {
        {1, 128, 2, {Key::Up}, 0, 0},
        {1, 128, 2, {Key::Down, Key::Down, Key::Down, Key::Down}, 2, 2},
        {1, 133, 1, {Key::Down, Key::Down, Key::Down}, 1, 1},
        {3, 128, 1, {Key::Down, Key::Up, Key::Up}, 0, 2},
        {1, 130, 3, {Key::Down, Key::Down, Key::Down, Key::Down, Key::Up}, 2, 4},
        {1, 131, 3, {Key::Left, Key::Right}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key_map << "/" << c.building);
        CloseSoundLog();
        OpenSoundLog(LogPath());
        player.map = c.key_map;
        player.building = static_cast<uint8_t>(c.building);
        const BuildingLayout& l = LayoutForKey(BuildingKey());
        HomeWindow w;
        w.SetLayout(kMenuX, l.menu_y, kMenuWidth, l.menu_height, l.last_row);
        EXPECT_EQ(w.last_row, c.last_row);
        for (Key k : c.presses) {
            Hold({{k}});
            w.Update();
        }
        EXPECT_EQ(w.cursor, c.cursor_after);
        EXPECT_EQ(SoundsSoFar(), std::vector<std::string>(c.moves, "se 3"));
    }
}

TEST_F(TownSceneTest, EnteringFadesInThePictureAndStartsTheMusic) {
    struct Case {
        int map, building;
        const char* bgm;
        bool menu;
    } cases[] = {
        {1, 128, "bgm 9", true},
        {1, 133, "bgm 10", true},
        {3, 129, "bgm 9", true},
        {1, 140, "bgm 9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << "/" << c.building);
        CloseSoundLog();
        OpenSoundLog(LogPath());
        Enter(c.map, c.building);
        EXPECT_EQ(SoundsSoFar(), std::vector<std::string>{c.bgm});
        EXPECT_EQ(home->talk_state, 0);
        // The interior fills the play area of the still picture.
        Bitmap expected;
        LoadPictureOrThrow(expected, LayoutForKey(BuildingKey()).picture);
        for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{0, 0}, {575, 319}, {300, 200}}) {
            const Color e = expected.Pixel(x, y), a = a_img.Pixel(32 + x, 32 + y);
            EXPECT_EQ((std::vector<int>{a.r, a.g, a.b}), (std::vector<int>{e.r, e.g, e.b})) << x << "," << y;
        }
        Hold({{}});
        Frame();
        // The menu's frame stands at the lower right, or not at all for an unknown door.
        const int menu_y = LayoutForKey(BuildingKey()).menu_y;
        EXPECT_EQ(IsPiece(320, menu_y, 0), c.menu);
        EXPECT_EQ(IsPiece(607, 351, 18), c.menu);
    }
}

TEST_F(TownSceneTest, DecideActsOnReleaseAndOncePerPress) {
    Enter(1, 128);           // hospital
    home->menu->cursor = 2;  // the potion
    std::vector<int> gold_at_frame_ends;
    on_frame_end = [&] { gold_at_frame_ends.push_back(player.gold); };
    Hold({{Key::Z}, {Key::Z}, {Key::Z}, {}});
    Frame();
    // Three frames passed with decide held and nothing bought; then it was let go.
    EXPECT_EQ(gold_at_frame_ends, (std::vector<int>{2000, 2000, 2000, 1500}));
    EXPECT_EQ(item_table[kItemPotion].owned, 1);
    EXPECT_EQ(home->menu->cursor, 2);  // the cursor stays on the row that is now sold out
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(player.gold, 1500);
    EXPECT_EQ(SoundsSoFar(), (std::vector<std::string>{"bgm 9", "se 5"}));
}

TEST_F(TownSceneTest, HealingShowsTheFullGaugeInTheSameFrame) {
    Enter(1, 128);
    player.hp = 5;
    home->menu->cursor = 1;
    Hold({{Key::Space}, {}});
    home->Step();
    EXPECT_EQ(player.hp, 20);
    EXPECT_EQ(player.gold, 1500);
    // The gauge box from x 113: yellow up to the maximum already in this frame's picture.
    const Color c = d_img.Pixel(112 + 19, 430);
    EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{255, 255, 0}));
}

TEST_F(TownSceneTest, PagesOpenWithTheirPromptAndTheCursorBackAtTheTop) {
    Enter(1, 132);  // exchange
    home->menu->cursor = 3;
    Hold({{Key::Z}, {}});
    Frame();
    EXPECT_EQ((std::vector<int>{home->menu->page, home->menu->cursor, home->talk_state}), (std::vector<int>{2, 0, 3}));
    Hold({{Key::Down}, {}, {Key::Z}, {}});
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(event_flags[kFlagRubyRingBought], 1);
    EXPECT_EQ(player.gold, 1000);
    Hold({{Key::Up}, {Key::Z}, {}});
    Frame();
    Frame();
    EXPECT_EQ((std::vector<int>{home->menu->page, home->menu->cursor, home->talk_state}), (std::vector<int>{0, 0, 0}));
}

TEST_F(TownSceneTest, NoticeWaitsSixtyFramesThenFanfareThenBox) {
    item_table[kItemCrystal].owned = 1;
    Enter(3, 129);  // storyteller
    home->menu->cursor = 1;
    Hold({{Key::Z}, {}});
    Frame();  // the choice is made as decide is let go, in this step
    EXPECT_EQ(home->talk_state, 2);
    EXPECT_EQ(item_table[kItemTempleKey].owned, 1);
    EXPECT_EQ(home->notice->delay, 59);
    int fanfare_frame = -1, box_frame = -1;
    for (int f = 1; f <= 70; ++f) {
        Frame();
        const std::vector<std::string> s = SoundsSoFar();
        if (fanfare_frame < 0 && s.back() == "se 15") {
            fanfare_frame = f;
            EXPECT_EQ(s[s.size() - 2], "bgm 0");
        }
        if (box_frame < 0 && home->notice->frames_left == 79) box_frame = f;
    }
    EXPECT_EQ(fanfare_frame, 60);
    EXPECT_EQ(box_frame, 61);
    // The box closes after eighty frames and the village's music comes back.
    for (int f = 71; f <= 141; ++f) Frame();
    EXPECT_EQ(SoundsSoFar().back(), "bgm 9");
    EXPECT_EQ(SoundsSoFar(), (std::vector<std::string>{"bgm 9", "se 1", "bgm 0", "se 15", "bgm 9"}));
}

TEST_F(TownSceneTest, DecideDuringTheNoticeWaitOnlyCutsItShort) {
    event_flags[kFlagWellEquipped] = 1;
    Enter(1, 133);  // fortune teller
    home->menu->cursor = 1;
    Hold({{Key::Z}, {}, {}, {}, {Key::Z}, {Key::Z}, {}});
    Frame();  // frames 0 and 1: the crystal and its notice
    EXPECT_EQ(home->talk_state, 2);
    EXPECT_EQ(home->notice->resume_bgm, 10);
    Frame();
    Frame();  // frames 2 and 3: waiting
    EXPECT_EQ(home->notice->delay, 57);
    Frame();  // frame 4: the press cuts the wait; the fanfare starts in this frame
    EXPECT_EQ(home->notice->delay, -1);
    EXPECT_EQ(home->talk_state, 2);
    EXPECT_EQ(SoundsSoFar(), (std::vector<std::string>{"bgm 10", "se 1", "bgm 0", "se 15"}));
    Frame();  // frame 5: decide still held: its release is an ordinary choice; the box is shown
    EXPECT_EQ(home->talk_state, 3);
    EXPECT_EQ(SoundsSoFar().back(), "se 1");
    EXPECT_EQ(home->notice->frames_left, 79);
    EXPECT_EQ(item_table[kItemCrystal].owned, 1);
}

TEST_F(TownSceneTest, TheFortuneTellerSeesASwordFighterEveryFrame) {
    player.weapon = 1;
    player.armour = 1;
    player.shield = 1;
    Enter(1, 133);
    EXPECT_EQ(event_flags[kFlagWellEquipped], 0);
    Frame();
    EXPECT_EQ(event_flags[kFlagWellEquipped], 1);
}

TEST_F(TownSceneTest, LeavingPutsTheHeroOneTileBelowFacingDown) {
    Enter(1, 131);  // bar
    Hold({{Key::Z}, {}});
    Frame();
    ASSERT_NE(next_scene, nullptr);
    EXPECT_STREQ(next_scene->class_name, "Map");
    EXPECT_EQ((std::vector<int>{player.map, player.x, player.y, player.dir, field_reentry}),
              (std::vector<int>{1, 320, 672, 6, 1}));
    EXPECT_EQ(SoundsSoFar(), (std::vector<std::string>{"bgm 9", "se 1"}));
}

TEST_F(TownSceneTest, TitleKeyReturnsToTheTitleEvenRightAfterLeaving) {
    Enter(1, 129);
    Hold({{Key::F2}});
    Frame();
    ASSERT_NE(next_scene, nullptr);
    EXPECT_STREQ(next_scene->class_name, "Title");
    delete next_scene;
    next_scene = nullptr;
    // Leave chosen, then F2 down as decide is let go: the title wins and the
    // field scene that was asked for is dropped (never run).
    Hold({{Key::Z}, {Key::F12}});
    Frame();
    ASSERT_NE(next_scene, nullptr);
    EXPECT_STREQ(next_scene->class_name, "Title");
}

TEST_F(TownSceneTest, AnUnknownDoorShowsNoMenuAndDecideDoesNothing) {
    Enter(2, 128);
    Hold({{Key::Z}, {}, {Key::Down}, {Key::Z}, {}});
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(next_scene, nullptr);
    EXPECT_EQ(player.gold, 2000);
    EXPECT_EQ(SoundsSoFar(), std::vector<std::string>{"bgm 9"});
    // Nothing is drawn over the interior: no text, no window, no pointer.
    int changed = 0;
    for (int y = 32; y < 352; ++y) {
        for (int x = 32; x < 608; ++x) {
            const Color d = d_img.Pixel(x, y), a = a_img.Pixel(x, y);
            if (d.r != a.r || d.g != a.g || d.b != a.b) ++changed;
        }
    }
    EXPECT_EQ(changed, 0);
}
