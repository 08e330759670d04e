/*
 * Runs the field as a scene. Each Step probes the hero and the actors against the ground and reads
 * the held direction. It moves the hero, then the actors, unless the menu or a pause holds them;
 * draws the field and resolves each active actor's contact; and takes doors and exits. It then
 * advances the frame counters, shows any message raised during the frame, and opens or runs the
 * field menu before presenting. The three globals outlive any one Map. Choosing a menu entry hands
 * control to another registered scene through RequestScene.
 */
#include "field/map_scene.h"

#include "data/catalogue.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/combat.h"
#include "field/field_effects.h"
#include "field/field_view.h"
#include "field/map_data.h"
#include "field/movement.h"
#include "field/travel.h"
#include "gfx/status_bar.h"
#include "input/input.h"
#include "scenes/scene_factory.h"
#include "scenes/title.h"
#include "settings/settings.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "sound/sound.h"

// Set from ReadDirection at every step and handed to each actor's contact test as well as to the
// hero's move.
int32_t input_dir = 0;
// While above zero neither the hero nor the actors move; AdvanceCounters takes one off per step,
// down to 0.
int32_t field_pause_frames = 0;
// Only counted down here, one per step, to a floor of 0.
int32_t defence_cooldown = 0;

void RegisterFieldScenes() {
    RegisterScene(SceneId::Map, [] { return static_cast<SceneBase*>(new Map()); });
    // The field's monsters are what this hook resets for a new play.
    reset_field_for_play = ResetMonsters;
}

namespace {
// The ring with which move_phase runs a five-value cycle (0 to 4) instead of alternating 0 and 1.
constexpr int kSlowRing = 3;
// Index of Load in kMenuScenes; choosing it also clears load_from_title.
constexpr int kLoadEntry = 4;
// The screens of the field menu's entries, in its order: Equip, Item, Status, Save, Load.
constexpr SceneId kMenuScenes[kMenuEntries] = {SceneId::Equipment, SceneId::Item, SceneId::Status, SceneId::GSaveFile,
                                               SceneId::GLoadFile};

// One step off a frame counter, held at 0: 3 becomes 2, 0 stays 0, and a negative value also
// becomes 0.
int32_t CountDown(int32_t v) { return v > 0 ? v - 1 : 0; }
}  // namespace

// The public pointers refer to the scene's own member windows, so they stay valid exactly as long
// as the Map does.
Map::Map() : message(&message_window_), menu_window(&menu_window_), second_notice(&second_notice_window_) {
    class_name = "Map";
    system_keys = {true, true, CaptureKey::WaitRelease};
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
    // Re-enters the map and position stored in player, with reentry 0, where exits and defeat pass
    // 1.
    EnterMap(*this, player.map, player.x, player.y, player.dir, 0);
}

void Map::LanguageChanged(Bitmap& shown) {
    // Every frame draws the field whole, ending with the frame and the status
    // bar; those are drawn again here unless the enhanced gauges draw their own.
    if (!settings::EnhancedPart(settings::Setting::EnhancedGauges)) DrawScreenFrame(shown);
}

void Map::Step() {
    // Run every step, so a chest whose treasure is gone stays off the map for as long as the story
    // says so.
    ApplyTreasureRemovals();
    // Probes come before any move, so the blocked and slide flags describe the position the walk
    // starts from.
    ProbePlayer();
    for (int row = 0; row < kSpawnRows; ++row) ProbeActor(row);
    input_dir = ReadDirection();
    // The notice does not stop the hero, only the open menu or a pause.
    if (!menu_window->visible && field_pause_frames <= 0) {
        MoveHero(input_dir, regen_phase, ring_phase, *this);
        field_effects::KnockOnShutDoor(input_dir);
    }
    FollowCamera(player.x, player.y);
    // Actors stop for more than the hero does: also while the notice is active and while
    // enemy_freeze_frames is above zero.
    if (!menu_window->visible && !second_notice->active && enemy_freeze_frames <= 0 && field_pause_frames <= 0) {
        MoveActors(move_phase, regen_phase);
    }
    // Cleared before drawing and contacts, so it is true below only if something this frame raised
    // a message.
    message->shown = false;
    DrawField(*this, camera_x, camera_y, false);
    for (int row = 0; row < kActorRows; ++row) {
        const FIELD_ACTOR& a = actor_table[row];
        if (a.active) ResolveContact(*this, player.x, player.y, a.x, a.y, a.slot, a.facing, row, input_dir);
    }
    // tile_code changes only when all four body corners stand on one ground value, so the hero
    // must be wholly on door ground.
    if (player.tile_code == door_code) {
        RequestScene(SceneId::Home);
    }
    // May fade out and enter another map in the middle of this step; the steps below then run on
    // the new map.
    TakeMapExit(*this);
    RespawnMonsters();
    field_effects::FollowPlaceMusic();
    // Walking animations freeze while the menu is open.
    if (!menu_window->visible) {
        player.anim_phase = NextAnimPhase(player.anim_phase);
        for (FIELD_ACTOR& a : actor_table) {
            if (a.active) a.anim_phase = NextAnimPhase(a.anim_phase);
        }
    }
    AdvanceCounters();
    if (message->shown) {
        // Fit 1 shrinks the box to the lines actually in use.
        message->SetLayout(32, 32, 576, 320, 1);
        message->Draw();
        PlaySe(kSeTalk);
        // The message stays on screen while the game waits for decide; when
        // decide is already held there is no wait, and the frame's one
        // picture is presented at the end of the step.
        if (ReadButton() != kButtonDecide) Present();
        WaitButtonOrTitle(*this, kButtonDecide);
        // Eight steps of cooldown, counted down by AdvanceCounters.
        talk_cooldown = 8;
    }
    // The menu button only opens the menu; it does nothing while the menu is already up.
    if (ReadButton() == kButtonMenu && !menu_window->visible) {
        PlaySe(kSeMenu);
        menu_window->SetLayout(32, 32, 128, 160);
        menu_window->visible = true;
    }
    if (menu_window->visible) menu_window->Update();
    TickNotice();
    Present();
    // Read after Present; WaitRelease keeps the same held press from choosing again on the next
    // step.
    if (ReadButton() == kButtonDecide && menu_window->visible) {
        ChooseMenuEntry();
        WaitRelease(kButtonDecide);
    }
}

// An out-of-range cursor or a scene the factory does not know leaves the field as it is, with only
// the decide sound played.
void Map::ChooseMenuEntry() {
    PlaySe(kSeDecide);
    const int entry = menu_window->cursor;
    if (entry < 0 || entry >= kMenuEntries || !SceneRegistered(kMenuScenes[entry])) return;
    fade_on_scene_exit = 0;
    if (entry == kLoadEntry) load_from_title = 0;
    RequestScene(kMenuScenes[entry]);
}

// With the slow ring move_phase goes 0,1,2,3,4,0; otherwise 0,1,0,1. ring_phase goes through 9
// values (0 to 8) and regen_phase through 17 (0 to 16), wrapping to 0.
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
