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

struct Probe {
    int blocked, slide;
};

// Probes one direction: points A and B ahead, and whether the bound holds.
Probe ProbeDirection(int ax, int ay, int bx, int by, bool bound) {
    bool a = PointBlocks(ax, ay), b = PointBlocks(bx, by);
    Probe p;
    p.blocked = (a || b || bound) ? 1 : 0;
    p.slide = bound ? 0 : (a && !b) ? 16 : (!a && b) ? -16 : 0;
    return p;
}

int Edge(int ax, int ay, int bx, int by, bool bound) {
    return (PointBlocks(ax, ay) || PointBlocks(bx, by) || bound) ? 1 : 0;
}

template <class Body>
void ProbeBody(Body& body, int x, int y, int min_bound, int max_bound) {
    Probe up = ProbeDirection(x + 32, y + 16, x + 48, y + 16, y < min_bound);
    Probe down = ProbeDirection(x + 32, y + 64, x + 48, y + 64, y > max_bound);
    Probe left = ProbeDirection(x + 16, y + 32, x + 16, y + 48, x < min_bound);
    Probe right = ProbeDirection(x + 64, y + 32, x + 64, y + 48, x > max_bound);
    body.blocked_up = up.blocked;
    body.slide_up = up.slide;
    body.blocked_down = down.blocked;
    body.slide_down = down.slide;
    body.blocked_left = left.blocked;
    body.slide_left = left.slide;
    body.blocked_right = right.blocked;
    body.slide_right = right.slide;
}

int BlockedAt(int x, int y) { return (PointBlocks(x + 32, y + 32) || PointBlocks(x + 48, y + 32)) ? 1 : 0; }

}  // namespace

bool CellBlocks(int px, int py) {
    if (px < 0 || py < 0) return true;
    int cx = px / kCellSize, cy = py / kCellSize;
    if (cx >= kMapCells || cy >= kMapCells) return true;
    return ground_layer[cx][cy] < passable_threshold;
}

void ProbePlayer() {
    const int x = player.x, y = player.y;
    ProbeBody(player, x, y, 32, 2016);
    player.edge_up = Edge(x + 32, y + 32, x + 48, y + 32, y < 32);
    player.edge_down = Edge(x + 32, y + 48, x + 48, y + 48, y > 2016);
    player.edge_left = Edge(x + 32, y + 32, x + 32, y + 48, x < 32);
    player.edge_right = Edge(x + 48, y + 32, x + 48, y + 48, x > 2016);
    // The tile under the whole body, and the building number with it.
    auto cell = [](int px, int py) -> int {
        if (px < 0 || py < 0 || px / kCellSize >= kMapCells || py / kCellSize >= kMapCells) return -1;
        return ground_layer[px / kCellSize][py / kCellSize];
    };
    int a = cell(x + 32, y + 48), b = cell(x + 48, y + 48), c = cell(x + 32, y + 32), d = cell(x + 48, y + 32);
    if (a >= 0 && a == b && a == c && a == d) {
        player.tile_code = a;
        player.building = static_cast<uint8_t>(event_layer[(x + 32) / kCellSize][(y + 48) / kCellSize] & 0xFF);
    }
}

void ProbeActor(int row) {
    FIELD_ACTOR& a = actor_table[row];
    ProbeBody(a, a.x, a.y, 128, 1920);
}

int PlayerBlockedHere() { return BlockedAt(player.x, player.y); }

int ActorBlockedHere(int row) { return BlockedAt(actor_table[row].x, actor_table[row].y); }

void MoveHero(int input_dir, int regen_phase, int ring_phase, Map& scene) {
    if (input_dir != kDirNone) SeedRandom();
    if (input_dir == kDirUp && player.slide_up != 0) {
        player.x += player.slide_up;
    } else if (input_dir == kDirDown && player.slide_down != 0) {
        player.x += player.slide_down;
    } else if (input_dir == kDirLeft && player.slide_left != 0) {
        player.y += player.slide_left;
    } else if (input_dir == kDirRight && player.slide_right != 0) {
        player.y += player.slide_right;
    }
    if (input_dir == kDirUp && player.blocked_up == 0) {
        player.y -= 16;
    } else if (input_dir == kDirDown && player.blocked_down == 0) {
        player.y += 16;
    } else if (input_dir == kDirLeft && player.blocked_left == 0) {
        player.x -= 16;
    } else if (input_dir == kDirRight && player.blocked_right == 0) {
        player.x += 16;
    } else if (input_dir == kDirNone) {
        RegenHp(regen_phase, ring_phase);
    }
    if (input_dir == kDirUp || input_dir == kDirRight || input_dir == kDirDown || input_dir == kDirLeft) {
        player.dir = input_dir;
    }
    if (ReadButton() == kButtonDecide) ExamineAhead(scene);
}
