#include "field/map_scene.h"

#include "data/catalogue.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/combat.h"
#include "field/field_view.h"
#include "field/map_data.h"
#include "field/movement.h"
#include "field/travel.h"
#include "input/input.h"
#include "scenes/title.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "sound/sound.h"

int32_t input_dir = 0;
int32_t field_pause_frames = 0;
int32_t defence_cooldown = 0;

SceneBase* (*create_menu_scene[5])() = {nullptr, nullptr, nullptr, nullptr, nullptr};
SceneBase* (*create_building_scene)() = nullptr;

namespace {
constexpr int kSlowRing = 3;
constexpr int kLoadEntry = 4;

int32_t CountDown(int32_t v) { return v > 0 ? v - 1 : 0; }
}  // namespace

Map::Map() : message(&message_window_), menu_window(&menu_window_), second_notice(&second_notice_window_) {
    class_name = "Map";
    source_rect = {};
    dest_rect = {};
    LoadPictureOrThrow(tile_sheet, "Tile001");
    ImageList1.Clear();
    ImageList1.AddFrom(ImageList_char001);
    view_bitmap.Resize(704, 544);
}

Map::~Map() = default;

void Map::Run() { RunLoop(*this, ExitKind::ConditionalFade); }

void Map::Enter() {
    message->shown = false;
    menu_window->visible = false;
    second_notice->active = false;
    EnterMap(*this, player.map, player.x, player.y, player.dir, 0);
}

void Map::Step() {
    ApplyTreasureRemovals();
    ProbePlayer();
    for (int row = 0; row < kSpawnRows; ++row) ProbeActor(row);
    input_dir = ReadDirection();
    if (!menu_window->visible && field_pause_frames <= 0) MoveHero(input_dir, regen_phase, ring_phase, *this);
    FollowCamera(player.x, player.y);
    if (!menu_window->visible && !second_notice->active && enemy_freeze_frames <= 0 && field_pause_frames <= 0) {
        MoveActors(move_phase, regen_phase);
    }
    message->shown = false;
    DrawField(*this, camera_x, camera_y, false);
    for (int row = 0; row < kActorRows; ++row) {
        const FIELD_ACTOR& a = actor_table[row];
        if (a.active) ResolveContact(*this, player.x, player.y, a.x, a.y, a.slot, a.facing, row, input_dir);
    }
    if (player.tile_code == door_code) {
        // The building scene is requested once the town's buildings exist.
        if (create_building_scene) RequestScene(create_building_scene());
    }
    TakeMapExit(*this);
    RespawnMonsters();
    if (!menu_window->visible) {
        player.anim_phase = NextAnimPhase(player.anim_phase);
        for (FIELD_ACTOR& a : actor_table) {
            if (a.active) a.anim_phase = NextAnimPhase(a.anim_phase);
        }
    }
    AdvanceCounters();
    if (message->shown) {
        message->SetLayout(32, 32, 576, 320, 1);
        message->Draw();
        PlaySe(kSeTalk);
        Present();
        WaitButton(kButtonDecide);
        talk_cooldown = 8;
    }
    if (ReadButton() == kButtonMenu && !menu_window->visible) {
        PlaySe(kSeMenu);
        menu_window->SetLayout(32, 32, 128, 160);
        menu_window->visible = true;
    }
    if (menu_window->visible) {
        menu_window->Update();
        Present();
    }
    TickNotice();
    Present();
    if (ReadButton() == kButtonDecide && menu_window->visible) {
        ChooseMenuEntry();
        WaitRelease(kButtonDecide);
    }
    if (ReadButton() == kButtonF1) WaitRelease(kButtonF1);
    if (ReadButton() == kButtonF5) {
        ApplyScreenSizeMode(0);
        WaitRelease(kButtonF5);
    }
    if (ReadButton() == kButtonTitle) {
        fade_on_scene_exit = 0;
        RequestScene(new Title());
    }
}

void Map::ChooseMenuEntry() {
    PlaySe(kSeDecide);
    SceneBase* (*create)() = create_menu_scene[menu_window->cursor];
    if (!create) return;  // that screen does not exist yet
    fade_on_scene_exit = 0;
    if (menu_window->cursor == kLoadEntry) load_from_title = 0;
    RequestScene(create());
}

void Map::AdvanceCounters() {
    if (player.ring == kSlowRing) {
        move_phase = move_phase < 4 ? move_phase + 1 : 0;
    } else {
        move_phase = move_phase == 0 ? 1 : 0;
    }
    ring_phase = ring_phase < 8 ? ring_phase + 1 : 0;
    regen_phase = regen_phase < 16 ? regen_phase + 1 : 0;
    talk_cooldown = CountDown(talk_cooldown);
    enemy_freeze_frames = CountDown(enemy_freeze_frames);
    field_pause_frames = CountDown(field_pause_frames);
    defence_cooldown = CountDown(defence_cooldown);
}
