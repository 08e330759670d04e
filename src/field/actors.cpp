/*
 * Builds and runs the field's actors. PlaceActors reads the map's event layer into actor_table and
 * copies the first kSpawnRows rows into spawn_table. MoveActors then steps wanderers and chasers,
 * honouring each actor's blocked and slide fields. Monster statistics live per type in
 * monster_table, a working copy of monster_templates that ResetMonsters restores, so actors of one
 * type share one hit-point row. RespawnMonsters revives defeated monsters out of view, RegenHp
 * heals the hero and CheckLevelUp turns experience into levels.
 */
#include "field/actors.h"

#include <algorithm>

#include "data/direction.h"
#include "data/game_state.h"
#include "field/field_view.h"
#include "field/map_data.h"
#include "field/map_info.h"
#include "shell/clock.h"
#include "sound/sound.h"

FIELD_ACTOR actor_table[kActorRows];
FIELD_ACTOR spawn_table[kSpawnRows];
MONSTER_STATS monster_table[kMonsterTypes];
int32_t last_marker_index = 0;

// Every row starts at full hit points (hp equals max_hp); the row index is the chaser's monster
// type.
const MONSTER_STATS monster_templates[kMonsterTypes] = {
    // max_hp, hp, attack, defence, experience, gold
    {15, 15, 13, 8, 1, 1},          {20, 20, 19, 11, 4, 10},        {25, 25, 21, 9, 2, 6},
    {40, 40, 23, 12, 20, 14},       {50, 50, 34, 10, 30, 25},       {60, 60, 35, 12, 40, 50},
    {100, 100, 40, 20, 50, 60},     {120, 120, 50, 25, 60, 80},     {140, 140, 60, 30, 70, 100},
    {70, 70, 155, 120, 80, 120},    {70, 70, 167, 132, 90, 140},    {126, 126, 185, 110, 200, 200},
    {126, 126, 200, 120, 240, 240}, {126, 126, 220, 130, 240, 240}, {140, 140, 200, 120, 320, 200},
    {140, 140, 235, 160, 400, 280},
};

// kExaminableSpriteBase splits still actors: at or above it they are objects, below it they count
// as monsters, like every wanderer and chaser.
bool IsObject(const FIELD_ACTOR& actor) {
    return actor.kind == kKindStill && actor.sprite_base >= kExaminableSpriteBase;
}

bool IsMonster(const FIELD_ACTOR& actor) { return !IsObject(actor); }

bool IsSolidObject(const FIELD_ACTOR& actor) { return actor.active && IsObject(actor); }

// Every active object row is tested, wherever it lies. An object at (96, 96) blocks the points
// 128..159 on both axes.
bool InsideSolidObject(int px, int py) {
    for (const FIELD_ACTOR& a : actor_table) {
        if (!IsSolidObject(a)) continue;
        // The body box: the lower middle 32 x 32 of the sprite.
        if (px >= a.x + 32 && px < a.x + 64 && py >= a.y + 32 && py < a.y + 64) return true;
    }
    return false;
}

// The inactive row is skipped by InsideSolidObject and MoveActors, so the chest no longer blocks.
void RemoveChest() {
    actor_table[kChestRow].facing = kFacingDown;
    actor_table[kChestRow].active = 0;
}

// Characters sit three to a sprite block: character 4 gives 36 * 1 + 4 * 1 = 40, and character 2
// gives 8.
int SpriteBaseFor(int character) { return 36 * (character / 3) + 4 * (character % 3); }

MONSTER_STATS& MonsterOf(const FIELD_ACTOR& actor) {
    // Types come from the map's codes (0..15); a stray value reads type 0's row.
    int t = actor.monster_type;
    return monster_table[t >= 0 && t < kMonsterTypes ? t : 0];
}

// Every row is first cleared to an inactive, still, down-facing actor, so rows without a marker
// stay off. The scan covers cells 4..59 on both axes. A marker's actor row is the value of the
// cell to its right minus 128, and out-of-range rows are skipped.
void PlaceActors(int arg) {
    for (FIELD_ACTOR& a : actor_table) {
        a.active = 0;
        a.kind = kKindStill;
        a.facing = kFacingDown;
    }
    int markers = 0;
    for (int y = 4; y <= 59; ++y)
        for (int x = 4; x <= 59; ++x)
            if (event_layer[x][y] < 128) ++markers;
    // Counts every cell below 128 in the scanned area; RespawnMonsters and RegenHp look only at
    // rows up to this index. An area with no such cell gives -1, which disables both loops.
    last_marker_index = markers - 1;
    for (int y = 4; y <= 59; ++y) {
        for (int x = 4; x <= 59; ++x) {
            int v = event_layer[x][y];
            if (v == 64 && arg == 0) {
                // Column x maps to pixel 32 * x - 32, so column 4 maps to 96. With an arg other
                // than 0 the hero stays where he is.
                player.x = 32 * x - 32;
                player.y = 32 * y - 32;
                continue;
            }
            // Codes 0..14 are wanderers, 16..31 chasers whose monster type is code - 16, and
            // 32..46 still actors. Any other code, including 64 when arg is nonzero, places
            // nothing.
            bool wanderer = v >= 0 && v <= 14, chaser = v >= 16 && v <= 31, still = v >= 32 && v <= 46;
            if (!wanderer && !chaser && !still) continue;
            int s = event_layer[x + 1][y] - 128;
            if (s < 0 || s >= kActorRows) continue;
            FIELD_ACTOR& a = actor_table[s];
            a.x = 32 * x - 32;
            a.y = 32 * y - 32;
            a.active = 1;
            a.slot = s;
            if (wanderer) {
                a.sprite_base = SpriteBaseFor(v);
                a.kind = kKindWanderer;
            } else if (chaser) {
                a.sprite_base = SpriteBaseFor(v - 16);
                a.kind = kKindChaser;
                a.monster_type = v - 16;
            } else {
                a.sprite_base = SpriteBaseFor(v - 32);
                a.kind = kKindStill;
                // Still codes 44..46 face up; the rest keep the down facing set in the clearing
                // loop.
                if (v >= 44) a.facing = kFacingUp;
            }
        }
    }
    SaveSpawnPositions();
}

void SaveSpawnPositions() { std::copy(actor_table, actor_table + kSpawnRows, spawn_table); }

void ResetMonsters() { std::copy(monster_templates, monster_templates + kMonsterTypes, monster_table); }

// The target lies Random(8) + 4 tiles of 32 pixels away along one axis. Case 0 goes down (y
// grows), case 1 up, case 2 right and any other case left.
void PickWanderTarget(int row) {
    FIELD_ACTOR& a = actor_table[row];
    int r = Random(4);
    int d = (Random(8) + 4) * 32;
    switch (r) {
        case 0:
            a.target_x = a.x;
            a.target_y = a.y + d;
            break;
        case 1:
            a.target_x = a.x;
            a.target_y = a.y - d;
            break;
        case 2:
            a.target_x = a.x + d;
            a.target_y = a.y;
            break;
        default:
            a.target_x = a.x - d;
            a.target_y = a.y;
            break;
    }
}

namespace {

// x is closed before y: from (0, 0) toward (64, -32) the actor goes right until x matches, then
// up. Equal points give kDirNone.
int DirectionToward(int x, int y, int tx, int ty) {
    if (x > tx) return kDirLeft;
    if (x < tx) return kDirRight;
    if (y > ty) return kDirUp;
    if (y < ty) return kDirDown;
    return kDirNone;
}

// A chaser heads for the hero only when it shares his row or column and Random(64) is nonzero.
// Otherwise the actor walks toward its target, picking a new one on arrival or whenever
// regen_phase is 0.
void MoveOne(int row, int32_t regen_phase) {
    FIELD_ACTOR& a = actor_table[row];
    a.prev_x = a.x;
    a.prev_y = a.y;
    int d = kDirNone;
    bool chasing = false;
    if (a.kind == kKindChaser && (a.x == player.x || a.y == player.y) && Random(64) != 0) {
        chasing = true;
        d = DirectionToward(a.x, a.y, player.x, player.y);
        if (d == kDirNone) return;  // standing on the hero: no move this frame
    }
    if (!chasing) {
        if ((a.x == a.target_x && a.y == a.target_y) || regen_phase == 0) PickWanderTarget(row);
        d = DirectionToward(a.x, a.y, a.target_x, a.target_y);
    }
    // A slide shifts the actor across its direction of travel: up and down shift x, left and right
    // shift y. The target moves with it, so the target keeps its offset from the actor.
    if (d == kDirUp && a.slide_up != 0) {
        a.x += a.slide_up;
        a.target_x += a.slide_up;
    } else if (d == kDirDown && a.slide_down != 0) {
        a.x += a.slide_down;
        a.target_x += a.slide_down;
    } else if (d == kDirLeft && a.slide_left != 0) {
        a.y += a.slide_left;
        a.target_y += a.slide_left;
    } else if (d == kDirRight && a.slide_right != 0) {
        a.y += a.slide_right;
        a.target_y += a.slide_right;
    }
    // Each step is 16 pixels and is taken only when the blocked flag for that direction is 0. The
    // facing changes only with a step actually taken.
    if (d == kDirUp && a.blocked_up == 0) {
        a.y -= 16;
        a.facing = kFacingUp;
    } else if (d == kDirDown && a.blocked_down == 0) {
        a.y += 16;
        a.facing = kFacingDown;
    } else if (d == kDirLeft && a.blocked_left == 0) {
        a.x -= 16;
        a.facing = kFacingLeft;
    } else if (d == kDirRight && a.blocked_right == 0) {
        a.x += 16;
        a.facing = kFacingRight;
    }
    // The comparison is against the position saved at the start, so a slide alone counts as
    // movement. An actor that neither slid nor stepped gets a new target.
    if (a.x == a.prev_x && a.y == a.prev_y) PickWanderTarget(row);
}

bool NearScreen(const FIELD_ACTOR& a) {
    // The window runs from 64 pixels left of and above the camera up to camera_x + 704 and
    // camera_y + 544, all bounds exclusive. RespawnMonsters revives monsters only outside exactly
    // this window.
    return a.x > camera_x - 64 && a.y > camera_y - 64 && a.x < camera_x + 704 && a.y < camera_y + 544;
}

bool MapHostile() { return MapInfoFor(player.map).hostile == 1; }

// An hp above max_hp is brought down to max_hp rather than raised.
void GainHp() { player.hp = player.hp < player.max_hp ? player.hp + 1 : player.max_hp; }

}  // namespace

// Still actors never move, and nothing moves on a call whose move_phase is not 0.
void MoveActors(int32_t move_phase, int32_t regen_phase) {
    for (int row = 0; row < kActorRows; ++row) {
        const FIELD_ACTOR& a = actor_table[row];
        if ((a.kind == kKindWanderer || a.kind == kKindChaser) && a.active && move_phase == 0)
            MoveOne(row, regen_phase);
    }
}

void RespawnMonsters() {
    // Only rows up to last_marker_index, and only on hostile maps, are considered. A monster
    // revives when its type's hp is 0 or below, its actor is inactive and it is out of view. Its
    // hit points come from the template of the same type, found by m's offset in monster_table.
    if (last_marker_index < 0 || !MapHostile()) return;
    for (int s = 0; s <= last_marker_index && s < kActorRows; ++s) {
        FIELD_ACTOR& a = actor_table[s];
        if (!IsMonster(a)) continue;
        MONSTER_STATS& m = MonsterOf(a);
        if (m.hp > 0 || a.active) continue;
        if (a.x <= camera_x - 64 || a.y <= camera_y - 64 || a.x >= camera_x + 704 || a.y >= camera_y + 544) {
            a.active = 1;
            m.hp = monster_templates[&m - monster_table].max_hp;
        }
    }
}

void RegenHp(int32_t regen, int32_t ring) {
    // When regen is 0, the hero gains 1 HP unless a live, active monster is in the near-screen
    // window on a hostile map. When ring is 0 and ring row 4 is worn, he gains 1 more. Both at 0
    // with no monster near gives 2.
    if (regen == 0) {
        bool monster_near = false;
        if (MapHostile()) {
            for (int s = 0; s <= last_marker_index && s < kActorRows; ++s) {
                const FIELD_ACTOR& a = actor_table[s];
                if (a.active && IsMonster(a) && MonsterOf(a).hp > 0 && NearScreen(a)) monster_near = true;
            }
        }
        if (!monster_near) GainHp();
    }
    if (ring == 0 && player.ring == 4) GainHp();
}

void CheckLevelUp() {
    int32_t level = LevelForExperience(player.experience);
    if (level <= player.level) return;
    // k is the number of levels gained at once: going from level 3 to level 6 gives k = 3 and
    // three rounds.
    int k = level - player.level;
    // g is never reset, so the choices made in the first round carry over to later rounds. The
    // while loop runs until g[0], g[3] or g[4] is set; each index it sets comes from Random(3).
    int g[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < k; ++i) {
        PlaySe(kSeLevelUp);
        while (g[0] + g[3] + g[4] == 0) {
            for (int j = 0; j < Random(3) + 1; ++j) g[Random(3)] = 1;
        }
        player.level += 1;
        // A chosen stat gains Random(2) + 1 steps: 5 points a step for max_hp and max_gauge2, 1
        // for the others. An unchosen stat's g is 0, so it gains nothing.
        player.max_hp += (Random(2) + 1) * g[0] * 5;
        player.max_base_attack += (Random(2) + 1) * g[1];
        player.max_base_defence += (Random(2) + 1) * g[2];
        player.max_gauge2 += (Random(2) + 1) * g[3] * 5;
        player.max_stat3 += (Random(2) + 1) * g[4];
        // Every round refills hp, gauge2, base_attack and base_defence to their new maxima.
        player.hp = player.max_hp;
        player.gauge2 = player.max_gauge2;
        player.base_attack = player.max_base_attack;
        player.base_defence = player.max_base_defence;
    }
}
