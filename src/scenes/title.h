// The title screen: the picture, its music and the three-entry menu.
#pragma once

#include <cstdint>

#include "platform/bitmap.h"
#include "scenes/scene_base.h"
#include "ui/selectable_list.h"

// The title menu's entries as originally written (drawn in the current language).
extern const char* const kTitleEntries[3];

// The three entries: Game Start, Continue, Shut down.
class TitleWindow : public SelectableList {
public:
    // The height is taken down to a multiple of 4.
    void SetLayout(int x, int y, int width, int height);
    int RowCount() const override;
    void DrawRow(int row, int top) override;
    void DrawEntries() override;
};

class Title : public SceneBase {
public:
    Title();
    ~Title() override;
    void Run() override;
    void Enter();
    void Step();
    void LanguageChanged(Bitmap& shown) override;

    Bitmap background;
    TitleWindow* menu;
    Rect source_rect;
    Rect dest_rect;

private:
    TitleWindow menu_window_;
    int64_t entered_frame_ = 0;  // the frame the title came up (its music's wait)
};

// The field's own reset when play starts from the title (its monster table),
// supplied by the field; null without one.
extern void (*reset_field_for_play)();

// Makes the title known to the scene factory.
void RegisterTitleScene();
