/*
 * Runs the item screen and the rule for choosing an item. Cell (row j, column k) stands for item
 * row i = 11 * j + k. Step draws each owned row's icon and moves a clamped frame cursor. It passes
 * decide to ChooseItem, plays the returned sounds in order, goes back to the field and pauses as
 * told. ChooseItem changes player and item_table itself. The potion, the wing and the mirror are
 * used up when chosen; any other owned row is only selected.
 */
#include "screens/item_screen.h"

#include <algorithm>
#include <array>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "input/input.h"
#include "lang/messages.h"
#include "screens/screen_common.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "sound/sound.h"

namespace {

constexpr int kGridLeft = 48;
constexpr int kGridTop = 120;
constexpr int kCell = 48;
constexpr int kRightmostX = kGridLeft + kCell * (kItemGridColumns - 1);  // 528
constexpr int kBottomY = kGridTop + kCell * (kItemGridRows - 1);         // 264
constexpr int kPauseMs = 500;

}  // namespace

// An owned potion, for example, becomes the selection, sets hp to max_hp and is marked not owned.
// It returns the equip sound then the potion sound, a return to the field and a pause.
ItemChoice ChooseItem(int i) {
    ItemChoice c;
    if (i < 0 || i >= kItemRows) return c;
    if (i != player.item) {
        c.pause = true;
        if (!item_table[i].owned) {
            c.sounds.push_back(kSeRefused);
            return c;
        }
        player.item = i;
        // The wing and the mirror have sounds of their own instead.
        if (i != kItemWing && i != kItemMirror) c.sounds.push_back(kSeEquip);
        switch (i) {
            case kItemPotion:
                player.hp = player.max_hp;
                item_table[kItemPotion].owned = 0;
                c.sounds.push_back(kSePotion);
                c.to_field = true;
                break;
            case kItemWing:
                item_table[kItemWing].owned = 0;
                player.map = kWingMap;
                player.x = kWingX;
                player.y = kWingY;
                player.dir = kDirDown;
                c.sounds.push_back(kSeWing);
                c.to_field = true;
                break;
            case kItemMirror:
                enemy_freeze_frames = kMirrorFreezeFrames;
                item_table[kItemMirror].owned = 0;
                c.sounds.push_back(kSeMirror);
                c.to_field = true;
                break;
            default: break;  // only selected
        }
        return c;
    }
    // Deciding on the selected row clears the selection. Row 0 counts as nothing, so deciding on
    // it while it is selected returns no sound.
    if (player.item > 0) {
        player.item = 0;
        c.sounds.push_back(kSeEquip);
    }
    return c;
}

Item::Item() : message(&message_window_) {
    class_name = "Item";
    source_rect = {};
    dest_rect = {};
    LoadPictureOrThrow(background, "Equip_bg");
}

Item::~Item() = default;

void Item::Run() { RunLoop(*this, ExitKind::MusicStop); }

void Item::Enter() {
    cursor_x = kGridLeft;
    cursor_y = kGridTop;
    OpenCharacterScreen(*message, background, source_rect, dest_rect);
}

void Item::MoveCursor() {
    const int32_t old_x = cursor_x, old_y = cursor_y;
    switch (ReadDirection()) {
        case kDirUp: cursor_y -= kCell; break;
        case kDirRight: cursor_x += kCell; break;
        case kDirDown: cursor_y += kCell; break;
        case kDirLeft: cursor_x -= kCell; break;
        default: break;
    }
    cursor_x = std::clamp(cursor_x, kGridLeft, kRightmostX);
    cursor_y = std::clamp(cursor_y, kGridTop, kBottomY);
    if (cursor_x != old_x || cursor_y != old_y) PlaySe(kSeCursor);
}

void Item::Step() {
    BeginScreenFrame();
    for (int j = 0; j < kItemGridRows; ++j) {
        for (int k = 0; k < kItemGridColumns; ++k) {
            const int i = kItemGridColumns * j + k;
            if (item_table[i].owned) {
                ImageList_equip_tip.Draw(d_img, kGridLeft + kCell * k, kGridTop + kCell * j,
                                         EquipTipIcon(Catalogue::Items, i));
            }
        }
    }
    MoveCursor();
    {
        const int x = cursor_x, y = cursor_y;
        DrawFrameRect(d_img, {x - 2, y - 2, x + 34, y + 34}, kWhite);
        DrawFrameRect(d_img, {x - 3, y - 3, x + 35, y + 35}, kWhite);
    }
    const int k = (cursor_x - kGridLeft) / kCell;
    // (cursor_y - 96) / 48 maps y 120..264 to rows 0..3, and x 48..528 maps to columns 0..10. For
    // example, x 96 and y 168 give row 1, column 1, item 12.
    const int j = (cursor_y - 96) / kCell;
    const int i = kItemGridColumns * j + k;

    if (ReadButton() == kButtonDecide) {
        const ItemChoice choice = ChooseItem(i);
        for (int se : choice.sounds) PlaySe(static_cast<unsigned>(se));
        // The return to the field is asked for before the pause. Waiting for release keeps one
        // press from counting as a second decide.
        if (choice.to_field) ReturnToField();
        if (choice.pause) Delay(kPauseMs);
        WaitRelease(kButtonDecide);
    }

    // An empty cell leaves the last item's text in the box.
    if (item_table[i].owned) {
        message->shown = true;
        message->visible = true;
        std::array<std::string, 10> lines;
        lines[0] = Tr(item_table[i].name);
        lines[1] = Tr(item_table[i].description);
        message->SetLines(lines);
    }

    // The selection frame goes at column item % 11 and row item / 11; item 0 draws no frame.
    if (player.item > 0 && player.item < kItemRows) {
        const int x = kGridLeft + kCell * (player.item % kItemGridColumns);
        const int y = kGridTop + kCell * (player.item / kItemGridColumns);
        DrawFrameRect(d_img, {x - 1, y - 1, x + 33, y + 33}, kEquippedFrame);
        DrawFrameRect(d_img, {x, y, x + 32, y + 32}, kEquippedFrame);
    }

    message->Draw();
    Present();
}

void Item::LanguageChanged(Bitmap& shown) { RedrawScreenChrome(shown); }

void Item::ReadCancel() {
    if (ReadButton() == kButtonCancel) {
        ReturnToField();
        PlaySe(kSeCancel);
    }
}
