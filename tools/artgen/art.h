// The pictures of the game, one function each. main.cpp writes them out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "image.h"

// ---- the tile catalogue (assets/tiles.txt) ----
struct TileEntry {
  bool overlay = false;
  int value = 0;
  std::string name;
  std::string description;
};
bool ReadCatalogue(const std::string& path, std::vector<TileEntry>& out, std::string& error);

// ---- shared screen art ----
Image MakeFrame();          // Image_frame, 640x480
Image MakeWindowSheet();    // ImageList_window, 256x96
Image MakeTitle();          // Title_bg0, 640x480
Image MakeEquipLabels();    // Image_equip, 640x480
Image MakeEquipBg();        // Equip_bg, 640x480
Image MakeStatusBg();       // bg_status, 640x480
Image MakeInterior(int n);  // Home1..Home8, 640x480

// ---- field art ----
// Paints one ground tile / overlay image by catalogue name; returns false
// when there is no art for the name (the caller draws a placeholder).
bool PaintGround(const std::string& name, Image& tile32);
bool PaintOverlay(const std::string& name, Image& tile32);
Image Placeholder(const std::string& name, bool overlay);
Image MakeTileSheet(const std::vector<TileEntry>& cat, int& missing);     // Tile001
Image MakeOverlaySheet(const std::vector<TileEntry>& cat, int& missing);  // ImageList_tile

// ---- characters ----
Image MakeHeroSheet();       // ImageList_char000, 768x192
Image MakeTownsfolkSheet();  // ImageList_char001, 768x1152
Image MakeMonsterSheet();    // ImageList_char002, 768x1152
Image MakeIconSheet();       // ImageList_equip_tip, 512x224

// Pastes a 64x64 frame for character n, phase p (0, 12, 24), facing f.
void PutFrame(Image& sheet, int n, int phase, int facing, const Image& frame);

// ---- animation (pictures for the enhanced presentation, in files of their own) ----
// The frame of the moving parts being painted: water, the fountain, flames,
// the title's stars and glitter. 0 is the still picture every specified file
// shows; 1..kAnimFrames-1 are the extra frames.
constexpr int kAnimFrames = 4;
extern int anim_frame;
// Frames 1..3 of the ground tile sheet, stacked top to bottom, each laid out
// as Tile001 (the tiles that do not move are the same in every frame).
Image MakeAnimatedTileFrames(const std::vector<TileEntry>& cat);
// Frames 1..3 of the title's stars and glitter, stacked, 640x480 each: only
// the pixels that differ from Title_bg0, the rest transparent.
Image MakeTitleTwinkle();
// Four walking phases (left foot, passing, right foot, passing with a bob of
// one pixel) for the hero and the townspeople: 64x64 cells, 16 a row,
// character n at cell 16 n + 4 phase + facing.
Image MakeHeroWalkSheet();
Image MakeTownsfolkWalkSheet();

// ---- review ----
Image MakeContactSheet(const std::vector<TileEntry>& cat, const Image& tiles, const Image& overlays, const Image& hero,
                       const Image& folk, const Image& monsters, const Image& icons);
