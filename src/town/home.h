// The inside of a town building: its picture in the play area, the
// occupant's text in the upper right, the building menu in the lower right.
#pragma once

#include <cstdint>

#include "platform/bitmap.h"
#include "scenes/scene_base.h"
#include "town/home_window.h"

class Home : public SceneBase {
public:
    // Loads the picture of the building that player.map and player.building
    // name; a missing picture throws PictureLoadError.
    Home();
    ~Home() override;
    void Run() override;
    void Enter();
    void Step();
    void LanguageChanged(Bitmap& shown) override;

    Bitmap background;
    HomeWindow* menu;
    Rect source_rect;
    Rect dest_rect;
    int32_t talk_state = 0;  // 0 the greeting; 1..5 a conversation or a page prompt

private:
    void DrawTextBlock(int key);
    void Decide(int key);

    HomeWindow menu_window_;
};

// The leave entry of every building: back to the field, one tile below the
// door, facing down.
void LeaveBuilding();
