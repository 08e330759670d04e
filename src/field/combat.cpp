/*
 * Resolves one hero–actor contact. On a peaceful map the contact becomes a conversation. On a
 * hostile map both sides roll, and the scaled difference chooses the outcome: the hero is hurt,
 * both are pushed apart, or the monster is hurt or beaten. Every move made by a knock-back or push
 * is undone when the new spot is blocked. The camera, the engaged-enemy display and the field
 * drawing are then brought up to date.
 */
#include "field/combat.h"

#include <cstdlib>

#include "data/direction.h"
#include "data/game_state.h"
#include "field/actors.h"
#include "field/field_effects.h"
#include "field/field_view.h"
#include "field/map_info.h"
#include "field/map_scene.h"
#include "field/movement.h"
#include "field/travel.h"
#include "field/walking.h"
#include "shell/clock.h"
#include "sound/sound.h"

namespace {

// A knock-back that would land the hero on an exit of this map would throw
// him off the map he was fighting on; like a wall, it leaves him where he was.
bool OnExitCell(int x, int y) { return ExitAt(player.map, ExitCellX(x), ExitCellY(y)) != nullptr; }

// Facing down always knocks the hero 32 pixels down. Any other facing picks one of four directions
// from Random(4), and an edge flag of 1 cancels that move.
void KnockHeroBack(int facing) {
    int x = player.x, y = player.y;
    if (facing == kFacingDown) {
        if (player.edge_down != 1) player.y += 32;
    } else {
        switch (Random(4)) {
            case 0:
                if (player.edge_right != 1) player.x += 32;
                break;
            case 1:
                if (player.edge_left != 1) player.x -= 32;
                break;
            case 2:
                if (player.edge_down != 1) player.y += 32;
                break;
            default:
                if (player.edge_up != 1) player.y -= 32;
                break;
        }
    }
    // The position saved above is restored, so a knock-back never leaves the hero inside a wall or
    // on a map exit.
    if (PlayerBlockedHere() == 1 || OnExitCell(player.x, player.y)) {
        player.x = x;
        player.y = y;
    }
}

void PushActor(int row, int dir) {
    FIELD_ACTOR& a = actor_table[row];
    switch (dir) {
        case kDirUp:
            if (!a.blocked_up) a.y -= 32;
            break;
        case kDirRight:
            if (!a.blocked_right) a.x += 32;
            break;
        case kDirDown:
            if (!a.blocked_down) a.y += 32;
            break;
        case kDirLeft:
            if (!a.blocked_left) a.x -= 32;
            break;
        default: break;
    }
}

// Called only before a head-on blow, so each side's blocked flags are refreshed first.
void ProbeAll() {
    ProbePlayer();
    for (int row = 0; row < kSpawnRows; ++row) ProbeActor(row);
}

// Keeps the quartered values of a weak hit at 2 or more; a defence of 6 gives 6 / 4 = 1, raised to
// 2.
int AtLeastTwo(int v) { return v < 2 ? 2 : v; }

}  // namespace

void ResolveContact(Map& scene, int px, int py, int ex, int ey, int slot, int facing, int row, int dir) {
    // A contact counts only when the two are within 16 pixels on both axes.
    if (std::abs(ex - px) > 16 || std::abs(ey - py) > 16) return;
    const bool hostile = MapInfoFor(player.map).hostile == 1;
    FIELD_ACTOR& actor = actor_table[row];
    // Touching a chest on a hostile map is touching a wall: no blow, no
    // knock-back, no reward.
    if (hostile && !IsMonster(actor)) return;
    MONSTER_STATS& m = MonsterOf(actor);
    if (!hostile) {
        TalkToTownsperson(scene, slot);
    } else {
        int d;
        // Head-on contact on a shared row or column: the first blow halves the hero's defence and
        // starts a 30-frame cooldown. Later blows use full defence, and a diagonal contact
        // quadruples it.
        if (px == ex || py == ey) {
            ProbeAll();
            if (defence_cooldown == 0) {
                d = player.defence / 2;
                defence_cooldown = 30;
            } else {
                d = player.defence;
            }
        } else {
            d = 4 * player.defence;
        }
        // Ring 2 overrides all of these with double defence.
        if (player.ring == 2) d = 2 * player.defence;
        int a = player.attack;
        if (dir == kDirNone) {
            d = AtLeastTwo(player.defence / 4);
            a = AtLeastTwo(player.attack / 4);
        }
        // With m.attack 10 and d 8, the roll is Random(6) + 6, never below 0.
        int monster_roll = Random(m.attack / 2 + 1) + m.attack - d / 2;
        if (monster_roll < 0) monster_roll = 0;
        int hero_roll = Random(a / 2 + 1) + a - m.defence / 2;
        if (hero_roll < 0) hero_roll = 0;
        // Integer division truncates toward zero, so roll differences from -3 to 3 give a draw.
        // Hero 20 against monster 9 gives n = 2.
        int n = (hero_roll - monster_roll) / 4;
        if (n < 0) {
            field_effects::NoteHeroHit();
            if (field_effects::BlowSounds(row, kSeHurt)) PlaySe(kSeHurt);
            // Ring 1 costs -n every time; without it the hero is hurt only when Random(10) returns
            // 0, and then by twice as much.
            if (player.ring == 1) {
                player.hp -= -n;
            } else if (Random(10) == 0) {
                player.hp -= 2 * -n;
            }
            if (player.hp < 0) player.hp = 0;
            // Defeat halves gold, leaves 1 hp and sends the hero to town; the knock-back still
            // follows.
            if (player.hp == 0) {
                PlaySe(kSeHeroBeaten);
                player.gold = player.gold / 2;
                player.hp = 1;
                ReturnToTownAfterDefeat(scene);
            }
            KnockHeroBack(facing);
        } else if (n == 0) {
            // Positions are saved so that the push and the knock-back can each be undone
            // separately.
            int hx = player.x, hy = player.y, ax = actor.x, ay = actor.y;
            if (field_effects::BlowSounds(row, kSeDraw)) PlaySe(kSeDraw);
            PushActor(row, player.dir);
            KnockHeroBack(facing);
            if (PlayerBlockedHere() == 1) {
                player.x = hx;
                player.y = hy;
            }
            if (ActorBlockedHere(row) == 1) {
                actor.x = ax;
                actor.y = ay;
            }
        } else {
            m.hp -= n;
            if (m.hp < 0) m.hp = 0;
            if (m.hp == 0) {
                field_effects::NoteMonsterFell(actor.x, actor.y);
                PlaySe(kSeMonsterBeaten);
                // Only rows below kSpawnRows are moved back to their spawn point.
                actor.active = 0;
                if (row < kSpawnRows) {
                    actor.x = spawn_table[row].x;
                    actor.y = spawn_table[row].y;
                }
                // Reward: m.gold plus Random(m.gold).
                AddGold(Random(m.gold) + m.gold);
                player.experience = SaturatingAdd(player.experience, m.experience);
                const int32_t level = player.level;
                CheckLevelUp();
                if (player.level != level) field_effects::NoteLevelUp();
            } else {
                field_effects::NoteActorHit(row);
                if (field_effects::BlowSounds(row, kSeHit)) PlaySe(kSeHit);
            }
            int ax = actor.x, ay = actor.y;
            PushActor(row, player.dir);
            if (ActorBlockedHere(row) == 1) {
                actor.x = ax;
                actor.y = ay;
            }
        }
    }
    FollowCameraAfterContact(player.x, player.y);
    // A defeat has carried the hero to the (peaceful) town by now.
    if (MapInfoFor(player.map).hostile == 1) {
        engaged_enemy_max_hp = m.max_hp;
        engaged_enemy_hp = m.hp;
    } else {
        engaged_enemy_max_hp = 0;
        engaged_enemy_hp = 0;
    }
    DrawField(scene, camera_x, camera_y, false);
}
