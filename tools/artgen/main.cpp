// artgen: writes every picture of the game from the sources under assets/.
//
//   artgen --tiles assets/tiles.txt --game DIR --res DIR
//   artgen --tiles assets/tiles.txt --contact-sheet out.bmp
//   artgen --icons DIR          (veltrane-32.png .. veltrane-256.png)
//   artgen --labels CODE.mo --pictures DIR
//                               (the pictures with words in them, their words
//                               from a language's catalogue, laid out in DIR as
//                               in the game directory: DIR/Title_bg0, DIR/res/...)
#include <cstdio>
#include <cstring>
#include <string>

#include "app_icon.h"
#include "art.h"
#include "labels.h"
#include "text.h"

namespace {

// Returns 2, so a bad command line can be told apart from exit code 1, which means a read or write
// failed.
int usage() {
  std::fprintf(stderr,
               "usage: artgen --tiles FILE --game DIR --res DIR\n"
               "       artgen --tiles FILE --contact-sheet OUT.bmp\n"
               "       artgen --icons DIR\n"
               "       artgen --labels CODE.mo --pictures DIR\n");
  return 2;
}

// keyed is passed straight to SaveBmp; only the window, overlay, character, icon, title-twinkle
// and walk sheets pass true.
bool save(const Image& img, const std::string& path, bool keyed) {
  if (!SaveBmp(img, path, keyed)) {
    std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string tiles, game, res, contact, icons_dir, labels, pictures;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the option's value; if the option is last on the line, this
    // returns false and the program ends with the usage exit.
    auto next = [&](std::string& dst) {
      if (i + 1 >= argc) return false;
      dst = argv[++i];
      return true;
    };
    bool ok = true;
    if (a == "--tiles") ok = next(tiles);
    else if (a == "--game") ok = next(game);
    else if (a == "--res") ok = next(res);
    else if (a == "--contact-sheet") ok = next(contact);
    else if (a == "--icons") ok = next(icons_dir);
    else if (a == "--labels") ok = next(labels);
    else if (a == "--pictures") ok = next(pictures);
    else ok = false;
    // Any unknown option or missing value stops parsing at once, before any mode runs.
    if (!ok) return usage();
  }
  // Modes are chosen in this order: --icons first, then --labels/--pictures, then the tile modes.
  // Options meant for a mode that is not run are ignored.
  if (!icons_dir.empty()) {
    bool ok = true;
    // Every size is tried even after one fails, so each unwritable path is reported before the
    // exit with 1.
    for (int size : kAppIconSizes) {
      const std::string path = icons_dir + "/veltrane-" + std::to_string(size) + ".png";
      if (!SavePng(MakeAppIcon(size), path)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        ok = false;
      }
    }
    return ok ? 0 : 1;
  }
  if (!labels.empty() || !pictures.empty()) {
    // --labels and --pictures only work together; either one alone is a usage error.
    if (labels.empty() || pictures.empty()) return usage();
    // The catalogue is loaded before TextInit and before any picture is drawn.
    if (!LoadLabels(labels)) {
      std::fprintf(stderr, "artgen: cannot read the catalogue %s\n", labels.c_str());
      return 1;
    }
    TextInit();
    // Only the four pictures with words in them are written, at the same relative paths the tile
    // mode uses under --game and --res.
    bool ok = save(MakeTitle(), pictures + "/Title_bg0", false);
    ok &= save(MakeStatusBg(), pictures + "/bg_status", false);
    ok &= save(MakeFrame(), pictures + "/res/Image_frame.bmp", false);
    ok &= save(MakeEquipLabels(), pictures + "/res/Image_equip.bmp", false);
    TextQuit();
    return ok ? 0 : 1;
  }
  // The tile modes need --tiles, plus either --contact-sheet or both --game and --res. When
  // --contact-sheet is given, --game and --res are ignored.
  if (tiles.empty() || (contact.empty() && (game.empty() || res.empty()))) return usage();

  std::vector<TileEntry> cat;
  std::string error;
  if (!ReadCatalogue(tiles, cat, error)) {
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return 1;
  }
  TextInit();

  // These counters go to the sheet makers by reference and are reported at the end as entries
  // drawn as placeholders.
  int missingGround = 0, missingOverlay = 0;
  // Each sheet is built once and used by whichever output is chosen below.
  Image tileSheet = MakeTileSheet(cat, missingGround);
  Image overlaySheet = MakeOverlaySheet(cat, missingOverlay);
  Image hero = MakeHeroSheet();
  Image folk = MakeTownsfolkSheet();
  Image monsters = MakeMonsterSheet();
  Image icons = MakeIconSheet();

  bool ok = true;
  // The contact sheet replaces the game output: it is then the only file written.
  if (!contact.empty()) {
    ok = save(MakeContactSheet(cat, tileSheet, overlaySheet, hero, folk, monsters, icons), contact, false);
  } else {
    // Using &= keeps going after a failed save, so every unwritable path is reported and the exit
    // code becomes 1.
    ok &= save(MakeTitle(), game + "/Title_bg0", false);
    ok &= save(tileSheet, game + "/Tile001", false);
    // Home1 to Home8 come from MakeInterior(1) to MakeInterior(8).
    for (int n = 1; n <= 8; ++n) ok &= save(MakeInterior(n), game + "/Home" + std::to_string(n), false);
    ok &= save(MakeEquipBg(), game + "/Equip_bg", false);
    ok &= save(MakeStatusBg(), game + "/bg_status", false);
    ok &= save(MakeFrame(), res + "/Image_frame.bmp", false);
    ok &= save(MakeEquipLabels(), res + "/Image_equip.bmp", false);
    ok &= save(MakeWindowSheet(), res + "/ImageList_window.bmp", true);
    ok &= save(overlaySheet, res + "/ImageList_tile.bmp", true);
    ok &= save(hero, res + "/ImageList_char000.bmp", true);
    ok &= save(folk, res + "/ImageList_char001.bmp", true);
    ok &= save(monsters, res + "/ImageList_char002.bmp", true);
    ok &= save(icons, res + "/ImageList_equip_tip.bmp", true);
    // The enhanced presentation's moving pictures, beside the game's own.
    ok &= save(MakeAnimatedTileFrames(cat), res + "/Anim_tiles.bmp", false);
    ok &= save(MakeTitleTwinkle(), res + "/Anim_title.bmp", true);
    ok &= save(MakeHeroWalkSheet(), res + "/Walk_char000.bmp", true);
    ok &= save(MakeTownsfolkWalkSheet(), res + "/Walk_char001.bmp", true);
  }
  // The placeholder warning is printed whichever output ran, and it does not change the exit code.
  if (missingGround || missingOverlay)
    std::fprintf(stderr, "artgen: warning: %d ground and %d overlay entries drawn as placeholders\n", missingGround,
                 missingOverlay);
  TextQuit();
  return ok ? 0 : 1;
}
