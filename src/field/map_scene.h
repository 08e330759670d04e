// The field: the scene in which the game is played.
#pragma once

#include <cstdint>

#include "field/menu_window.h"
#include "gfx/info_window.h"
#include "gfx/mes_window.h"
#include "platform/bitmap.h"
#include "scenes/scene_base.h"

// Field state that outlives a visit.
extern int32_t input_dir;
extern int32_t field_pause_frames;
extern int32_t defence_cooldown;

class Map : public SceneBase {
public:
    Map();
    ~Map() override;
    void Run() override;
    void Enter();
    void Step();
    void LanguageChanged(Bitmap& shown) override;

    Bitmap tile_sheet;
    Bitmap view_bitmap;
    MesWindow* message;
    MenuWindow* menu_window;
    InfoWindow* second_notice;
    Rect source_rect;
    Rect dest_rect;
    int32_t move_phase = 0;
    int32_t ring_phase = 0;
    int32_t regen_phase = 0;
    int32_t talk_cooldown = 0;

private:
    void AdvanceCounters();
    void ChooseMenuEntry();

    MesWindow message_window_;
    MenuWindow menu_window_;
    InfoWindow second_notice_window_;
};

// Makes the field known to the scene factory, with its reset for the title.
void RegisterFieldScenes();
