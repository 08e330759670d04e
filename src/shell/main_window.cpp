/*
 * Defines the main window's shared surfaces and image lists, loads their pictures at start-up, and
 * handles closing. FormClose saves the settings and raises quit_requested, which other loops such
 * as the fades check to stop.
 */
#include "shell/main_window.h"

#include "lang/messages.h"
#include "platform/platform.h"
#include "shell/presentation.h"

Bitmap d_img, a_img, d_img2, black_img, Image_frame, Image_equip;
ImageList ImageList1(64, 64);
ImageList ImageList_tile(32, 32);
ImageList ImageList_char000(64, 64);
ImageList ImageList_char001(64, 64);
ImageList ImageList_char002(64, 64);
ImageList ImageList_window(32, 32);
ImageList ImageList_equip_tip(32, 32);

bool quit_requested = false;

void LoadWindowResources() {
    LoadPictureOrThrow(Image_frame, PicturePath("res/Image_frame.bmp"));
    LoadPictureOrThrow(Image_equip, PicturePath("res/Image_equip.bmp"));
    ImageList_tile.LoadSheetOrThrow("res/ImageList_tile.bmp");
    ImageList_char000.LoadSheetOrThrow("res/ImageList_char000.bmp");
    ImageList_char001.LoadSheetOrThrow("res/ImageList_char001.bmp");
    ImageList_char002.LoadSheetOrThrow("res/ImageList_char002.bmp");
    ImageList_window.LoadSheetOrThrow("res/ImageList_window.bmp");
    ImageList_equip_tip.LoadSheetOrThrow("res/ImageList_equip_tip.bmp");
    // black_img is not read from a file; it only gets the back buffer's 640 x 480 size here.
    black_img.Resize(640, 480);
}

void FormClose() {
    // The settings are saved first, so the size mode and fullscreen state in effect at closing are
    // the ones written.
    SaveSettings();
    quit_requested = true;
}

void CloseMainWindow() { platform::RequestClose(); }
