#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/direction.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/combat.h"
#include "field/depth.h"
#include "field/field_effects.h"
#include "field/field_view.h"
#include "field/map_data.h"
#include "field/map_scene.h"
#include "field_fixture.h"
#include "gfx/status_bar.h"
#include "input/script.h"
#include "settings/settings.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/transition.h"
#include "sound/sound.h"

namespace {

using settings::Setting;

void SetEnhanced(bool on) {
    settings::SetValue(Setting::Enhanced, on ? 1 : 0);
    for (Setting part : {Setting::EnhancedMusic, Setting::EnhancedCombat, Setting::EnhancedAnimation,
                         Setting::EnhancedDepth, Setting::EnhancedGauges}) {
        settings::SetValue(part, 1);
    }
}

class EnhancedTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFieldForTest(300);
        for (auto& col : overlay_layer) std::fill(std::begin(col), std::end(col), 0);
        frame_count = 1000;
        field_effects::NoteMapEntered();
        log_path_ = ProcessTempPath("veltrane_enhanced_sounds.txt");
        OpenSoundLog(log_path_);
    }
    void TearDown() override {
        CloseSoundLog();
        SetEnhanced(false);
    }

    std::vector<std::string> Sounds() {
        CloseSoundLog();
        std::ifstream f(log_path_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(f, line);) lines.push_back(line);
        OpenSoundLog(log_path_);
        return lines;
    }

    std::string log_path_;
};

// Everything of the game's state a fight can change.
std::string FightState() {
    std::ostringstream o;
    o << player.x << ' ' << player.y << ' ' << player.hp << ' ' << player.gold << ' ' << player.experience << ' '
      << player.level << ' ' << player.max_hp << ' ' << defence_cooldown << ' ' << engaged_enemy_hp << ' '
      << Random(1000);
    for (const MONSTER_STATS& m : monster_table) o << ' ' << m.hp;
    for (const FIELD_ACTOR& a : actor_table) o << ' ' << int(a.active) << ' ' << a.x << ' ' << a.y;
    return o.str();
}

}  // namespace

TEST_F(EnhancedTest, BlowSoundsOnceForEachKindInAnExchange) {
    struct Blow {
        int64_t frame;
        int row;
        unsigned se;
        bool sounds;
    };
    const Blow blows[] = {
        {10, 3, kSeHurt, true},                            // a new exchange
        {11, 3, kSeHurt, false},                           // the same contact next frame
        {11, 5, kSeHurt, true},                            // another monster has its own exchange
        {12, 3, kSeHit, true},                             // the first hit dealt in this exchange
        {13, 3, kSeHurt, false}, {15, 3, kSeHurt, false},  // a frame's pause: still the same exchange
        {16, 3, kSeDraw, true},  {19, 3, kSeHurt, true},   // two frames without a blow: a new exchange
        {19, 5, kSeHurt, true},                            // row 5's exchange ended long ago
    };
    SetEnhanced(true);
    for (const Blow& b : blows) {
        frame_count = b.frame;
        EXPECT_EQ(field_effects::BlowSounds(b.row, b.se), b.sounds) << "frame " << b.frame << " row " << b.row;
    }
    SetEnhanced(false);
    for (const Blow& b : blows) {
        frame_count = b.frame;
        EXPECT_TRUE(field_effects::BlowSounds(b.row, b.se)) << "classic: every blow sounds";
    }
}

TEST_F(EnhancedTest, ALongFightIsTheSameFightWithFewerSounds) {
    // A strong monster pressing a hero who wears the poison ring, frame after
    // frame: the same blows, knock-backs and random draws in both
    // presentations; only the sound log differs.
    auto fight = [this](bool enhanced, std::vector<std::string>* states) {
        SetEnhanced(enhanced);
        SetUp();
        SetEnhanced(enhanced);
        Map scene;
        FIELD_ACTOR& a = actor_table[3];
        a.active = 1;
        a.kind = kKindChaser;
        a.monster_type = 4;
        a.facing = 1;
        last_marker_index = 3;
        monster_table[4] = {60, 60, 60, 10, 5, 5};
        player.ring = 1;
        player.max_hp = player.hp = 5000;
        player.attack = 30;
        player.defence = 10;
        SeedRandomWith(7);
        for (int frame = 0; frame < 40; ++frame) {
            ++frame_count;
            a.x = player.x;
            a.y = player.y - 16;  // it keeps touching him from above
            a.active = 1;
            ResolveContact(scene, player.x, player.y, a.x, a.y, a.slot, a.facing, 3, kDirUp);
            states->push_back(FightState());
        }
        return Sounds();
    };
    std::vector<std::string> classic_states, enhanced_states;
    const std::vector<std::string> classic = fight(false, &classic_states);
    const std::vector<std::string> enhanced = fight(true, &enhanced_states);
    EXPECT_EQ(classic_states, enhanced_states);
    const auto count = [](const std::vector<std::string>& log, const char* line) {
        return std::count(log.begin(), log.end(), std::string(line));
    };
    EXPECT_GT(count(classic, "se 10"), 5);   // the rattle: a hurt sound at nearly every blow
    EXPECT_EQ(count(enhanced, "se 10"), 1);  // one unbroken exchange: one hurt sound
    EXPECT_LE(count(enhanced, "se 9"), 1);
    EXPECT_EQ(count(classic, "se 14"), count(enhanced, "se 14"));  // a monster beaten still sounds each time
}

TEST_F(EnhancedTest, HitsFlashOnlyInTheEnhancedPresentation) {
    // A one-image list: a grey square with a white (transparent) border.
    Bitmap sheet(64, 64);
    sheet.Fill(kWhite);
    sheet.FillRect({8, 8, 56, 56}, {100, 100, 100});
    ImageList list(64, 64);
    list.AddSheet(sheet);
    struct Case {
        bool enhanced;
        int64_t frames_since_hit;
        bool flashed;
    } cases[] = {{false, 0, false}, {true, 0, true}, {true, 1, true}, {true, 2, false}};
    for (const Case& c : cases) {
        SetEnhanced(c.enhanced);
        field_effects::NoteMapEntered();
        frame_count = 500;
        field_effects::NoteActorHit(4);
        frame_count += c.frames_since_hit;
        Bitmap view(100, 100);
        view.Fill({0, 0, 90});
        field_effects::DrawCharacter(list, view, 10, 10, 0, 4);
        const Color inside = view.Pixel(40, 40), border = view.Pixel(12, 12);
        EXPECT_EQ(border.b, 90) << "the transparent border shows what lies beneath";
        EXPECT_EQ(inside.r > 150, c.flashed) << c.enhanced << " " << c.frames_since_hit;
        // The hero (row -1) was not hit: drawn as he is.
        Bitmap hero_view(100, 100);
        field_effects::DrawCharacter(list, hero_view, 10, 10, 0, -1);
        EXPECT_EQ(hero_view.Pixel(40, 40).r, 100);
    }
}

TEST_F(EnhancedTest, DepthOrderByFeet) {
    struct Case {
        const char* what;
        std::vector<DepthItem> items;
        std::vector<int> order;  // the items' indexes as drawn
    } cases[] = {
        {"the lower character in front", {{700, false, -1}, {732, false, 4}}, {-1, 4}},
        {"level feet: actors in row order, the hero last",
         {{700, false, -1}, {700, false, 9}, {700, false, 2}},
         {2, 9, -1}},
        {"an overlay tops a character standing level with its foot",
         {{640, true, 100}, {640, false, -1}, {672, false, 3}},
         {-1, 100, 3}},
        {"a character behind a crown is covered, one in front is not",
         {{672, false, 1}, {704, true, 200}, {736, false, -1}},
         {1, 200, -1}},
    };
    for (Case& c : cases) {
        SortByDepth(c.items);
        std::vector<int> order;
        for (const DepthItem& i : c.items) order.push_back(i.index);
        EXPECT_EQ(order, c.order) << c.what;
    }
}

TEST_F(EnhancedTest, OverlayFootIsTheBottomOfWhatItTops) {
    // Column 5: a crown at row 10 over a trunk at row 11; column 6: an eave on a
    // wall two rows deep (rows 20 and 21); column 7: an overlay on open ground;
    // column 8: walls down to the map's last row.
    const auto blocks = [](int cx, int cy) {
        return (cx == 5 && cy == 11) || (cx == 6 && (cy == 20 || cy == 21)) || (cx == 8 && cy >= 40);
    };
    struct Case {
        int cx, cy, foot;
    } cases[] = {{5, 10, 12 * 32}, {6, 20, 22 * 32}, {6, 19, 22 * 32}, {7, 30, 31 * 32}, {8, 40, 64 * 32}};
    for (const Case& c : cases) EXPECT_EQ(OverlayFoot(c.cx, c.cy, blocks), c.foot) << c.cx << "," << c.cy;
}

TEST_F(EnhancedTest, ScaledGaugeFillsItsTrackAndNeverRunsPast) {
    struct Case {
        int max, value, width;
    } cases[] = {
        {20, 20, kGaugeTrack},
        {1000, 500, kGaugeTrack / 2},
        {2000, 1, 0},
        {600, 700, kGaugeTrack},
        {20, 0, 0},
        {20, -5, 0},
        {0, 0, 0},
        {-3, 4, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ScaledGaugeWidth(c.max, c.value), c.width) << c.max << " " << c.value;

    // Drawn: a hero of 900 hit points in the classic gauge runs past the box
    // (x 112 + 900); the scaled one ends inside it.
    const int box_end = 112 + 1 + kGaugeTrack;
    for (bool enhanced : {false, true}) {
        SetEnhanced(enhanced);
        Bitmap b(1100, 480);
        b.Fill({0, 0, 200});
        DrawHpGauge(b, 112, 424, 900, 900);
        EXPECT_EQ(b.Pixel(box_end + 40, 430).b == 200, enhanced) << enhanced;
        EXPECT_NE(b.Pixel(box_end - 2, 430).b, 200);
        // Shaded: the top of the bar lighter than its bottom.
        if (enhanced) {
            EXPECT_GT(b.Pixel(300, 425).g, b.Pixel(300, 438).g);
        }
    }
}

TEST_F(EnhancedTest, MusicByPlace) {
    struct Case {
        int map;
        unsigned classic, enhanced;
    } cases[] = {
        {1, kBgmTown, kBgmTown},       {2, kBgmField, kBgmField},    {3, kBgmTown, kBgmVillage},
        {4, kBgmField, kBgmMountains}, {5, kBgmTemple, kBgmDungeon}, {6, kBgmEnding, kBgmEnding},
    };
    for (const Case& c : cases) {
        SetEnhanced(false);
        EXPECT_EQ(field_effects::PlaceMusic(c.map), c.classic) << c.map;
        SetEnhanced(true);
        EXPECT_EQ(field_effects::PlaceMusic(c.map), c.enhanced) << c.map;
    }
}

TEST_F(EnhancedTest, TheGuardiansBringTheBossPieceAndTakeItAway) {
    SetEnhanced(true);
    player.map = 5;
    PlayBgm(kBgmDungeon);
    FIELD_ACTOR& guardian = actor_table[12];
    guardian.active = 1;
    guardian.kind = kKindChaser;
    guardian.monster_type = 8;
    guardian.x = 1600;
    guardian.y = 800;
    struct Step {
        int hero_x;
        bool guardian_alive;
        unsigned playing;
    } steps[] = {
        {1600 - 12 * 32, true, kBgmDungeon},                                       // far away
        {1600 - 6 * 32, true, kBgmBoss},                                           // near
        {1600 - 9 * 32, true, kBgmBoss},                                           // a little back: the piece stays
        {1600 - 11 * 32, true, kBgmDungeon},                                       // well away
        {1600 - 2 * 32, true, kBgmBoss},     {1600 - 2 * 32, false, kBgmDungeon},  // beaten
    };
    for (const Step& s : steps) {
        player.x = s.hero_x;
        player.y = 800;
        monster_table[8].hp = s.guardian_alive ? 100 : 0;
        field_effects::FollowPlaceMusic();
        EXPECT_EQ(CurrentBgm(), s.playing) << s.hero_x << " " << s.guardian_alive;
    }
    // In the classic presentation nothing follows the guardians.
    SetEnhanced(false);
    PlayBgm(kBgmTemple);
    monster_table[8].hp = 100;
    field_effects::FollowPlaceMusic();
    EXPECT_EQ(CurrentBgm(), kBgmTemple);
}

TEST_F(EnhancedTest, TheDefeatsWordsShowOverItsFades) {
    SetEnhanced(false);
    EXPECT_EQ(field_effects::DefeatCaption(), nullptr);
    EXPECT_EQ(field_effects::TakeArrivalCaption(), nullptr);
    SetEnhanced(true);
    const Bitmap* caption = field_effects::DefeatCaption();
    ASSERT_NE(caption, nullptr);
    int lit = 0;
    for (int y = 160; y < 240; ++y) {
        for (int x = 0; x < 640; ++x) lit += caption->Pixel(x, y).r > 128;
    }
    EXPECT_GT(lit, 200) << "two lines of words in the middle of the screen";
    EXPECT_EQ(caption->Pixel(20, 20).r, 0);
    // The town's fade-in takes the words once; the next arrival has none.
    EXPECT_EQ(field_effects::TakeArrivalCaption(), caption);
    EXPECT_EQ(field_effects::TakeArrivalCaption(), nullptr);
    // At the end of the fade to black the words stand alone on the screen.
    d_img.Fill({120, 160, 120});
    PlayTransition(black_img, kFadeOut, 32, caption);
    EXPECT_LE(d_img.Pixel(20, 20).g, 8);
    for (int y = 160; y < 240; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (caption->Pixel(x, y).r == 255) {
                EXPECT_GE(d_img.Pixel(x, y).r, 250) << x << "," << y;
            }
        }
    }
}
