/*
 * Each maker here returns a plain black 640x480 picture, and MakeContactSheet returns the tile
 * sheet unchanged, ignoring its other inputs.
 */
#include "art.h"






Image MakeEquipBg() { return Image(640, 480, rgb(0,0,0)); }
Image MakeStatusBg() { return Image(640, 480, rgb(0,0,0)); }
Image MakeWindowPicture() { return Image(640, 480, rgb(0,0,0)); }
Image MakeInterior(int) { return Image(640, 480, rgb(0,0,0)); }
Image MakeContactSheet(const std::vector<TileEntry>&, const Image& tiles, const Image&, const Image&, const Image&, const Image&, const Image&) { return tiles; }
