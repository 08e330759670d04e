#include "map_source.h"

#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace mapc {

namespace {

struct Variant {
    std::string name;
    int weight = 1;
};

// What one character of the ground grid stands for.
struct LegendEntry {
    std::vector<Variant> tiles;      // ground tiles, picked per cell by weight
    std::string box;                 // 9-piece group (roofs): PREFIX_tl .. PREFIX_br
    std::string edges;               // group with edge pieces PREFIX_n/_s/_w/_e (paths)
    std::string south;               // tile on the group's southern edge (forest)
    bool shore = false;              // water that draws its shore toward land
    bool wet = false;                // counts as water for the shores around it
    std::string over, above, below;  // overlay on the cell, the cell above, the cell below
    std::string eave;                // roof eave overlay family on a wall row ("red", "thatch")
    std::optional<int> event;        // event value of the cell
    bool on_floor = false;           // object drawn over the floor around it: NAME_on_FLOOR when drawn
    bool quad = false;               // laid in two-by-two pieces: NAME_q1.._q3 by the cell's place
    bool walled = false;             // edge pieces only where a wall is beside the cell
    bool apart = false;              // a wall standing clear of a range: the range takes its edges beside it
    char summit = 0;                 // a two-by-two block holding this character is drawn as that one
    int line = 0;                    // the legend line, for errors found while laying the grid
};

uint32_t CellHash(int map, int x, int y, char c) {
    uint32_t h = static_cast<uint32_t>(map) * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
                 static_cast<uint32_t>(y) * 0xC2B2AE3Du ^
                 static_cast<uint32_t>(static_cast<unsigned char>(c)) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

struct Parser {
    Parser(const TileCatalogue& t, CompiledMap& o, std::string& e) : tiles(t), out(o), error(e) {}

    const TileCatalogue& tiles;
    CompiledMap& out;
    std::string& error;
    int line_number = 0;

    std::map<char, LegendEntry> legend;
    std::map<char, std::string> overlay_legend;
    std::vector<std::string> ground_rows, overlay_rows;

    bool Fail(const std::string& why) {
        error = "line " + std::to_string(line_number) + ": " + why;
        return false;
    }

    bool NeedGround(const std::string& name) {
        return tiles.HasGround(name) || Fail("unknown ground tile '" + name + "'");
    }
    bool NeedOverlay(const std::string& name) {
        return tiles.HasOverlay(name) || Fail("unknown overlay image '" + name + "'");
    }

    bool ParseLegendLine(const std::string& line) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key.size() != 1) return Fail("legend key must be one character, got '" + key + "'");
        const char c = key[0];
        if (legend.count(c)) return Fail(std::string("legend key '") + c + "' given twice");
        LegendEntry e;
        std::string word;
        while (words >> word) {
            const auto eq = word.find('=');
            if (eq != std::string::npos) {
                const std::string opt = word.substr(0, eq), val = word.substr(eq + 1);
                if (opt == "box") e.box = val;
                else if (opt == "edges") {
                    bool any = false;
                    for (const char* piece : {"_n", "_s", "_w", "_e", "_ns", "_we"})
                        any |= tiles.HasGround(val + piece);
                    if (!any) return Fail("edges=" + val + ": no edge piece " + val + "_n/_s/_w/_e in the catalogue");
                    e.edges = val;
                } else if (opt == "south") {
                    if (!NeedGround(val)) return false;
                    e.south = val;
                } else if (opt == "summit") {
                    if (val.size() != 1) return Fail("summit= takes one grid character");
                    e.summit = val[0];
                } else if (opt == "over") {
                    if (!NeedOverlay(val)) return false;
                    e.over = val;
                } else if (opt == "above") {
                    if (!NeedOverlay(val)) return false;
                    e.above = val;
                } else if (opt == "below") {
                    if (!NeedOverlay(val)) return false;
                    e.below = val;
                } else if (opt == "eave") {
                    for (const char* end : {"_l", "_m", "_r"})
                        if (!NeedOverlay("eave_" + val + end)) return false;
                    e.eave = val;
                } else if (opt == "event") {
                    try {
                        e.event = std::stoi(val);
                    } catch (...) {
                        return Fail("bad event value '" + val + "'");
                    }
                    if (*e.event < 0 || *e.event > 0xFFFF) return Fail("bad event value '" + val + "'");
                } else return Fail("unknown legend option '" + opt + "'");
            } else if (word == "shore") {
                e.shore = e.wet = true;
            } else if (word == "wet") {
                e.wet = true;
            } else if (word == "floor") {
                e.on_floor = true;
            } else if (word == "quad") {
                e.quad = true;
            } else if (word == "walled") {
                e.walled = true;
            } else if (word == "apart") {
                e.apart = true;
            } else {
                Variant v;
                const auto star = word.find('*');
                v.name = word.substr(0, star);
                if (star != std::string::npos) {
                    try {
                        v.weight = std::stoi(word.substr(star + 1));
                    } catch (...) {
                        v.weight = 0;
                    }
                    if (v.weight <= 0) return Fail("bad weight in '" + word + "'");
                }
                e.tiles.push_back(v);
            }
        }
        // An object drawn over the floor around it may name a base that has no
        // tile of its own: each cell then needs its NAME_on_FLOOR piece (checked
        // where the grid is laid). Any other name must be in the catalogue.
        for (const auto& v : e.tiles)
            if (!e.on_floor && !NeedGround(v.name)) return false;
        e.line = line_number;
        if (!e.box.empty()) {
            for (const char* piece : {"_tl", "_t", "_tr", "_l", "_m", "_r", "_bl", "_b", "_br"})
                if (!NeedGround(e.box + piece)) return false;
        } else if (e.tiles.empty()) {
            return Fail(std::string("legend key '") + c + "' names no ground tile");
        }
        if (e.shore)
            for (const char* piece : {"n", "s", "w", "e", "nw", "ne", "sw", "se", "in_nw", "in_ne", "in_sw", "in_se"})
                if (!NeedGround(std::string("shore_") + piece)) return false;
        legend[c] = e;
        return true;
    }

    bool ParseOverlayLegendLine(const std::string& line) {
        std::istringstream words(line);
        std::string key, name, extra;
        words >> key >> name;
        if (key.size() != 1 || name.empty() || (words >> extra)) return Fail("expected '<char> <overlay name>'");
        if (key[0] == '.') return Fail("'.' means no overlay and cannot be redefined");
        if (!NeedOverlay(name)) return false;
        overlay_legend[key[0]] = name;
        return true;
    }

    bool ParseActorLine(const std::string& line) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "start") {
            int x = -1, y = -1;
            if (!(words >> x >> y)) return Fail("expected 'start <x> <y>'");
            if (out.start_x >= 0) return Fail("second start marker");
            out.start_x = x;
            out.start_y = y;
            return true;
        }
        ActorPlacement a;
        a.line = line_number;
        std::string what, at;
        if (kind == "wanderer") a.kind = ActorKind::Wanderer;
        else if (kind == "chaser") a.kind = ActorKind::Chaser;
        else if (kind == "still") a.kind = ActorKind::Still;
        else return Fail("unknown actor kind '" + kind + "'");
        if (!(words >> a.slot >> what >> a.number >> at >> a.x >> a.y) || at != "at")
            return Fail("expected '" + kind + " <slot> " + (a.kind == ActorKind::Chaser ? "type" : "char") +
                        " <n> at <x> <y>'");
        if (a.kind == ActorKind::Chaser ? what != "type" : what != "char") return Fail("unexpected '" + what + "'");
        if (a.slot < 0 || a.slot > 31) return Fail("slot must be 0..31");
        if (a.kind == ActorKind::Chaser ? (a.number < 0 || a.number > 15) : (a.number < 0 || a.number > 14))
            return Fail("character or type out of range");
        out.actors.push_back(a);
        return true;
    }

    bool Parse(const std::string& text) {
        std::istringstream lines(text);
        std::string raw;
        std::string section;
        bool have_map = false;
        while (std::getline(lines, raw)) {
            ++line_number;
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            const bool grid = section == "ground" || section == "overlay";
            std::string line = raw;
            if (!grid) {
                const auto hash = line.find('#');
                if (hash != std::string::npos) line.erase(hash);
            }
            std::istringstream words(line);
            std::string first;
            if (!(words >> first)) {
                if (grid) return Fail("empty line inside a grid");
                continue;
            }
            if (section.empty()) {
                if (first == "map") {
                    if (!(words >> out.number) || out.number < 1 || out.number > 20) return Fail("bad map number");
                    have_map = true;
                } else if (first == "legend" || first == "ground" || first == "overlay" || first == "olegend" ||
                           first == "actors") {
                    section = first;
                } else {
                    return Fail("unknown section '" + first + "'");
                }
                continue;
            }
            if (first == "end" && line.find_first_not_of(" \t", line.find("end") + 3) == std::string::npos) {
                if (grid && (section == "ground" ? ground_rows : overlay_rows).size() != kMapSize)
                    return Fail(section + " grid has " +
                                std::to_string((section == "ground" ? ground_rows : overlay_rows).size()) +
                                " rows, expected 64");
                section.clear();
                continue;
            }
            if (grid) {
                auto& rows = section == "ground" ? ground_rows : overlay_rows;
                if (rows.size() == kMapSize) return Fail(section + " grid has more than 64 rows");
                if (raw.size() != kMapSize)
                    return Fail(section + " row has " + std::to_string(raw.size()) + " characters, expected 64");
                rows.push_back(raw);
            } else if (section == "legend") {
                if (!ParseLegendLine(line)) return false;
            } else if (section == "olegend") {
                if (!ParseOverlayLegendLine(line)) return false;
            } else if (section == "actors") {
                if (!ParseActorLine(line)) return false;
            }
        }
        if (!section.empty()) return Fail("section '" + section + "' has no 'end'");
        if (!have_map) return Fail("no 'map <number>' line");
        if (ground_rows.size() != kMapSize) return Fail("no ground grid");
        return true;
    }

    // The ground value of an entry's first tile. An object on the floor whose
    // base has no tile of its own is drawn only as NAME_on_FLOOR, which
    // blocks like every object: it counts as a wall.
    int FirstValue(const LegendEntry& e) const {
        const auto it = tiles.ground.find(e.tiles.front().name);
        return it == tiles.ground.end() ? 0 : it->second;
    }

    const LegendEntry* At(int x, int y) const {
        if (x < 0 || y < 0 || x >= kMapSize || y >= kMapSize) return nullptr;
        return &legend.at(ground_rows[y][x]);
    }

    std::string ShorePiece(int x, int y) const {
        auto water = [&](int dx, int dy) {
            const LegendEntry* e = At(x + dx, y + dy);
            return e == nullptr || e->wet;  // beyond the map edge: no shore drawn
        };
        const bool n = !water(0, -1), s = !water(0, 1), w = !water(-1, 0), e = !water(1, 0);
        // An outer corner where the shore runs on at a slant (water at a
        // corner cell along the slant, so the bank steps one cell over each
        // row) takes the straight-cut piece, if listed, rather than a round.
        auto corner = [&](const char* name, int dx, int dy) {
            const std::string cut = std::string("shore_d_") + name;
            if (n + s + w + e == 2 && tiles.HasGround(cut) && (water(dx, dy) || water(-dx, -dy))) return cut;
            return std::string("shore_") + name;
        };
        if (n && w) return corner("nw", 1, -1);
        if (n && e) return corner("ne", 1, 1);
        if (s && w) return corner("sw", 1, 1);
        if (s && e) return corner("se", 1, -1);
        if (n + s + w + e == 1) {
            // A bank along one side and land at a far corner too (a stream two
            // cells wide stepping aside): the piece drawing both, if listed.
            const std::string side = n ? "shore_n" : s ? "shore_s" : w ? "shore_w" : "shore_e";
            const struct {
                int dx, dy;
                const char* name;
            } far[] = {{-1, -1, "nw"}, {1, -1, "ne"}, {-1, 1, "sw"}, {1, 1, "se"}};
            for (const auto& c : far) {
                const bool touches = (n && c.dy < 0) || (s && c.dy > 0) || (w && c.dx < 0) || (e && c.dx > 0);
                if (!touches && !water(c.dx, c.dy) && tiles.HasGround(side + "_in_" + c.name))
                    return side + "_in_" + c.name;
            }
            return side;
        }
        if (!water(-1, -1)) return "shore_in_nw";
        if (!water(1, -1)) return "shore_in_ne";
        if (!water(-1, 1)) return "shore_in_sw";
        if (!water(1, 1)) return "shore_in_se";
        return {};
    }

    std::string BoxPiece(int x, int y, const std::string& group) const {
        auto same = [&](int dx, int dy) {
            const LegendEntry* e = At(x + dx, y + dy);
            return e != nullptr && e->box == group;
        };
        const bool n = same(0, -1), s = same(0, 1), w = same(-1, 0), e = same(1, 0);
        const char* row = !n ? "t" : !s ? "b" : "";
        const char* col = !w ? "l" : !e ? "r" : "";
        std::string piece = std::string(row) + col;
        if (piece.empty()) piece = "m";
        return group + "_" + piece;
    }

    // Path edges: the grass border runs along the side where the path ends.
    // Where two sides meet, the corner piece GROUP_nw.. rounds the turn; where
    // the path goes on all round but a diagonal neighbour is not path, the
    // inner corner GROUP_in_nw.. closes the border there. A piece missing from
    // the catalogue falls back to the side piece (or plain), and a path one
    // cell wide takes GROUP_ns (running left-right) or GROUP_we, else plain.
    // The southern edge piece (a forest's trunks standing on grass) shows the
    // ground under the group, so it is only laid over a floor, or over a group
    // of walls with edges of its own (a mountain range), which draws the
    // ground along its side; above any other wall the group runs on into it.
    bool FloorBelow(int x, int y) const {
        const LegendEntry* e = At(x, y + 1);
        if (e != nullptr && !e->edges.empty() && e->edges != At(x, y)->edges) return true;
        return e != nullptr && !e->tiles.empty() && FirstValue(*e) >= 256;
    }

    // A side piece may come in a second drawing, PIECE_2, whose ends agree
    // with the first: a long edge then mixes both by position, so its outline
    // does not repeat cell by cell.
    std::string Varied(const std::string& piece, int x, int y) const {
        if (piece.empty() || !tiles.HasGround(piece + "_2")) return piece;
        return (CellHash(out.number, x, y, 0) >> 7) % 2 ? piece + "_2" : piece;
    }

    std::string EdgePiece(int x, int y, const std::string& group) const {
        // An object standing on a path counts as path; a range of walls (the
        // mountains) runs on into any wall beside it, so only floors make
        // edges - and the things standing on a floor (a rock, a tent, a tree's
        // trunk), which show the ground around them, so the range ends in its
        // border behind them instead of a square corner. Two groups of walls
        // with edges of their own (a forest against a range) both draw their
        // edges where they meet, so a strip of ground winds between them.
        // Beside a range (laid in quarters), water, whose banks are drawn
        // inside its own cells, and a building standing clear of the range
        // (`apart`) count as floor too: the rock ends in its foot or flank
        // over a strip of grass, which joins the water's bank or lies before
        // the building's roof and walls.
        const LegendEntry* self = At(x, y);
        const bool walls = !self->tiles.empty() && FirstValue(*self) < 256;
        auto same = [&](int dx, int dy) {
            const LegendEntry* e = At(x + dx, y + dy);
            if (e == nullptr || e->edges == group) return true;
            // A bridge (a floor counting as water) carries the road on.
            if (!walls && e->wet && !e->shore && !e->tiles.empty() && FirstValue(*e) > 256) return true;
            if (walls)
                return e->edges.empty() && !e->tiles.empty() && !e->on_floor && e->above.empty() &&
                       !(self->quad && (e->wet || e->apart)) && FirstValue(*e) < 256;
            if (self->walled && (e->tiles.empty() || FirstValue(*e) >= 256)) return true;
            if (!e->on_floor) return false;
            // An object stands in the group when its floor is any ground of
            // the group (a square paved inside a street's kerbs).
            const std::string floor = FloorAround(x + dx, y + dy);
            if (floor == group) return true;
            for (const auto& [k, entry] : legend)
                if (entry.edges == group && !entry.tiles.empty() && entry.tiles.front().name == floor) return true;
            return false;
        };
        auto have = [&](const std::string& piece) {
            return tiles.HasGround(group + piece) ? group + piece : std::string();
        };
        const bool n = !same(0, -1), s = !same(0, 1), w = !same(-1, 0), e = !same(1, 0);
        const int sides = n + s + w + e;
        if (sides == 1) return Varied(have(n ? "_n" : s ? "_s" : w ? "_w" : "_e"), x, y);
        // A tongue one cell wide: its rounded end GROUP_end_n.. (named by the
        // way it points), if listed.
        if (sides == 3) return have(!s ? "_end_n" : !n ? "_end_s" : !e ? "_end_w" : "_end_e");
        if (sides == 2 && (n || s) && (w || e)) {
            std::string piece = have(std::string("_") + (n ? "n" : "s") + (w ? "w" : "e"));
            if (piece.empty()) piece = have(w ? "_w" : "_e");
            if (piece.empty()) piece = have(n ? "_n" : "_s");
            return piece;
        }
        if (sides == 2) return have(n ? "_ns" : "_we");  // a runner one cell wide
        if (sides != 0) return {};
        const bool nw = !same(-1, -1), ne = !same(1, -1), sw = !same(-1, 1), se = !same(1, 1);
        if (nw + ne + sw + se != 1) return {};
        return have(nw ? "_in_nw" : ne ? "_in_ne" : sw ? "_in_sw" : "_in_se");
    }

    // The floor an object stands on: the most common walkable ground among
    // its four neighbours (then the four diagonals), named by the first tile
    // of that neighbour's legend entry. Empty when no floor is next to it.
    std::string FloorAround(int x, int y) const {
        std::map<std::string, int> count;
        for (const int ring : {0, 1}) {
            static const int kSides[2][4][2] = {{{0, -1}, {-1, 0}, {1, 0}, {0, 1}},
                                                {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
            for (const auto& d : kSides[ring]) {
                const LegendEntry* n = At(x + d[0], y + d[1]);
                if (n == nullptr || n->on_floor || n->tiles.empty() || n->event) continue;
                const std::string& name = n->tiles.front().name;
                if (tiles.ground.at(name) <= 256) continue;
                ++count[name];
            }
            if (!count.empty()) break;
        }
        std::string best;
        int most = 0;
        for (const auto& [name, n] : count)
            if (n > most) {
                best = name;
                most = n;
            }
        return best;
    }

    // The entry a character stands for without its summit: the one whose
    // summit it is, if any, else its own.
    const LegendEntry* BareOf(char c) const {
        for (const auto& [k, entry] : legend)
            if (entry.summit == c) return &entry;
        return &legend.at(c);
    }

    // Whether the two-by-two block holding cell (x, y) lies whole inside its
    // range: each of its cells (on the map) is of that range (bare, or its
    // summit) and none of them is an edge piece.
    bool WholeBlock(int x, int y, const LegendEntry* bare) const {
        const int q = QuarterOf(x, y), bx = x - (q & 1), by = y - q / 2;
        for (int k = 0; k < 4; ++k) {
            const int cx = bx + k % 2, cy = by + k / 2;
            if (cx < 0 || cx >= kMapSize) continue;
            if (BareOf(ground_rows[cy][cx]) != bare) return false;
            if (!bare->edges.empty() && !EdgePiece(cx, cy, bare->edges).empty()) return false;
        }
        return true;
    }

    // Whether the two-by-two block whose top-left cell is (bx, by) has its
    // range's summit marked in one of its cells (on the map).
    bool HoldsSummit(int bx, int by, const LegendEntry* bare) const {
        if (!bare->summit) return false;
        for (int k = 0; k < 4; ++k) {
            const int x = bx + k % 2, y = by + k / 2;
            if (x >= 0 && x < kMapSize && ground_rows[y][x] == bare->summit) return true;
        }
        return false;
    }

    // Which drawing of its range the two-by-two block whose top-left cell is
    // (bx, by) takes, as an index into the entry's tiles. Only a whole block
    // inside its range that holds no summit takes any but the first. Among
    // the others a drawing is picked by the block's place, never the one of
    // the block on its left, and where there is a choice, not one of the two
    // blocks above it either, so no two neighbours look alike and the range
    // shows no repeating grid.
    int BlockDrawing(int bx, int by, const LegendEntry* bare) {
        const auto key = std::make_pair(bx, by);
        if (auto it = block_drawing.find(key); it != block_drawing.end()) return it->second;
        int pick = 0;
        const int cx = bx < 0 ? bx + 1 : bx;
        const bool summit = HoldsSummit(bx, by, bare);
        if (by >= 0 && by + 1 < kMapSize && cx >= 0 && cx < kMapSize && bare->tiles.size() > 1 && !summit &&
            WholeBlock(cx, by, bare)) {
            auto neighbour = [&](int nx, int ny) {
                if (ny < 0 || nx + 1 < 0 || nx >= kMapSize) return -1;
                const int x = nx < 0 ? nx + 1 : nx;
                return BareOf(ground_rows[ny][x]) == bare ? BlockDrawing(nx, ny, bare) : -1;
            };
            const int left = neighbour(bx - 2, by), upLeft = neighbour(bx - 1, by - 2),
                      upRight = neighbour(bx + 1, by - 2);
            const uint32_t hash = CellHash(out.number, bx, by, 0);
            const int n = static_cast<int>(bare->tiles.size());
            for (const bool strict : {true, false}) {
                int total = 0;
                auto allowed = [&](int i) { return i != left && (!strict || (i != upLeft && i != upRight)); };
                for (int i = 0; i < n; ++i) total += allowed(i) ? bare->tiles[i].weight : 0;
                if (total == 0) continue;
                int at = static_cast<int>(hash % static_cast<uint32_t>(total));
                for (int i = 0; i < n; ++i) {
                    if (!allowed(i)) continue;
                    if (at < bare->tiles[i].weight) {
                        pick = i;
                        break;
                    }
                    at -= bare->tiles[i].weight;
                }
                break;
            }
        }
        block_drawing[key] = pick;
        return pick;
    }
    std::map<std::pair<int, int>, int> block_drawing;

    // Which quarter of a two-by-two piece a cell shows: 0 top left, 1 top
    // right, 2 bottom left, 3 bottom right. Every other row of pieces is set
    // one cell to the right, as bricks are, so a range has no straight seams.
    static int QuarterOf(int x, int y) { return ((x + ((y >> 1) & 1)) & 1) + 2 * (y & 1); }

    bool Build() {
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x) {
                const char c = ground_rows[y][x];
                if (!legend.count(c)) {
                    line_number = 0;
                    error = "ground grid row " + std::to_string(y) + " column " + std::to_string(x) + ": character '" +
                            std::string(1, c) + "' is not in the legend";
                    return false;
                }
            }
        std::vector<std::vector<bool>> overlay_fixed(kMapSize, std::vector<bool>(kMapSize, false));
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x) {
                out.layers.event[y][x] = kParameterBase;
                out.layers.overlay[y][x] = 0;
            }
        if (!overlay_rows.empty())
            for (int y = 0; y < kMapSize; ++y)
                for (int x = 0; x < kMapSize; ++x) {
                    const char c = overlay_rows[y][x];
                    if (c == '.' || c == ' ') continue;
                    if (!overlay_legend.count(c)) {
                        error = "overlay grid row " + std::to_string(y) + " column " + std::to_string(x) +
                                ": character '" + std::string(1, c) + "' is not in the overlay legend";
                        return false;
                    }
                    out.layers.overlay[y][x] = tiles.overlay.at(overlay_legend.at(c));
                    overlay_fixed[y][x] = true;
                }
        auto put_overlay = [&](int x, int y, const std::string& name) {
            if (x < 0 || y < 0 || x >= kMapSize || y >= kMapSize || overlay_fixed[y][x]) return;
            out.layers.overlay[y][x] = tiles.overlay.at(name);
        };
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x) {
                const char c = ground_rows[y][x];
                const LegendEntry* chosen = &legend.at(c);
                const LegendEntry* bare = BareOf(c);
                if (bare->summit) {
                    if (!legend.count(bare->summit)) {
                        error = std::string("summit=") + bare->summit + ": character not in the legend";
                        return false;
                    }
                    // A summit stands only on a whole block inside its range:
                    // where an edge or another wall cuts into the block, it
                    // stays bare.
                    const int q = QuarterOf(x, y);
                    chosen = HoldsSummit(x - (q & 1), y - q / 2, bare) && WholeBlock(x, y, bare)
                                 ? &legend.at(bare->summit)
                                 : bare;
                }
                const LegendEntry& e = *chosen;
                std::string name;
                if (e.shore) name = ShorePiece(x, y);
                if (name.empty() && !e.box.empty() && e.tiles.empty()) name = BoxPiece(x, y, e.box);
                if (name.empty() && !e.edges.empty()) name = EdgePiece(x, y, e.edges);
                if (name.empty() && !e.south.empty() && y + 1 < kMapSize && ground_rows[y + 1][x] != c &&
                    FloorBelow(x, y))
                    name = Varied(e.south, x, y);
                if (name.empty()) {
                    if (e.quad && e.tiles.size() > 1) {
                        // The drawings of a two-by-two piece differ inside the
                        // block: one is picked for the whole block.
                        const int q = QuarterOf(x, y), bx = x - (q & 1), by = y - q / 2;
                        name = e.tiles[&e == bare ? BlockDrawing(bx, by, bare) : 0].name;
                    } else {
                        int total = 0;
                        for (const auto& v : e.tiles) total += v.weight;
                        int pick = static_cast<int>(CellHash(out.number, x, y, c) % static_cast<uint32_t>(total));
                        for (const auto& v : e.tiles) {
                            if (pick < v.weight) {
                                name = v.name;
                                break;
                            }
                            pick -= v.weight;
                        }
                    }
                    if (e.on_floor) {
                        const std::string floor = FloorAround(x, y);
                        if (!floor.empty() && tiles.HasGround(name + "_on_" + floor)) name += "_on_" + floor;
                        else if (!tiles.HasGround(name)) {
                            line_number = e.line;
                            return Fail("'" + name + "' has no tile of its own and " +
                                        (floor.empty() ? "no floor is beside it"
                                                       : "'" + name + "_on_" + floor + "' is not in the catalogue") +
                                        " (ground grid row " + std::to_string(y) + " column " + std::to_string(x) +
                                        ")");
                        }
                    }
                }
                if (e.quad && QuarterOf(x, y)) {
                    const std::string quarter = name + "_q" + std::to_string(QuarterOf(x, y));
                    if (tiles.HasGround(quarter)) name = quarter;
                }
                out.layers.ground[y][x] = tiles.ground.at(name);
                if (e.event) out.layers.event[y][x] = static_cast<uint16_t>(*e.event);
                if (!e.over.empty()) put_overlay(x, y, e.over);
                if (!e.above.empty()) put_overlay(x, y - 1, e.above);
                if (!e.below.empty() && y + 1 < kMapSize && ground_rows[y + 1][x] != c) put_overlay(x, y + 1, e.below);
                if (!e.eave.empty()) {
                    const bool left = x > 0 && !legend.at(ground_rows[y][x - 1]).eave.empty();
                    const bool right = x + 1 < kMapSize && !legend.at(ground_rows[y][x + 1]).eave.empty();
                    const char* end = (!left && right) ? "_l" : (left && !right) ? "_r" : "_m";
                    put_overlay(x, y, "eave_" + e.eave + end);
                }
            }
        return PlaceMarkers();
    }

    bool PlaceMarkers() {
        std::set<int> slots;
        std::vector<std::vector<bool>> marker(kMapSize, std::vector<bool>(kMapSize, false));
        auto in_scan = [](int v) { return v >= 4 && v <= 59; };
        for (const auto& a : out.actors) {
            line_number = a.line;
            if (!in_scan(a.x) || !in_scan(a.y)) return Fail("actor marker outside cells 4..59");
            if (slots.count(a.slot)) return Fail("slot " + std::to_string(a.slot) + " used twice");
            slots.insert(a.slot);
            if (marker[a.y][a.x] || marker[a.y][a.x + 1] || (a.x > 0 && marker[a.y][a.x - 1]))
                return Fail("actor marker next to or on another marker");
            marker[a.y][a.x] = true;
            out.layers.event[a.y][a.x] = static_cast<uint16_t>(ActorCode(a));
            out.layers.event[a.y][a.x + 1] = static_cast<uint16_t>(kParameterBase + a.slot);
        }
        if (out.start_x >= 0) {
            line_number = 0;
            if (!in_scan(out.start_x) || !in_scan(out.start_y)) return Fail("start marker outside cells 4..59");
            if (marker[out.start_y][out.start_x] || (out.start_x > 0 && marker[out.start_y][out.start_x - 1]))
                return Fail("start marker on an actor's cells");
            out.layers.event[out.start_y][out.start_x] = 64;
        }
        return true;
    }
};

}  // namespace

int ActorCode(const ActorPlacement& actor) {
    switch (actor.kind) {
        case ActorKind::Wanderer: return actor.number;
        case ActorKind::Chaser: return 16 + actor.number;
        case ActorKind::Still: return 32 + actor.number;
    }
    return 0;
}

bool CompileMapSource(const std::string& text, const TileCatalogue& tiles, CompiledMap& out, std::string& error) {
    out = CompiledMap{};
    Parser p(tiles, out, error);
    return p.Parse(text) && p.Build();
}

}  // namespace mapc
