// The item screen: every row of the item table on a grid of 4 rows of 11
// cells, a frame cursor, the description of an owned item under it, and the
// selection. The potion, the wing and the mirror are used at once and lead
// back to the field; any other owned item is only selected.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/mes_window.h"
#include "platform/bitmap.h"
#include "scenes/scene_base.h"

constexpr int kItemGridColumns = 11;
constexpr int kItemGridRows = 4;
// Where the wing carries the hero: the town, in front of its north gate.
constexpr int32_t kWingMap = 1, kWingX = 992, kWingY = 96;
constexpr int32_t kMirrorFreezeFrames = 600;

// Decide on item row i: selects an owned row and uses it when it is the
// potion, the wing or the mirror; refuses a row that is not owned;
// deselects the selected row. Changes the game state as it goes and returns
// the sounds to play in order, whether the field is to be entered again and
// whether the short pause follows.
struct ItemChoice {
    std::vector<int> sounds;
    bool to_field = false;
    bool pause = false;
};
ItemChoice ChooseItem(int i);

class Item : public SceneBase {
public:
    Item();
    ~Item() override;
    void Run() override;
    void Enter();
    void Step();
    void ReadCancel();
    void LanguageChanged(Bitmap& shown) override;

    Bitmap background;
    MesWindow* message;
    Rect source_rect;
    Rect dest_rect;
    int32_t cursor_x = 48;
    int32_t cursor_y = 120;

private:
    void MoveCursor();

    MesWindow message_window_;
};
