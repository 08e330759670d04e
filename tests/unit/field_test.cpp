#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/combat.h"
#include "field/events.h"
#include "field/field_view.h"
#include "field/map_data.h"
#include "field/map_info.h"
#include "field/map_scene.h"
#include "field/movement.h"
#include "field/travel.h"
#include "field_fixture.h"
#include "gfx/mes_window.h"
#include "headless_fixture.h"
#include "input/input.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "sound/sound.h"

namespace {

constexpr uint16_t kFloor = 300, kWall = 10;

void FillGround(uint16_t v) {
    for (auto& col : ground_layer) std::fill(std::begin(col), std::end(col), v);
}

// A walled box of floor with the hero's usual numbers.
class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFieldForTest(kFloor);
        for (auto& col : event_layer) std::fill(std::begin(col), std::end(col), 128);
        log_path_ = ProcessTempPath("veltrane_field_sounds.txt");
        OpenSoundLog(log_path_);
    }
    void TearDown() override { CloseSoundLog(); }

    // The sounds since the last call.
    std::string Sounds() {
        CloseSoundLog();
        std::ifstream f(log_path_);
        std::stringstream s;
        s << f.rdbuf();
        OpenSoundLog(log_path_);
        return s.str();
    }

    std::string log_path_;
};

}  // namespace

TEST_F(FieldTest, ProbesAtAlignedAndHalfAlignedPositions) {
    // A wall cell at (20, 19): directly above a hero whose body is at cell (20, 20).
    ground_layer[20][19] = kWall;
    struct Case {
        int x, y;
        int blocked_up, slide_up;
    } cases[] = {
        {608, 608, 1, 0},    // body on cell 20 exactly: both points in the wall cell
        {592, 608, 1, -16},  // half a cell left: right point blocks, nudge left
        {624, 608, 1, 16},   // half a cell right: left point blocks, nudge right
        {640, 608, 0, 0},    // a whole cell right: free
        {608, 624, 0, 0},    // half a cell lower: the points ahead are still in the free row below
    };
    for (const Case& c : cases) {
        player.x = c.x;
        player.y = c.y;
        ProbePlayer();
        EXPECT_EQ(player.blocked_up, c.blocked_up) << c.x << "," << c.y;
        EXPECT_EQ(player.slide_up, c.slide_up) << c.x << "," << c.y;
    }
}

TEST_F(FieldTest, SlideThenStepThroughAGapHalfACellAside) {
    Map scene;
    // A wall row at cell row 18 with a one-cell gap at cell column 21.
    for (int x = 0; x < 64; ++x) ground_layer[x][18] = kWall;
    ground_layer[21][18] = kFloor;
    struct Frame {
        int x, y;  // where the hero stands after the frame's move (holding up)
    } frames[] = {{640, 576}, {640, 560}, {640, 544}};
    player.x = 624;  // the gap begins 16 px to the right of the body
    player.y = 576;
    for (const Frame& f : frames) {
        ProbePlayer();
        MoveHero(2, 1, 1, scene);
        EXPECT_EQ(player.x, f.x);
        EXPECT_EQ(player.y, f.y);
        EXPECT_EQ(player.dir, 2);
    }
    // Both points blocked: the hero only turns.
    player.x = 608;
    player.y = 576;
    player.dir = 6;
    ProbePlayer();
    MoveHero(2, 1, 1, scene);
    EXPECT_EQ(player.x, 608);
    EXPECT_EQ(player.y, 576);
    EXPECT_EQ(player.dir, 2);
    // A diagonal code neither moves nor turns.
    ProbePlayer();
    MoveHero(3, 1, 1, scene);
    EXPECT_EQ(player.y, 576);
    EXPECT_EQ(player.dir, 2);
}

TEST_F(FieldTest, BoundsEdgesAndTileCode) {
    player.x = 640;
    player.y = 32;
    ProbePlayer();
    EXPECT_EQ(player.blocked_up, 0);  // y 32: one more step up is allowed
    player.y = 16;
    ProbePlayer();
    EXPECT_EQ(player.blocked_up, 1);
    EXPECT_EQ(player.slide_up, 0);
    EXPECT_EQ(player.edge_up, 1);
    player.x = 2032;  // points past the right edge of the map block
    player.y = 640;
    ProbePlayer();
    EXPECT_EQ(player.blocked_right, 1);

    player.x = 640;  // body box 672..703 x 672..703: cell (21, 21)
    player.y = 640;
    player.tile_code = 0;
    ProbePlayer();
    EXPECT_EQ(player.tile_code, kFloor);
    ground_layer[21][21] = door_code;
    event_layer[21][21] = 130;
    ProbePlayer();
    EXPECT_EQ(player.tile_code, door_code);
    EXPECT_EQ(player.building, 130);
    player.tile_code = 7;
    player.x = 656;  // half on the door, half on floor: the previous value stays
    ProbePlayer();
    EXPECT_EQ(player.tile_code, 7);
}

TEST_F(FieldTest, CameraPlacementFollowAndClamps) {
    struct Entry {
        int x, y, cam_x, cam_y;
    } entries[] = {
        {992, 256, 672, 32}, {992, 1000, 672, 776}, {100, 1000, 32, 840}, {2000, 2000, 1312, 1472}, {0, 0, 32, 32},
    };
    for (const Entry& e : entries) {
        PlaceCameraOnEntry(e.x, e.y);
        EXPECT_EQ(camera_x, e.cam_x) << e.x << "," << e.y;
        EXPECT_EQ(camera_y, e.cam_y) << e.x << "," << e.y;
    }
    camera_x = 500;
    camera_y = 500;
    FollowCamera(1000, 500);  // x - 480 > camera: +16; y - 160 < camera: -16
    EXPECT_EQ(camera_x, 516);
    EXPECT_EQ(camera_y, 484);
    camera_x = 40;
    FollowCamera(100, 700);
    EXPECT_EQ(camera_x, 32);  // clamped at the left
    camera_x = 500;
    camera_y = 500;
    FollowCameraAfterContact(500, 500);  // two rounds of the wide window
    EXPECT_EQ(camera_x, 468);
    EXPECT_EQ(camera_y, 468);
    EXPECT_EQ(NextAnimPhase(0), 12);
    EXPECT_EQ(NextAnimPhase(12), 24);
    EXPECT_EQ(NextAnimPhase(24), 0);
    EXPECT_EQ(NextAnimPhase(5), 0);
}

TEST_F(FieldTest, PlaceActorsFromMarkers) {
    event_layer[10][12] = 3;  // wanderer, character 3
    event_layer[11][12] = 128 + 5;
    event_layer[20][30] = 16 + 7;  // chaser of type 7
    event_layer[21][30] = 128 + 2;
    event_layer[40][40] = 44;  // still, character 12, faces up
    event_layer[41][40] = 128 + 16;
    event_layer[32][9] = 64;   // start marker
    event_layer[3][3] = 64;    // outside the scanned area
    event_layer[50][50] = 15;  // a marker that places nothing
    event_layer[51][50] = 128 + 9;
    PlaceActors(0);
    EXPECT_EQ(last_marker_index, 4);  // five markers inside 4..59
    EXPECT_EQ((player.x), 992);
    EXPECT_EQ((player.y), 256);
    const FIELD_ACTOR& w = actor_table[5];
    EXPECT_TRUE(w.active);
    EXPECT_EQ(w.kind, kKindWanderer);
    EXPECT_EQ(w.x, 288);
    EXPECT_EQ(w.y, 352);
    EXPECT_EQ(w.sprite_base, 36 * 1 + 0);
    const FIELD_ACTOR& c = actor_table[2];
    EXPECT_EQ(c.kind, kKindChaser);
    EXPECT_EQ(c.monster_type, 7);
    EXPECT_EQ(c.sprite_base, 36 * 2 + 4);
    const FIELD_ACTOR& chest = actor_table[16];
    EXPECT_EQ(chest.kind, kKindStill);
    EXPECT_EQ(chest.facing, 0);
    EXPECT_EQ(chest.sprite_base, 144);
    EXPECT_FALSE(actor_table[9].active);
    EXPECT_EQ(spawn_table[5].x, 288);
    player.x = 1;
    PlaceActors(1);  // a re-entry keeps the hero where he is
    EXPECT_EQ(player.x, 1);
}

TEST_F(FieldTest, CombatOutcomes) {
    Map scene;
    player.map = 2;
    player.x = 640;
    player.y = 640;
    FIELD_ACTOR& a = actor_table[3];
    a.active = 1;
    a.kind = kKindChaser;
    a.monster_type = 4;
    a.x = 640;
    a.y = 624;  // head-on, half a cell above
    a.facing = 2;
    spawn_table[3] = a;
    spawn_table[3].x = 100;
    spawn_table[3].y = 200;
    last_marker_index = 3;
    SeedRandomWith(1);

    // A weak monster against a strong hero: it is hit until beaten.
    monster_table[4] = {100, 100, 0, 0, 30, 10};
    player.attack = 100;
    player.experience = 0;
    player.gold = 0;
    ResolveContact(scene, player.x, player.y, a.x, a.y, a.slot, a.facing, 3, 2);
    EXPECT_LT(monster_table[4].hp, 100);
    EXPECT_EQ(engaged_enemy_max_hp, 100);
    EXPECT_EQ(engaged_enemy_hp, monster_table[4].hp);
    for (int i = 0; i < 10 && monster_table[4].hp > 0; ++i) {
        a.x = 640;
        a.y = 624;
        ResolveContact(scene, player.x, player.y, a.x, a.y, a.slot, a.facing, 3, 2);
    }
    EXPECT_EQ(monster_table[4].hp, 0);
    EXPECT_FALSE(a.active);
    EXPECT_EQ(player.experience, 30);
    EXPECT_GE(player.gold, 10);
    EXPECT_LT(player.gold, 20);
    EXPECT_EQ(player.level, 2);  // 30 experience: level index 2
    std::string sounds = Sounds();
    EXPECT_NE(sounds.find("se 9\n"), std::string::npos);
    EXPECT_NE(sounds.find("se 14\nse 13\nse 13\n"), std::string::npos) << sounds;

    // A draw: nothing to either side's rolls.
    monster_table[4] = {30, 30, 0, 0, 0, 0};
    player.attack = 0;
    player.defence = 0;
    a.active = 1;
    a.x = 640;
    a.y = 624;
    int hp = player.hp;
    ResolveContact(scene, player.x, player.y, a.x, a.y, a.slot, a.facing, 3, 2);
    EXPECT_EQ(monster_table[4].hp, 30);
    EXPECT_EQ(player.hp, hp);
    EXPECT_NE(Sounds().find("se 11\n"), std::string::npos);

    // A strong monster against a hero with the poison ring: every loss hurts.
    monster_table[4] = {30, 30, 400, 0, 0, 0};
    player.ring = 1;
    player.hp = 500;
    player.max_hp = 500;
    player.x = 640;
    player.y = 640;
    a.x = 640;
    a.y = 624;
    ResolveContact(scene, player.x, player.y, a.x, a.y, a.slot, a.facing, 3, 2);
    EXPECT_LT(player.hp, 500);
    EXPECT_EQ(player.y, 672);  // knocked back down: the monster faces down
    EXPECT_NE(Sounds().find("se 10\n"), std::string::npos);
}

TEST_F(FieldTest, GoldFromAWonFightFillsThePurseWithoutWrapping) {
    Map scene;
    FIELD_ACTOR& a = actor_table[2];
    a.active = 1;
    a.kind = kKindChaser;
    a.monster_type = 8;
    a.x = 640;
    a.y = 624;
    last_marker_index = 2;
    monster_table[8] = {1, 1, 0, 0, 0, 100};  // beaten at the first blow, pays 100 to 199
    player.attack = 100;
    player.gold = kMaxGold - 50;
    SeedRandomWith(5);
    ResolveContact(scene, player.x, player.y, a.x, a.y, a.slot, a.facing, 2, 2);
    EXPECT_FALSE(a.active);
    EXPECT_EQ(player.gold, kMaxGold);
}

TEST_F(FieldTest, DefeatCarriesTheHeroToTownWithHalfHisGold) {
    Map scene;
    FIELD_ACTOR& a = actor_table[0];
    a.active = 1;
    a.kind = kKindChaser;
    a.monster_type = 0;
    a.x = 640;
    a.y = 624;
    a.facing = 1;
    monster_table[0] = {30, 30, 800, 0, 0, 0};
    player.ring = 1;  // every losing exchange hurts
    player.hp = 1;
    player.gold = 1001;
    SeedRandomWith(3);
    ResolveContact(scene, player.x, player.y, a.x, a.y, a.slot, a.facing, 0, 2);
    EXPECT_EQ(player.map, 1);
    EXPECT_EQ(player.hp, 1);
    EXPECT_EQ(player.gold, 500);
    // At the town's arrival point (992, 160), then knocked back at most one step.
    EXPECT_LE(std::abs(player.x - 992) + std::abs(player.y - 160), 32);
    std::string sounds = Sounds();
    EXPECT_NE(sounds.find("se 10\nse 21\n"), std::string::npos) << sounds;
    EXPECT_EQ(engaged_enemy_max_hp, 0);  // the town is peaceful
}

TEST_F(FieldTest, KnockBackNeverEntersAWall) {
    Map scene;
    // Walls all round the hero's cell except where he stands.
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y) ground_layer[x][y] = kWall;
    ground_layer[21][21] = kFloor;
    FIELD_ACTOR& a = actor_table[1];
    a.active = 1;
    a.kind = kKindChaser;
    a.monster_type = 2;
    a.x = 640;
    a.y = 624;
    a.facing = 3;
    monster_table[2] = {30, 30, 400, 0, 0, 0};
    player.hp = 10000;
    player.max_hp = 10000;
    player.ring = 1;
    for (int seed = 1; seed < 30; ++seed) {
        SeedRandomWith(seed);
        player.x = 640;
        player.y = 640;
        ResolveContact(scene, player.x, player.y, a.x, a.y, a.slot, a.facing, 1, 2);
        EXPECT_EQ(player.x, 640) << "seed " << seed;
        EXPECT_EQ(player.y, 640) << "seed " << seed;
    }
}

TEST_F(FieldTest, RespawnOnlyOffScreenAndWhenTheTypeIsBeaten) {
    camera_x = 500;
    camera_y = 500;
    last_marker_index = 1;
    FIELD_ACTOR& near = actor_table[0];
    FIELD_ACTOR& far = actor_table[1];
    near = far = FIELD_ACTOR{};
    near.monster_type = 5;
    far.monster_type = 6;
    near.x = 700;
    near.y = 700;  // on screen
    far.x = 1300;
    far.y = 700;  // beyond camera + 704
    monster_table[5].hp = 0;
    monster_table[6].hp = 0;
    RespawnMonsters();
    EXPECT_FALSE(near.active);
    EXPECT_EQ(monster_table[5].hp, 0);
    EXPECT_TRUE(far.active);
    EXPECT_EQ(monster_table[6].hp, monster_templates[6].max_hp);
    // On a peaceful map nothing comes back.
    player.map = 1;
    near.x = 2000;
    RespawnMonsters();
    EXPECT_FALSE(near.active);
}

TEST_F(FieldTest, RegenerationWaitsForNoLiveMonsterNearTheScreen) {
    camera_x = 500;
    camera_y = 500;
    last_marker_index = 0;
    FIELD_ACTOR& m = actor_table[0];
    m.active = 1;
    m.monster_type = 1;
    m.x = 600;
    m.y = 600;
    player.hp = 5;
    player.max_hp = 20;
    player.ring = 4;
    RegenHp(0, 0);
    EXPECT_EQ(player.hp, 6);  // only the healing ring
    m.x = 1300;
    RegenHp(0, 1);
    EXPECT_EQ(player.hp, 7);
    player.hp = 20;
    RegenHp(0, 0);
    EXPECT_EQ(player.hp, 20);
}

TEST_F(FieldTest, SeveralLevelsAtOnce) {
    player.level = 0;
    player.max_hp = 20;
    player.hp = 3;
    player.experience = exp_table[4];
    SeedRandomWith(11);
    CheckLevelUp();
    EXPECT_EQ(player.level, 4);
    EXPECT_GE(player.max_hp, 20 + 4 * 5);
    EXPECT_LE(player.max_hp, 20 + 4 * 10);
    EXPECT_EQ(player.hp, player.max_hp);
    EXPECT_EQ(Sounds(), "se 13\nse 13\nse 13\nse 13\n");
    CheckLevelUp();  // nothing more to gain
    EXPECT_EQ(player.level, 4);
}

TEST_F(FieldTest, ExitsAndArrivals) {
    for (int i = 0; i < kMapExitCount; ++i) {
        const MapExit& e = kMapExits[i];
        for (int c = 0; c < e.cell_count; ++c) EXPECT_EQ(ExitAt(e.from_map, e.cells[c][0], e.cells[c][1]), &e);
        // Arriving never stands on an exit of the new map.
        EXPECT_EQ(ExitAt(e.to_map, e.arrival_x / 32 + 1, e.arrival_y / 32 + 1), nullptr) << "exit " << i;
    }
    EXPECT_EQ(ExitAt(1, 30, 2), nullptr);
    EXPECT_EQ(ExitAt(2, 31, 2), nullptr);  // map 1's cells mean nothing on map 2
}

TEST_F(FieldTest, ChestGivesItsItemOnce) {
    Map scene;
    item_table[9].owned = 0;
    event_flags[24] = 0;
    player.map = 2;
    FIELD_ACTOR& chest = actor_table[16];
    chest.active = 1;
    chest.sprite_base = 144;
    chest.slot = 16;
    chest.x = 640;
    chest.y = 608;
    player.x = 640;
    player.y = 640;
    player.dir = 4;  // facing right: the chest is above
    ExamineAhead(scene);
    EXPECT_FALSE(item_table[9].owned);
    player.dir = 2;
    ExamineAhead(scene);
    EXPECT_TRUE(item_table[9].owned);
    EXPECT_FALSE(chest.active);
    EXPECT_EQ(field_pause_frames, 65);
    EXPECT_TRUE(scene.notice->active);
    EXPECT_EQ(scene.notice->resume_bgm, 3);
    EXPECT_EQ(Sounds(), "bgm 0\nse 15\n");
    chest.active = 1;
    ExamineAhead(scene);  // owned: nothing again
    EXPECT_EQ(Sounds(), "");
    ApplyTreasureRemovals();
    EXPECT_FALSE(chest.active);
    // Sold at the exchange: gone as well, and the bell's chest on map 5 likewise.
    item_table[9].owned = 0;
    event_flags[24] = 1;
    chest.active = 1;
    ApplyTreasureRemovals();
    EXPECT_FALSE(chest.active);
    event_flags[24] = 0;
    field_pause_frames = 0;
}

TEST_F(FieldTest, AfterAChestTheMapsOwnMusicComesBack) {
    struct Case {
        int map, item_row, bgm;
    } cases[] = {
        {2, 9, 3},   // the grassland's statuette: the open-country music
        {5, 10, 7},  // the temple's golden bell: the temple's music
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        Map scene;
        item_table[c.item_row].owned = 0;
        player.map = c.map;
        FIELD_ACTOR& chest = actor_table[16];
        chest = FIELD_ACTOR{};
        chest.active = 1;
        chest.sprite_base = 144;
        chest.slot = 16;
        chest.x = 640;
        chest.y = 608;
        player.x = 640;
        player.y = 640;
        player.dir = 2;
        ExamineAhead(scene);
        EXPECT_TRUE(item_table[c.item_row].owned);
        EXPECT_EQ(scene.notice->resume_bgm, c.bgm);
        // The notice runs out (80 ticks) and starts that music.
        Sounds();
        for (int i = 0; i < 100 && scene.notice->active; ++i) scene.TickNotice();
        EXPECT_EQ(Sounds(), "bgm " + std::to_string(c.bgm) + "\n");
        item_table[c.item_row].owned = 0;
        field_pause_frames = 0;
    }
}

namespace {

// The chest as the hostile maps place it: row 16, still, an examinable
// character, and type 0 left in its row from nothing having set it.
FIELD_ACTOR& PlaceChest(int x, int y) {
    FIELD_ACTOR& chest = actor_table[16];
    chest = FIELD_ACTOR{};
    chest.active = 1;
    chest.kind = kKindStill;
    chest.sprite_base = SpriteBaseFor(12);
    chest.facing = 0;
    chest.slot = 16;
    chest.monster_type = 0;
    chest.x = x;
    chest.y = y;
    return chest;
}

}  // namespace

TEST_F(FieldTest, TouchingAChestIsNoFight) {
    for (int map : {2, 5}) {
        for (int dir : {1, 2, 4}) {  // standing still, walking into it head-on, brushing past
            for (int seed = 1; seed <= 20; ++seed) {
                SCOPED_TRACE(testing::Message() << "map " << map << " dir " << dir << " seed " << seed);
                Map scene;
                player.map = map;
                player.x = 640;
                player.y = 640;
                player.dir = dir == 1 ? 2 : dir;
                player.hp = 50;
                player.max_hp = 50;
                player.gold = 100;
                player.experience = 0;
                player.attack = 200;  // strong enough to "beat" it at once...
                player.defence = 0;   // ...and weak enough to be hurt by it
                player.ring = 1;
                monster_table[0] = {15, 15, 300, 0, 5, 5};
                engaged_enemy_max_hp = engaged_enemy_hp = -7;
                FIELD_ACTOR& chest = PlaceChest(dir == 4 ? 656 : 640, 624);
                last_marker_index = 16;
                SeedRandomWith(seed);
                Sounds();
                ResolveContact(scene, player.x, player.y, chest.x, chest.y, chest.slot, chest.facing, 16, dir);
                EXPECT_EQ(player.hp, 50);
                EXPECT_EQ(player.x, 640);
                EXPECT_EQ(player.y, 640);
                EXPECT_EQ(player.gold, 100);
                EXPECT_EQ(player.experience, 0);
                EXPECT_TRUE(chest.active);
                EXPECT_EQ(chest.x, dir == 4 ? 656 : 640);
                EXPECT_EQ(chest.y, 624);
                EXPECT_EQ(monster_table[0].hp, 15);
                EXPECT_EQ(engaged_enemy_max_hp, -7);  // no monster was engaged
                EXPECT_EQ(Sounds(), "");
            }
        }
    }
    engaged_enemy_max_hp = engaged_enemy_hp = 0;
}

TEST_F(FieldTest, AChestStopsTheHeroLikeAWallAndCanStillBeOpened) {
    Map scene;
    item_table[9].owned = 0;
    event_flags[24] = 0;
    player.map = 2;
    PlaceChest(640, 608);  // its body: x 672..703, y 640..671
    const struct {
        const char* what;
        int x, y, dir, to_x, to_y;
    } cases[] = {
        {"walking up into it from below", 640, 640, kDirUp, 640, 640},
        {"walking down onto it from above", 640, 576, kDirDown, 640, 576},
        {"walking left into it", 672, 608, kDirLeft, 672, 608},
        {"half a cell aside: slides round it", 656, 640, kDirUp, 672, 640},
        {"beside it the way is free", 608, 640, kDirUp, 608, 624},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.x = c.x;
        player.y = c.y;
        ProbePlayer();
        MoveHero(c.dir, 1, 1, scene);
        EXPECT_EQ(player.x, c.to_x);
        EXPECT_EQ(player.y, c.to_y);
    }
    // Stopped below it and facing it, the hero opens it.
    player.x = 640;
    player.y = 640;
    player.dir = 2;
    ProbePlayer();
    EXPECT_EQ(player.blocked_up, 1);
    ExamineAhead(scene);
    EXPECT_TRUE(item_table[9].owned);
    // Taken, it no longer stands in the way.
    ProbePlayer();
    EXPECT_EQ(player.blocked_up, 0);
    item_table[9].owned = 0;
    field_pause_frames = 0;
}

TEST_F(FieldTest, RespawnAndRestTakeNoNoticeOfTheChest) {
    // The chest row lies within the marker count; type 0 is beaten and the
    // chest, taken, is inactive and far off screen.
    camera_x = 500;
    camera_y = 500;
    last_marker_index = 16;
    for (int row = 0; row < 16; ++row) actor_table[row].monster_type = 1;  // alive: nothing to bring back
    FIELD_ACTOR& chest = PlaceChest(1800, 1800);
    chest.active = 0;
    monster_table[0].hp = 0;
    RespawnMonsters();
    EXPECT_FALSE(chest.active);
    EXPECT_EQ(monster_table[0].hp, 0);
    // A chest on screen with type 0 alive does not keep a still hero from resting.
    PlaceChest(640, 608);
    monster_table[0].hp = 15;
    player.hp = 5;
    player.max_hp = 20;
    player.ring = 0;
    RegenHp(0, 0);
    EXPECT_EQ(player.hp, 6);
}

TEST_F(FieldTest, KnockBackNeverLandsOnAnExit) {
    // At every arrival on a hostile map, a monster's blows never throw the
    // hero onto an exit of that map, whatever the draw; they do move him
    // where nothing stops him.
    Map scene;
    for (int i = 0; i < kMapExitCount; ++i) {
        const MapExit& e = kMapExits[i];
        if (map_info[e.to_map].hostile != 1) continue;
        SCOPED_TRACE(testing::Message() << "arrival on map " << e.to_map << " from map " << e.from_map);
        int moved = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            player.map = e.to_map;
            player.x = e.arrival_x;
            player.y = e.arrival_y;
            player.dir = e.facing;
            player.hp = 10000;
            player.max_hp = 10000;
            player.ring = 1;  // every losing exchange hurts: always a knock-back
            player.defence = 0;
            FIELD_ACTOR& a = actor_table[1];
            a = FIELD_ACTOR{};
            a.active = 1;
            a.kind = kKindChaser;
            a.monster_type = 2;
            a.x = player.x - 16;
            a.y = player.y;
            a.facing = seed % 4;
            monster_table[2] = {30, 30, 400, 0, 0, 0};
            ProbePlayer();
            SeedRandomWith(seed);
            ResolveContact(scene, player.x, player.y, a.x, a.y, a.slot, a.facing, 1, 2);
            EXPECT_EQ(ExitAt(player.map, player.x / 32 + 1, player.y / 32 + 1), nullptr)
                << "seed " << seed << ": at " << player.x << ", " << player.y;
            if (player.x != e.arrival_x || player.y != e.arrival_y) ++moved;
        }
        EXPECT_GT(moved, 0);
    }
}

TEST(MesWindowLayout, FittedHeights) {
    EnsureHeadlessPlatform();
    d_img.Resize(640, 480);
    struct Case {
        int lines, height;
    } cases[] = {{0, 56}, {1, 56}, {2, 80}, {3, 108}, {4, 132}, {5, 160}, {10, 288}};
    for (const Case& c : cases) {
        MesWindow w;
        for (int i = 0; i < c.lines; ++i) w.lines[i] = "line";
        w.SetLayout(32, 32, 576, 320, 1);
        EXPECT_EQ(w.height, c.height) << c.lines;
        EXPECT_EQ(w.width, 576);
    }
    MesWindow gap;
    gap.lines[0] = "a";
    gap.lines[4] = "b";  // empty lines between used ones count
    gap.SetLayout(32, 32, 576, 320, 1);
    EXPECT_EQ(gap.height, 160);
    MesWindow fixed;
    fixed.SetLayout(32, 32, 576, 86, 0);
    EXPECT_EQ(fixed.height, 80);
    MesWindow hidden;
    hidden.shown = false;
    hidden.SetLayout(40, 50, 576, 320, 1);
    EXPECT_EQ(hidden.text_x, 40);
    EXPECT_EQ(hidden.width, 0);
}
