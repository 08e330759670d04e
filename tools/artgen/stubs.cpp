#include "art.h"


Image MakeHeroSheet() { return Image(768, 192); }
Image MakeTownsfolkSheet() { return Image(768, 1152); }
Image MakeMonsterSheet() { return Image(768, 1152); }
Image MakeIconSheet() { return Image(512, 224); }
Image MakeEquipBg() { return Image(640, 480, rgb(0,0,0)); }
Image MakeStatusBg() { return Image(640, 480, rgb(0,0,0)); }
Image MakeWindowPicture() { return Image(640, 480, rgb(0,0,0)); }
Image MakeInterior(int) { return Image(640, 480, rgb(0,0,0)); }
Image MakeContactSheet(const std::vector<TileEntry>&, const Image& tiles, const Image&, const Image&, const Image&, const Image&, const Image&) { return tiles; }
