/*
 * Applies the walking rules to the game's live state. Each body gets four direction probes from
 * the current ground, where a chest also blocks. The hero also gets edge flags for the sides of
 * his body box and the tile and building he stands on. MoveHero walks one frame using the stored
 * probe for the held direction, or regenerates hit points when no direction is held.
 */
#include "field/movement.h"

#include "data/game_state.h"
#include "field/actors.h"
#include "field/events.h"
#include "field/map_data.h"
#include "input/input.h"
#include "shell/clock.h"

namespace {

// A probe point is stopped by a blocking ground cell and by a solid object
// standing on the map (a chest).
bool PointBlocks(int px, int py) { return CellBlocks(px, py) || InsideSolidObject(px, py); }

// The two points just ahead of the body decide blocked and slide; with exactly one point blocking,
// the body slides toward the free one.
Probe ProbeToward(int x, int y, int dir, int min_bound, int max_bound) {
    const ProbePoints p = PointsAhead(x, y, dir, min_bound, max_bound);
    return ProbeFrom(PointBlocks(p.ax, p.ay), PointBlocks(p.bx, p.by), p.bound);
}

// 1 when either corner of the body box on that side blocks or the position is past the bound;
// unlike a probe, these points sit on the box itself, not ahead of it.
int Edge(int ax, int ay, int bx, int by, bool bound) {
    return (PointBlocks(ax, ay) || PointBlocks(bx, by) || bound) ? 1 : 0;
}

// Works for any body with the eight blocked and slide fields: the hero and each FIELD_ACTOR.
template <class Body>
void ProbeBody(Body& body, int x, int y, int min_bound, int max_bound) {
    const Probe up = ProbeToward(x, y, kDirUp, min_bound, max_bound);
    const Probe down = ProbeToward(x, y, kDirDown, min_bound, max_bound);
    const Probe left = ProbeToward(x, y, kDirLeft, min_bound, max_bound);
    const Probe right = ProbeToward(x, y, kDirRight, min_bound, max_bound);
    body.blocked_up = up.blocked;
    body.slide_up = up.slide;
    body.blocked_down = down.blocked;
    body.slide_down = down.slide;
    body.blocked_left = left.blocked;
    body.slide_left = left.slide;
    body.blocked_right = right.blocked;
    body.slide_right = right.slide;
}

// Tests the two top corners of the 16 x 16 body box, at (x+32, y+32) and (x+48, y+32).
int BlockedAt(int x, int y) { return (PointBlocks(x + 32, y + 32) || PointBlocks(x + 48, y + 32)) ? 1 : 0; }

}  // namespace

bool CellBlocks(int px, int py) { return CellBlocks(CurrentGround(), px, py); }

void ProbePlayer() {
    const int x = player.x, y = player.y;
    ProbeBody(player, x, y, kHeroMinBound, kHeroMaxBound);
    // For edge_up, with the hero at (100, 20): corners (132, 52) and (148, 52) are tested, and y <
    // 32 sets the flag whatever the ground says.
    player.edge_up = Edge(x + 32, y + 32, x + 48, y + 32, y < kHeroMinBound);
    player.edge_down = Edge(x + 32, y + 48, x + 48, y + 48, y > kHeroMaxBound);
    player.edge_left = Edge(x + 32, y + 32, x + 32, y + 48, x < kHeroMinBound);
    player.edge_right = Edge(x + 48, y + 32, x + 48, y + 48, x > kHeroMaxBound);
    // The tile under the whole body, and the building number with it.
    const int under = GroundUnderBody(CurrentGround(), x, y);
    // Straddling two ground values gives -1, and the last tile_code and building stay in place.
    if (under >= 0) {
        player.tile_code = under;
        // event_layer is indexed column first, at the body's bottom-left corner; its low byte is
        // the building number.
        player.building = static_cast<uint8_t>(event_layer[(x + 32) / kCellSize][(y + 48) / kCellSize] & 0xFF);
    }
}

void ProbeActor(int row) {
    FIELD_ACTOR& a = actor_table[row];
    ProbeBody(a, a.x, a.y, kActorMinBound, kActorMaxBound);
}

int PlayerBlockedHere() { return BlockedAt(player.x, player.y); }

int ActorBlockedHere(int row) { return BlockedAt(actor_table[row].x, actor_table[row].y); }

void MoveHero(int input_dir, int regen_phase, int ring_phase, Map& scene) {
    // Any held direction, blocked or not, reseeds the random generator.
    if (input_dir != kDirNone) SeedRandom();
    switch (input_dir) {
        case kDirUp: WalkOneFrame(player.x, player.y, input_dir, {player.blocked_up, player.slide_up}); break;
        case kDirDown: WalkOneFrame(player.x, player.y, input_dir, {player.blocked_down, player.slide_down}); break;
        case kDirLeft: WalkOneFrame(player.x, player.y, input_dir, {player.blocked_left, player.slide_left}); break;
        case kDirRight: WalkOneFrame(player.x, player.y, input_dir, {player.blocked_right, player.slide_right}); break;
        // Hit points regenerate only on frames with no direction held.
        case kDirNone: RegenHp(regen_phase, ring_phase); break;
        default: break;
    }
    // Facing follows any of the four directions even when the way is blocked, so the hero turns
    // toward a wall.
    if (input_dir == kDirUp || input_dir == kDirRight || input_dir == kDirDown || input_dir == kDirLeft) {
        player.dir = input_dir;
    }
    // Examining uses the position and facing after this frame's walk.
    if (ReadButton() == kButtonDecide) ExamineAhead(scene);
}
