// Everything on a map that is not the hero or scenery: townspeople, monsters
// and still objects; their placement, movement, the monsters' shared hit
// points, coming back after a defeat, idle regeneration and levelling up.
#pragma once

#include <cstdint>

struct FIELD_ACTOR {
    int32_t sprite_base = 0;
    int32_t anim_phase = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t facing = 0;  // kFacingUp, kFacingRight, kFacingDown or kFacingLeft
    uint8_t active = 0;
    int32_t target_x = 0;
    int32_t target_y = 0;
    int32_t blocked_up = 0;
    int32_t blocked_down = 0;
    int32_t blocked_left = 0;
    int32_t blocked_right = 0;
    int32_t kind = 0;  // 0 still, 1 wanderer, 2 chaser
    int32_t slot = 0;
    int32_t monster_type = 0;
    int32_t prev_x = 0;
    int32_t prev_y = 0;
    int32_t slide_up = 0;
    int32_t slide_down = 0;
    int32_t slide_left = 0;
    int32_t slide_right = 0;
};

struct MONSTER_STATS {
    int32_t max_hp;
    int32_t hp;
    int32_t attack;
    int32_t defence;
    int32_t experience;
    int32_t gold;
};

constexpr int kActorRows = 32;
constexpr int kSpawnRows = 16;
constexpr int kMonsterTypes = 16;
constexpr int kKindStill = 0, kKindWanderer = 1, kKindChaser = 2;
// Characters from this sprite base on (12 to 15) can be examined.
constexpr int kExaminableSpriteBase = 144;
// The row the hostile maps place their chest in.
constexpr int kChestRow = 16;

extern FIELD_ACTOR actor_table[kActorRows];
extern FIELD_ACTOR spawn_table[kSpawnRows];
extern MONSTER_STATS monster_table[kMonsterTypes];
extern const MONSTER_STATS monster_templates[kMonsterTypes];
extern int32_t last_marker_index;

// Character n's first frame in a sprite sheet.
int SpriteBaseFor(int character);

void PlaceActors(int arg);
void SaveSpawnPositions();
void ResetMonsters();
void PickWanderTarget(int row);
// The wanderers' and chasers' moves of one frame.
void MoveActors(int32_t move_phase, int32_t regen_phase);
void RespawnMonsters();
void RegenHp(int32_t regen, int32_t ring);
void CheckLevelUp();

// A monster type's row, safe for any stored type number.
MONSTER_STATS& MonsterOf(const FIELD_ACTOR& actor);

// A still actor that can be examined (a chest) is an object, not a monster:
// it never fights, never comes back and never keeps the hero from resting.
// While it stands on the map it is solid: it blocks the way like a wall.
bool IsObject(const FIELD_ACTOR& actor);
bool IsMonster(const FIELD_ACTOR& actor);
bool IsSolidObject(const FIELD_ACTOR& actor);
// True when map pixel (px, py) lies in the body of an active solid object.
bool InsideSolidObject(int px, int py);
// The chest taken away: it no longer stands on the map.
void RemoveChest();
