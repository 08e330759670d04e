// The main window's surfaces, design-time pictures and image lists, the
// scene-switch globals, and the game's start-up and driver loop.
#pragma once

#include "platform/bitmap.h"
#include "platform/image_list.h"

class SceneBase;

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

extern SceneBase* current_scene;
extern SceneBase* next_scene;
extern bool quit_requested;
extern int fade_on_scene_exit;

// Asks for the next scene (the last request of a frame wins). A request
// already pending gives way: its scene never ran, so it is dropped.
void RequestScene(SceneBase* scene);

// Loads the window's pictures from the res/ directory; throws PictureLoadError.
void LoadWindowResources();

// The window's close event: keep the size mode and stop every loop.
void FormClose();
// Closes the main window as its close box would.
void CloseMainWindow();

// Start-up and the scene driver; returns when the game ends.
void Timer1Timer();
// Frees the scenes left when the game has ended.
void ReleaseScenes();
