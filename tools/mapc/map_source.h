// Map sources: a readable text description of one map (a legend of
// characters, a ground grid, an optional overlay grid and a list of actors)
// compiled into the three layers of a map file. The file format is described
// in tools/mapc/README.md.
#pragma once

#include <string>
#include <vector>

#include "catalogue.h"
#include "fmf.h"

namespace mapc {

enum class ActorKind { Wanderer, Chaser, Still };

struct ActorPlacement {
    ActorKind kind = ActorKind::Still;
    int slot = 0;
    int number = 0;    // character for wanderers and still actors, monster type for chasers
    int x = 0, y = 0;  // marker cell
    int line = 0;
};

struct CompiledMap {
    int number = 0;  // map number from the source's "map" line
    MapLayers layers;
    std::vector<ActorPlacement> actors;
    int start_x = -1, start_y = -1;
};

// Event-layer code that places the actor.
int ActorCode(const ActorPlacement& actor);

// Compiles source text against the catalogue. On failure returns false and sets
// error to "line N: reason".
bool CompileMapSource(const std::string& text, const TileCatalogue& tiles, CompiledMap& out, std::string& error);

}  // namespace mapc
