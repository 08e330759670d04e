/*
 * Checks a decoded map against the rules the game relies on and returns readable problem texts,
 * empty when all pass. MapCheck runs its checks in a fixed order. CheckMarkers fills markers_ and
 * CheckDoors fills doors_, and the later checks read both: the walked ground, the origins and the
 * monster clearance. CheckOrigins computes where the hero can walk from every place he can appear.
 * It then tests exits, doors, chests, townspeople and whether his body stays in view, and gathers
 * the out-of-view places to report once at the end. CheckMapFile reads and decodes a file before
 * running the same checks.
 */
#include "checker.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "walk.h"
#include "world.h"

namespace mapc {

namespace {

std::string CellText(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
std::string PosText(Position p) { return "x " + std::to_string(p.x) + ", y " + std::to_string(p.y); }

// Accepts 0..14 and 16..46; 15 is the only gap below 47.
bool IsActorCode(int v) { return (v >= 0 && v <= 14) || (v >= 16 && v <= 31) || (v >= 32 && v <= 46); }
bool IsChaserCode(int v) { return v >= 16 && v <= 31; }
bool IsChestCode(int v) { return v >= 44 && v <= 46; }

// Converts a marker cell to the pixel position used for the hero and actors, 32 pixels a cell
// offset by one. For example, cell (32, 9) gives x 992, y 256.
Position ActorPosition(const MarkerInfo& m) { return {32 * m.x - 32, 32 * m.y - 32}; }

struct Origin {
    Position at;
    std::string what;
    int back_to = 0;  // map whose exit should be close by (arrivals), 0 for none
};

class MapCheck {
public:
    MapCheck(int number, const MapLayers& map) : n_(number), map_(map), role_(RoleOfMap(number)) {}

    std::vector<std::string> Run() {
        // A map outside the played range gets only this problem, and no other check runs.
        if (n_ < kFirstMap || n_ > kLastMap) {
            problems_.push_back("map " + std::to_string(n_) + " is not one of the maps played");
            return problems_;
        }
        CheckMarkers();
        CheckDoors();
        CheckExitCells();
        CheckTempleDoor();
        CheckOrigins();
        CheckStartColumn();
        CheckMonstersClearOfArrivals();
        return problems_;
    }

private:
    void Problem(const std::string& text) { problems_.push_back(text); }
    int Ground(int x, int y) const { return map_.ground[y][x]; }
    // Floor means any ground value above kDoorCode, so the door value itself and everything below
    // it are not floor.
    bool Floor(int x, int y) const { return Ground(x, y) > kDoorCode; }

    std::vector<const MapExit*> ExitsHere() const {
        std::vector<const MapExit*> out;
        for (const auto& e : MapExits())
            if (e.from == n_) out.push_back(&e);
        return out;
    }

    bool OnExit(Position p) const {
        // The hero's pixel position is reduced to one cell by HeroCellX and HeroCellY before it is
        // matched against exit cells.
        const Cell c{HeroCellX(p), HeroCellY(p)};
        for (const auto* e : ExitsHere())
            if (std::find(e->cells.begin(), e->cells.end(), c) != e->cells.end()) return true;
        return false;
    }

    void CheckMarkers() {
        markers_ = ScanMarkers(map_);
        std::set<int> slots;
        int starts = 0;
        for (const auto& m : markers_) {
            const std::string where = "marker " + std::to_string(m.code) + " at " + CellText(m.x, m.y);
            // Code 64 is the start marker. ScanMarkers gives it slot -1, and it skips every actor
            // rule below.
            if (m.code == 64) {
                ++starts;
                if (n_ != 1) Problem(where + ": a start marker outside the town");
                else if (m.x != kStartCell.x || m.y != kStartCell.y)
                    Problem(where + ": the start marker belongs at (32, 9)");
                continue;
            }
            if (!IsActorCode(m.code)) {
                Problem(where + ": not an actor code (every other event cell must hold 128 or more)");
                continue;
            }
            const int param = map_.event[m.y][m.x + 1];
            // The slot is the right-hand cell's value minus kParameterBase, so a result outside
            // 0..31 means that cell holds no slot parameter.
            if (m.slot < 0 || m.slot > 31) {
                Problem(where + ": the cell to its right holds " + std::to_string(param) + ", not 128 + a slot 0..31");
                continue;
            }
            // insert reports false on a repeated slot.
            if (!slots.insert(m.slot).second) Problem(where + ": slot " + std::to_string(m.slot) + " used twice");
            // On a hostile map, the chest slot of a role with a chest needs a chest code. Every
            // other slot needs a chaser whose type (code − 16) is at most kLastCreatureType and
            // whose slot is 15 or lower.
            if (role_.hostile) {
                if (m.slot == kChestSlot && role_.chest) {
                    if (!IsChestCode(m.code))
                        Problem(where + ": the chest in slot 16 must be a still actor of code 44..46");
                } else if (!IsChaserCode(m.code)) {
                    Problem(where + ": only monsters (codes 16..31) and the chest belong on a hostile map");
                } else if (m.code - 16 > kLastCreatureType) {
                    Problem(where + ": monster type " + std::to_string(m.code - 16) +
                            " is drawn as an object, not a creature");
                } else if (m.slot > 15) {
                    Problem(where + ": a monster in slot " + std::to_string(m.slot) +
                            " is never probed and walks through walls");
                }
            } else {
                if (IsChaserCode(m.code) || IsChestCode(m.code))
                    Problem(where + ": monsters and chests do not belong on a peaceful map");
                if (m.slot >= role_.conversation_slots)
                    Problem(where + ": slot " + std::to_string(m.slot) + " has no conversation on this map");
            }
            // Chests are exempt from the floor rule, since WalkedGround turns their cell into a
            // wall anyway.
            if (!IsChestCode(m.code) && !Floor(m.x, m.y)) Problem(where + ": an actor must start on a floor cell");
        }
        if (n_ == 1 && starts != 1) Problem("the town needs exactly one start marker, found " + std::to_string(starts));
        // Every conversation slot from 0 to conversation_slots − 1 must hold an actor.
        for (int s = 0; s < role_.conversation_slots; ++s)
            if (!slots.count(s)) Problem("no townsperson in conversation slot " + std::to_string(s));
        if (role_.chest && !slots.count(kChestSlot)) Problem("no chest in slot 16");
        if (!role_.chest && slots.count(kChestSlot) && role_.hostile) Problem("a chest slot on a map without a chest");
        if (role_.hostile) {
            // Respawning walks the rows 0 .. (number of markers - 1): each of them
            // must hold a placed actor, or a stale row would come back to life.
            for (int row = 0; row < static_cast<int>(markers_.size()); ++row)
                if (!slots.count(row))
                    Problem("actor row " + std::to_string(row) + " is empty but lies within the marker count " +
                            std::to_string(markers_.size()) + " (respawning would wake it)");
        }
    }

    void CheckDoors() {
        // A multiset keeps repeated building numbers, so a building with two doors counts 2.
        std::multiset<int> found;
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x) {
                if (Ground(x, y) != kDoorCode) continue;
                // On a door cell, the event layer holds the building number.
                const int building = map_.event[y][x];
                found.insert(building);
                doors_.push_back({x, y});
                const std::string where = "door at " + CellText(x, y);
                if (x < 2 || y < 2 || x > 61 || y > 60) Problem(where + ": too close to the map edge");
                if (std::find(role_.buildings.begin(), role_.buildings.end(), building) == role_.buildings.end())
                    Problem(where + ": event value " + std::to_string(building) + " is not a building of this map");
                // Origins puts the hero one cell below a door when he leaves it, so that cell must
                // be floor.
                if (y + 1 < kMapSize && !Floor(x, y + 1))
                    Problem(where + ": the cell below, where the hero leaves the building, is " +
                            std::to_string(Ground(x, y + 1)) + ", not a floor other than the door");
            }
        // Each building of the role needs exactly one door; both zero and two fail.
        for (int b : role_.buildings)
            if (found.count(b) != 1)
                Problem("building " + std::to_string(b) + " has " + std::to_string(found.count(b)) +
                        " doors, expected 1");
    }

    void CheckExitCells() {
        for (const auto* e : ExitsHere())
            for (const auto& c : e->cells) {
                // The temple's lower door cell must block until opened (CheckTempleDoor demands
                // this), so its reachability is proven with the opened ground in CheckOrigins
                // instead.
                if (n_ == kTempleMap && c == kTempleDoorBottom) continue;
                if (!Floor(c.x, c.y))
                    Problem("exit cell " + CellText(c.x, c.y) + " to map " + std::to_string(e->to) +
                            " is not a walkable floor (" + std::to_string(Ground(c.x, c.y)) + ")");
            }
    }

    void CheckTempleDoor() {
        if (n_ != kTempleMap) return;
        for (Cell c : {kTempleDoorTop, kTempleDoorBottom})
            if (Ground(c.x, c.y) >= kPassableThreshold)
                Problem("temple door cell " + CellText(c.x, c.y) + " must block while the door is closed");
    }

    // The ground as the hero walks it: a chest blocks its cell like a wall.
    Layer WalkedGround() const {
        Layer g = map_.ground;
        for (const auto& m : markers_)
            if (IsChestCode(m.code)) g[m.y][m.x] = 0;
        return g;
    }

    Layer OpenedGround() const {
        // Only the temple map gets its two door cells patched to their open values. On every other
        // map, the opened and walked layers are identical.
        Layer g = WalkedGround();
        if (n_ == kTempleMap) {
            g[kTempleDoorTop.y][kTempleDoorTop.x] = kTempleWallOpen;
            g[kTempleDoorBottom.y][kTempleDoorBottom.x] = kTempleFloorOpen;
        }
        return g;
    }

    std::vector<Origin> Origins() const {
        // Collects each place the hero can first appear: every arrival from an exit, the new-game
        // start on map 1, the revival point on kRevivalMap, and the spot below each door.
        std::vector<Origin> out;
        for (const auto& e : MapExits())
            if (e.to == n_)
                out.push_back({{e.arrive_x, e.arrive_y}, "arrival from map " + std::to_string(e.from), e.from});
        if (n_ == 1) out.push_back({{32 * kStartCell.x - 32, 32 * kStartCell.y - 32}, "new-game start", 0});
        if (n_ == kRevivalMap) out.push_back({{kRevivalX, kRevivalY}, "revival after defeat", 0});
        // Leaving a door puts the hero one cell below the door. For door (10, 20) that is x 288, y
        // 640, which is cell (10, 21) by ActorPosition.
        for (const auto& d : doors_)
            out.push_back({{32 * d.x - 32, 32 * d.y}, "leaving the door at " + CellText(d.x, d.y), 0});
        return out;
    }

    void CheckOrigins() {
        const Layer closed = WalkedGround(), opened = OpenedGround();
        // A walk does not continue past a position that stands on an exit or on uniform door
        // ground.
        auto stops = [&](const Layer& g) {
            return [this, &g](Position p) { return OnExit(p) || UniformGroundUnder(g, p) == kDoorCode; };
        };
        for (const auto& o : Origins()) {
            const std::string from = o.what + " (" + PosText(o.at) + ")";
            const int under = UniformGroundUnder(closed, o.at);
            // UniformGroundUnder gives kDoorCode or less when the body does not rest on one floor
            // value. Such an origin is reported and skipped.
            if (under <= kDoorCode) {
                Problem(from + ": the hero's body does not stand on one floor value");
                continue;
            }
            if (OnExit(o.at)) Problem(from + ": stands on an exit");
            // On map 4 the way into the temple opens with the key: prove the rest of
            // the map with the door shut, and the temple exit with it open.
            const bool patched_needed = n_ == kTempleMap;
            Reachability shut(closed, o.at, stops(closed));
            Reachability open(opened, o.at, stops(opened));
            // Walk uses the open layer on the temple map. Elsewhere, the shut and open layers hold
            // the same ground, so the choice makes no difference.
            const Reachability& walk = patched_needed ? open : shut;
            // Out-of-view places are gathered from the open walk, so places reachable only with
            // the door open are covered too.
            NoteOutOfView(opened, open, from);
            if (patched_needed) {
                // Any position reached with the door shut that lies on the lower door cell means
                // the temple can be entered without the key.
                shut.ForEachReached([&](Position p) {
                    if (HeroCellX(p) == kTempleDoorBottom.x && HeroCellY(p) == kTempleDoorBottom.y)
                        Problem(from + ": the temple is entered without the key at " + PosText(p));
                });
            }
            for (const auto* e : ExitsHere()) {
                const bool temple = n_ == kTempleMap && e->to == 5;
                // The temple exit is proven with the door open. Every other exit on the temple map
                // must be reachable with it shut.
                const Reachability& r = temple ? open : (patched_needed ? shut : walk);
                int best = -1;
                for (const auto& c : e->cells) {
                    int frames = -1;
                    // Each exit cell is probed at its four 16-pixel sub-positions, keeping the
                    // fewest frames; best is then the fewest over all cells of the exit.
                    for (int dy = 0; dy < 32; dy += 16)
                        for (int dx = 0; dx < 32; dx += 16) {
                            const int f = r.Frames({32 * (c.x - 1) + dx, 32 * (c.y - 1) + dy});
                            if (f >= 0 && (frames < 0 || f < frames)) frames = f;
                        }
                    if (frames < 0)
                        Problem(from + ": exit cell " + CellText(c.x, c.y) + " to map " + std::to_string(e->to) +
                                " cannot be reached");
                    else if (best < 0 || frames < best) best = frames;
                }
                // An arrival must land within three frames of the exit that leads back. For
                // example, best 2 passes, while best 4 or an unreachable exit (-1) fails.
                if (o.back_to == e->to && (best < 0 || best > 3))
                    Problem(from + ": the exit back to map " + std::to_string(e->to) + " is " + std::to_string(best) +
                            " steps away, not next to the arrival");
            }
            // Doors, chests and townspeople on the temple map are proven with the door shut.
            const Reachability& doors_walk = patched_needed ? shut : walk;
            for (const auto& d : doors_)
                if (!doors_walk.Reached({32 * d.x - 32, 32 * d.y - 32}))
                    Problem(from + ": the door at " + CellText(d.x, d.y) + " cannot be entered");
            for (const auto& m : markers_) {
                if (m.code == 64) continue;
                const Position a = ActorPosition(m);
                if (IsChestCode(m.code)) {
                    const struct {
                        int dx, dy;
                        Facing f;
                    } sides[] = {{0, 32, kUp}, {0, -32, kDown}, {32, 0, kLeft}, {-32, 0, kRight}};
                    bool ok = false;
                    // A chest counts as examinable if any one of the four sides works.
                    for (const auto& s : sides) ok = ok || doors_walk.CanFace({a.x + s.dx, a.y + s.dy}, s.f);
                    if (!ok)
                        Problem(from + ": the chest at " + CellText(m.x, m.y) +
                                " cannot be examined (no reachable place one cell from it facing it)");
                    continue;
                }
                if (role_.hostile) continue;  // monsters come to the hero
                bool touch = false;
                // A townsperson counts as reached if the walk reaches any position within 16
                // pixels of it on both axes.
                for (int dy = -16; dy <= 16; dy += 16)
                    for (int dx = -16; dx <= 16; dx += 16) touch = touch || doors_walk.Reached({a.x + dx, a.y + dy});
                if (!touch)
                    Problem(from + ": the townsperson in slot " + std::to_string(m.slot) + " at " + CellText(m.x, m.y) +
                            " cannot be reached");
            }
        }
        // Runs after all origins, so each place is reported only once.
        ReportOutOfView();
    }

    // True when holding direction f walks the hero straight (no slide) onto an
    // exit cell within two frames: the last cell before an exit on the map's
    // edge lies beyond what the clamped camera shows, and the hero standing
    // there is on his way out.
    bool LeavingByExit(const Layer& g, Position p, Facing f) const {
        // Looks at most two 16-pixel steps ahead.
        for (int i = 0; i < 2; ++i) {
            const Position q = StepHero(g, p, f);
            const bool straight =
                (f == kUp && q.x == p.x && q.y == p.y - 16) || (f == kDown && q.x == p.x && q.y == p.y + 16) ||
                (f == kLeft && q.y == p.y && q.x == p.x - 16) || (f == kRight && q.y == p.y && q.x == p.x + 16);
            // A step that moves sideways or falls short is a slide or a stop, not a straight walk
            // out.
            if (!straight) return false;
            if (OnExit(q)) return true;
            p = q;
        }
        return false;
    }

    // Every place the hero can walk to must show his whole body in the play
    // area, wherever the camera's follow and clamp leave it; only a place on an
    // exit (he leaves at once) or on the way out through one is spared.
    void NoteOutOfView(const Layer& g, const Reachability& walk, const std::string& from) {
        walk.ForEachReached([&](Position p) {
            // Positions on an exit are spared, because the hero leaves at once.
            if (OnExit(p)) return;
            const OutOfView cut = BodyOutOfView(p);
            if (!cut.Any()) return;
            if ((cut.left && LeavingByExit(g, p, kLeft)) || (cut.right && LeavingByExit(g, p, kRight)) ||
                (cut.up && LeavingByExit(g, p, kUp)) || (cut.down && LeavingByExit(g, p, kDown)))
                return;
            std::string sides;
            for (auto [on, name] :
                 {std::pair{cut.left, "left"}, {cut.right, "right"}, {cut.up, "top"}, {cut.down, "bottom"}})
                if (on) sides += std::string(sides.empty() ? "" : " and ") + name;
            // emplace keeps the first text for a place, so the origin named is the first that
            // reached it. The (y, x) key orders the report from the top row down, then left to
            // right.
            out_of_view_.emplace(std::pair{p.y, p.x}, PosText(p) + " (cell " + CellText(HeroCellX(p), HeroCellY(p)) +
                                                          ") past the " + sides +
                                                          " edge of the play area, reached by " + from);
        });
    }

    void ReportOutOfView() {
        if (out_of_view_.empty()) return;
        int shown = 0;
        for (const auto& [at, text] : out_of_view_) {
            // Only the first four places in that order are listed; the line after the loop gives
            // the total count.
            if (++shown > 4) break;
            Problem("the hero walks out of view at " + text);
        }
        Problem(std::to_string(out_of_view_.size()) + " places in all where the hero walks out of view");
    }

    // A monster must not start where it can reach a hero who has just arrived
    // before he can react, nor wait beside a way out: none within three cells
    // (diagonals included) of an arrival point or an exit cell.
    void CheckMonstersClearOfArrivals() {
        // Only hostile maps have monsters to check.
        if (!role_.hostile) return;
        struct Spot {
            Cell at;
            std::string what;
        };
        std::vector<Spot> spots;
        for (const auto& e : MapExits()) {
            if (e.to == n_)
                spots.push_back({{HeroCellX({e.arrive_x, e.arrive_y}), HeroCellY({e.arrive_x, e.arrive_y})},
                                 "the arrival from map " + std::to_string(e.from)});
            if (e.from == n_)
                for (const auto& c : e.cells) spots.push_back({c, "the exit cell to map " + std::to_string(e.to)});
        }
        for (const auto& m : markers_) {
            if (!IsChaserCode(m.code)) continue;
            // Closeness is the larger of the x and y distances, so diagonals count. If
            // kMonsterClearance is 3, a monster at (10, 10) clashes with a spot at (13, 7).
            for (const auto& s : spots)
                if (std::abs(m.x - s.at.x) <= kMonsterClearance && std::abs(m.y - s.at.y) <= kMonsterClearance)
                    Problem("the monster in slot " + std::to_string(m.slot) + " at " + CellText(m.x, m.y) +
                            " starts within " + std::to_string(kMonsterClearance) + " cells of " + s.what + " at " +
                            CellText(s.at.x, s.at.y));
        }
    }

    void CheckStartColumn() {
        if (n_ != 1) return;
        // Climbs from kStartCell 16 pixels a step while the hero's cell row is above 2. Any step
        // that does not move exactly 16 up means a wall or a slide.
        Position p{32 * kStartCell.x - 32, 32 * kStartCell.y - 32};
        while (HeroCellY(p) > 2) {
            const Position q = StepHero(map_.ground, p, kUp);
            if (q.x != p.x || q.y != p.y - 16) {
                Problem("walking straight up from the start is stopped at " + PosText(p));
                return;
            }
            p = q;
        }
        // The straight climb must finish on an exit of the town.
        if (!OnExit(p)) Problem("walking straight up from the start does not reach the north exit");
    }

    int n_;
    const MapLayers& map_;
    const MapRole& role_;
    std::vector<MarkerInfo> markers_;
    std::vector<Cell> doors_;
    std::vector<std::string> problems_;
    std::map<std::pair<int, int>, std::string> out_of_view_;  // by (y, x), first origin that reaches it
};

}  // namespace

std::vector<MarkerInfo> ScanMarkers(const MapLayers& map) {
    std::vector<MarkerInfo> out;
    // Only cells 4..59 on each axis are scanned. Any event value below kParameterBase there is a
    // marker.
    for (int y = 4; y <= 59; ++y)
        for (int x = 4; x <= 59; ++x) {
            const int v = map.event[y][x];
            if (v >= kParameterBase) continue;
            MarkerInfo m{x, y, v, -1};
            // The start marker has no parameter cell and keeps slot -1.
            if (v != 64) m.slot = map.event[y][x + 1] - kParameterBase;
            out.push_back(m);
        }
    return out;
}

// A new MapCheck is built for each call, so no state carries over between maps.
std::vector<std::string> CheckMap(int number, const MapLayers& map) { return MapCheck(number, map).Run(); }

std::vector<std::string> CheckMapFile(int number, const std::string& path) {
    std::vector<uint8_t> bytes;
    // A read or decode failure comes back as a single problem text.
    if (!ReadBinaryFile(path, bytes)) return {"cannot read " + path};
    MapLayers map;
    std::string error;
    if (!DecodeFmf(bytes, map, error)) return {error};
    return CheckMap(number, map);
}

}  // namespace mapc
