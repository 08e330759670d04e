// The title screen: the picture, its music and the three-entry menu.
#pragma once

#include "gfx/window_base.h"
#include "platform/bitmap.h"
#include "scenes/scene_base.h"

class TitleWindow : public WindowBase {
public:
    void SetLayout(int x, int y, int width, int height);
    void Update();
    void DrawEntries();

    int32_t text_x = 0;
    int32_t text_y = 0;
    int32_t draw_row = 0;
    int32_t cursor = 0;
};

class Title : public SceneBase {
public:
    Title();
    ~Title() override;
    void Run() override;
    void Enter();
    void Step();

    Bitmap background;
    TitleWindow* menu;
    Rect source_rect;
    Rect dest_rect;

private:
    TitleWindow menu_window_;
};

// Where "Continue" leads: the load screen, supplied by that screen. Null
// until it exists: the choice then only performs its resets and sound.
extern SceneBase* (*create_load_scene)();
