/*
 * Runs the equipment screen and the rules behind it. Each Step draws the owned icons and moves a
 * frame cursor clamped to the grid. It then applies decide, or a rest in column 0, through
 * ChooseEquipment, and brings the equipped flags and the hero's attack and defence in line with
 * the four indices. After that it draws the numbers, the preview of the cell under the cursor and
 * the frames around what is equipped. Column k of a grid row is entry k of that row's catalogue
 * table. EquipRowIndex hands back a reference, so a choice writes straight into player.
 */
#include "screens/equipment.h"

#include <algorithm>
#include <array>

#include "data/game_state.h"
#include "input/input.h"
#include "lang/messages.h"
#include "screens/screen_common.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "sound/sound.h"

namespace {

constexpr int kGridLeft = 120;
constexpr int kGridTop = 120;
constexpr int kCell = 48;
constexpr int kRightmostX = kGridLeft + kCell * (kEquipGridColumns - 1);  // 360
constexpr int kBottomY = kGridTop + kCell * (kEquipGridRows - 1);         // 264
constexpr int kPauseMs = 500;

const GAME_EQUIPMENT& Row(int r, int k) { return CatalogueTable(EquipRowCatalogue(r))[k]; }

}  // namespace

// Any r outside 0..2 falls to the rings.
Catalogue EquipRowCatalogue(int r) {
    switch (r) {
        case kWeaponRow: return Catalogue::Weapons;
        case kShieldRow: return Catalogue::Shields;
        case kArmourRow: return Catalogue::Armour;
        default: return Catalogue::Rings;
    }
}

int32_t& EquipRowIndex(int r) {
    switch (r) {
        case kWeaponRow: return player.weapon;
        case kShieldRow: return player.shield;
        case kArmourRow: return player.armour;
        default: return player.ring;
    }
}

EquipChoice ChooseEquipment(int k, int r) {
    int32_t& index = EquipRowIndex(r);
    // Another owned column becomes the index, with the equip sound and a pause. Another column not
    // owned changes nothing but gives the refusal sound and the pause. The equipped column itself
    // takes the equipment off without a pause. Column 0 with nothing equipped gives no sound.
    if (k != index) {
        if (Row(r, k).owned) {
            index = k;
            return {kSeEquip, true};
        }
        return {kSeRefused, true};
    }
    if (index != 0) {
        index = 0;  // decide on the equipped cell takes it off
        return {kSeEquip, false};
    }
    return {};
}

// Clears the flags of the grid's six columns in each table, then sets the one entry each of the
// four indices names.
void SyncEquippedFlags() {
    for (Catalogue which : {Catalogue::Weapons, Catalogue::Armour, Catalogue::Shields, Catalogue::Rings}) {
        GAME_EQUIPMENT* table = CatalogueTable(which);
        for (int k = 0; k < kEquipGridColumns; ++k) table[k].equipped = 0;
    }
    // Loaded indices are checked to lie inside the tables; stay inside them anyway.
    auto mark = [](GAME_EQUIPMENT* table, int32_t index) {
        if (index >= 0 && index < kEquipmentRows) table[index].equipped = 1;
    };
    mark(weapon_table, player.weapon);
    mark(armour_table, player.armour);
    mark(shield_table, player.shield);
    mark(ring_table, player.ring);
}

void ComputeAttackDefence() {
    // An index outside the table falls back to entry 0, the nothing column.
    auto at = [](const GAME_EQUIPMENT* table, int32_t index) -> const GAME_EQUIPMENT& {
        return table[index >= 0 && index < kEquipmentRows ? index : 0];
    };
    player.attack = player.base_attack + at(weapon_table, player.weapon).attack;
    player.defence =
        player.base_defence + at(shield_table, player.shield).defence + at(armour_table, player.armour).defence;
}

EquipPreview PreviewEquipment(int k, int r) {
    EquipPreview p;
    if (k < 0 || k >= kEquipmentRows || r < 0 || r >= kEquipGridRows) return p;
    const GAME_EQUIPMENT& row = Row(r, k);
    if (!row.owned) return p;
    p.name = Tr(row.name);
    p.description = Tr(row.description);
    auto defence_of = [](const GAME_EQUIPMENT* table, int32_t index) {
        return table[index >= 0 && index < kEquipmentRows ? index : 0].defence;
    };
    switch (r) {
        // The preview replaces the weapon rather than adding to it: base 5 and a weapon of 3 show
        // 8, whatever is held now.
        case kWeaponRow: p.attack = std::to_string(player.base_attack + row.attack); break;
        case kShieldRow:
            // A shield or armour preview keeps the other of the two as equipped and swaps in only
            // this one.
            p.defence = std::to_string(player.base_defence + row.defence + defence_of(armour_table, player.armour));
            break;
        case kArmourRow:
            p.defence = std::to_string(player.base_defence + defence_of(shield_table, player.shield) + row.defence);
            break;
        default: break;  // rings give neither
    }
    return p;
}

Equipment::Equipment() : message(&message_window_) {
    class_name = "Equipment";
    source_rect = {};
    dest_rect = {};
    LoadPictureOrThrow(background, "Equip_bg");
}

Equipment::~Equipment() = default;

void Equipment::Run() { RunLoop(*this, ExitKind::MusicStop); }

void Equipment::Enter() {
    // 168 is column 1 of the top row: (168 - 96) / 48 = 1.
    cursor_x = 168;
    cursor_y = 120;
    OpenCharacterScreen(*message, background, source_rect, dest_rect);
}

void Equipment::DrawGridIcons() {
    for (int i = 1; i < kEquipGridColumns; ++i) {
        for (int r = 0; r < kEquipGridRows; ++r) {
            if (Row(r, i).owned) {
                ImageList_equip_tip.Draw(d_img, kGridLeft + kCell * i, kGridTop + kCell * r,
                                         EquipTipIcon(EquipRowCatalogue(r), i));
            }
        }
    }
}

void Equipment::MoveCursor() {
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

void Equipment::DrawLabels() {
    source_rect = {32, 320, 512, 346};
    dest_rect = {34, 318, 514, 344};
    d_img.StretchFrom(Image_equip, source_rect, dest_rect);
    // (cursor_y - 96) / 48 maps y 120..264 to rows 0..3. That row's label is cut from x 264 of the
    // picture, the others from x 64.
    const int cursor_row = (cursor_y - 96) / kCell;
    for (int r = 0; r < kEquipGridRows; ++r) {
        const int top = 128 + kCell * r;
        const int left = r == cursor_row ? 264 : 64;
        source_rect = {left, top, left + 100, top + 26};
        dest_rect = {64, top, 164, top + 26};
        d_img.StretchFrom(Image_equip, source_rect, dest_rect);
    }
}

void Equipment::Step() {
    BeginScreenFrame();
    DrawGridIcons();
    MoveCursor();
    // No cursor frame is drawn in column 0 (x 120).
    if (cursor_x > 128) {
        const int x = cursor_x, y = cursor_y;
        DrawFrameRect(d_img, {x - 2, y - 2, x + 34, y + 34}, kWhite);
        DrawFrameRect(d_img, {x - 3, y - 3, x + 35, y + 35}, kWhite);
    }
    DrawLabels();

    // x 120..360 gives columns 0..5: (120 - 96) / 48 = 0 and (360 - 96) / 48 = 5.
    const int k = (cursor_x - 96) / kCell;
    const int r = (cursor_y - 96) / kCell;
    // Resting in column 0 takes the row's equipment off without decide.
    if (ReadButton() == kButtonDecide || cursor_x <= 128) {
        EquipChoice choice = ChooseEquipment(k, r);
        if (choice.se) PlaySe(static_cast<unsigned>(choice.se));
        if (choice.pause) Delay(kPauseMs);
    }
    // Runs every frame after the choice, so the flags match the indices even when they came from a
    // loaded file.
    SyncEquippedFlags();

    const TextStyle style{FontFace::Gothic, 16, true, true, kWhite};
    d_img.text_style = style;
    // Recomputed before the numbers are drawn, so a change made this frame already shows.
    ComputeAttackDefence();
    const std::string attack = std::to_string(player.attack);
    const std::string defence = std::to_string(player.defence);

    const EquipPreview preview = PreviewEquipment(k, r);
    message->shown = true;
    message->visible = true;
    std::array<std::string, 10> lines;
    lines[0] = preview.name;
    lines[1] = preview.description;
    message->SetLines(lines);

    d_img.DrawText(128, 320, attack, style);
    d_img.DrawText(218, 320, preview.attack, style);
    d_img.DrawText(352, 320, defence, style);
    d_img.DrawText(442, 320, preview.defence, style);

    // Index 0 means nothing equipped, so only rows holding something get the double frame at their
    // column.
    for (int row = 0; row < kEquipGridRows; ++row) {
        const int32_t index = EquipRowIndex(row);
        if (index <= 0) continue;
        const int x = kGridLeft + kCell * index, y = kGridTop + kCell * row;
        DrawFrameRect(d_img, {x - 1, y - 1, x + 33, y + 33}, kEquippedFrame);
        DrawFrameRect(d_img, {x, y, x + 32, y + 32}, kEquippedFrame);
    }

    message->Draw();
    Present();
}

void Equipment::LanguageChanged(Bitmap& shown) { RedrawScreenChrome(shown); }

void Equipment::ReadCancel() {
    if (ReadButton() == kButtonCancel) {
        ReturnToField();
        PlaySe(kSeCancel);
    }
}
