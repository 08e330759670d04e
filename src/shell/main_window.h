// The main window's surfaces, design-time pictures and image lists, and its
// close event.
#pragma once

#include "platform/bitmap.h"
#include "platform/image_list.h"

extern Bitmap d_img;        // back buffer: every frame is drawn here
extern Bitmap a_img;        // composition surface for a scene's first picture
extern Bitmap d_img2;       // what the player sees, scaled to the window
extern Bitmap black_img;    // scratch picture of fades to black
extern Bitmap Image_frame;  // frame and status-bar art
extern Bitmap Image_equip;  // equipment screen art

extern ImageList ImageList1;  // the current map's actor sprites
extern ImageList ImageList_tile;
extern ImageList ImageList_char000;
extern ImageList ImageList_char001;
extern ImageList ImageList_char002;
extern ImageList ImageList_window;
extern ImageList ImageList_equip_tip;

extern bool quit_requested;

// Loads the window's pictures from the res/ directory; throws PictureLoadError.
void LoadWindowResources();

// The window's close event: keep the size mode and stop every loop.
void FormClose();
// Closes the main window as its close box would.
void CloseMainWindow();
