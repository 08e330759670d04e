// Whole-map pictures (2048 x 2048) drawn as the field draws a map: ground
// tiles, the actors facing down at their places, then the overlay images.
#pragma once

#include <string>
#include <vector>

#include "bmp.h"

namespace mapc {

struct RenderArt {
    Image tile_sheet;                // Tile001
    Image overlays;                  // res/ImageList_tile.bmp
    Image hero;                      // res/ImageList_char000.bmp
    Image townspeople;               // res/ImageList_char001.bmp
    Image monsters;                  // res/ImageList_char002.bmp
    std::vector<std::string> notes;  // pictures that were missing: flat colours stand in
};

RenderArt LoadRenderArt(const std::string& game_dir);

// marks: outline the exits (red), the arrival places (green) and the doors (yellow).
bool RenderMapFile(const std::string& map_path, int number, const RenderArt& art, bool marks,
                   const std::string& out_path, std::string& error);

}  // namespace mapc
