// Helpers shared by the tile painters: the palette of the field, tileable
// base textures and small drawing conveniences. Every texture repeats every
// 32 pixels so neighbouring tiles join without seams.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "image.h"
#include "noise.h"
#include "shapes.h"

using TilePainter = std::function<void(Image&)>;
using TileRegistry = std::map<std::string, TilePainter>;

void RegisterNatureTiles(TileRegistry& r);
void RegisterTownTiles(TileRegistry& r);
void RegisterTempleTiles(TileRegistry& r);
void RegisterOverlays(TileRegistry& r);

namespace pal {
inline const Col grass = rgb(92, 156, 64);
inline const Col grassDark = rgb(64, 122, 54);
inline const Col grassLight = rgb(128, 184, 80);
inline const Col grassTip = rgb(166, 210, 104);
inline const Col dirt = rgb(184, 142, 92);
inline const Col dirtDark = rgb(150, 110, 70);
inline const Col dirtLight = rgb(210, 172, 120);
inline const Col water = rgb(56, 112, 196);
inline const Col waterDeep = rgb(36, 78, 156);
inline const Col waterLight = rgb(110, 166, 228);
inline const Col foam = rgb(226, 240, 250);
inline const Col sand = rgb(230, 208, 150);
inline const Col stone = rgb(140, 140, 150);
inline const Col rock = rgb(132, 110, 90);
inline const Col bark = rgb(116, 78, 48);
inline const Col leaf = rgb(62, 136, 58);
inline const Col wood = rgb(168, 116, 64);
inline const Col plaster = rgb(236, 222, 186);
inline const Col timber = rgb(104, 66, 40);
inline const Col roofRed = rgb(188, 64, 48);
inline const Col thatch = rgb(206, 168, 86);
inline const Col temple = rgb(222, 214, 192);
inline const Col ink = rgb(28, 22, 30);
}  // namespace pal

// Base textures (whole tile).
void Grass(Image& t, int variant = 0);
void Dirt(Image& t, int seed = 0);
// variant: another scatter of swells and ripples, for water picked by position.
void Water(Image& t, bool deep = false, int variant = 0);
void Sand(Image& t, int seed = 0);
void RockFace(Image& t, Col base, int seed = 0);
// Posterised noise: base shaded by one of `steps` tones.
void Mottle(Image& t, Col base, int cell, float spread, int seed, int steps = 3);

// The ground under an object: the floor set by SetObjectFloor (when the
// object is drawn for a given floor of a map), otherwise the object's usual one.
void ObjectFloor(Image& t, const TilePainter& usual);
void SetObjectFloor(const TilePainter* floor);

// A 32x32 transparent layer for an object; Stamp outlines it and draws it.
Image Layer();
void Stamp(Image& t, Image obj, bool outline = true, int dx = 0, int dy = 0);
// Darkens the ground under an object.
void Shadow(Image& t, float cx, float cy, float rx, float ry, int alpha = 70);
// Blocks of a masonry wall: rows of given height, staggered.
void Bricks(Image& t, int x, int y, int w, int h, int bw, int bh, Col base, Col mortar, int seed);
// Wooden planks running left-right (vertical = false) or up-down.
void Planks(Image& t, int x, int y, int w, int h, int size, bool vertical, Col base, int seed);

// Tree crowns, drawn shifted by dy so the part of a crown that hangs into
// the trunk's own cell (dy = -32) matches the overlay above it (dy = 0).
// kind: 0 broad-leaved, 1 pine, 2 fruit tree, 3 dense forest.
void Canopy(Image& t, int kind, int dy);
// Shoreline distance helpers: land edges of water tiles.
float ShoreEdge(float u, int side);
