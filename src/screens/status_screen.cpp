/*
 * Draws the status page: level, attack, defence, HP, experience and what is left to the next
 * level, then the names of the five equipped slots, over the labels in the background picture.
 * Enter composes the still picture on a_img once. Each Step draws onto d_img from that picture and
 * presents it. Cancel returns to the field, and Capture writes the current d_img as a BMP file.
 */
#include "screens/status_screen.h"

#include <cstdio>
#include <filesystem>

#include "data/catalogue.h"
#include "data/game_state.h"
#include "data/player_files.h"
#include "input/input.h"
#include "lang/messages.h"
#include "screens/screen_common.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "sound/sound.h"

namespace {

// A name from a table, or "Empty" (row 0) for an index outside it.
std::string NameAt(const GAME_EQUIPMENT* table, int rows, int32_t index) {
    // An index of -1, or one equal to rows, falls back to row 0's name; the name goes through Tr
    // for the current language.
    return Tr(table[index >= 0 && index < rows ? index : 0].name);
}

}  // namespace

int32_t ExperienceToNextLevel() {
    // At the last level index, or outside the range, there is no next level and 0 is returned.
    // Otherwise, for level 2 and experience 150 with exp_table[3] = 200, the result is 50.
    if (player.level < 0 || player.level >= kLastLevelIndex) return 0;
    return exp_table[player.level + 1] - player.experience;
}

Status::Status() {
    class_name = "Status";
    system_keys.capture = CaptureKey::Capture;
    source_rect = {};
    dest_rect = {};
    LoadPictureOrThrow(background, PicturePath("bg_status"));
}

Status::~Status() = default;

void Status::Run() { RunLoop(*this, ExitKind::MusicStop); }

void Status::Enter() {
    PlayBgm(kBgmEquipment);
    ComposeScreenFrame();
    source_rect = {32, 32, 608, 352};
    dest_rect = {32, 32, 608, 352};
    a_img.StretchFrom(background, source_rect, dest_rect);
}

void Status::Step() {
    Draw();
    Present();
}

void Status::Draw() {
    BeginScreenFrame();
    TextStyle style{FontFace::Mincho, 16, true, true, kWhite};
    d_img.text_style = style;
    d_img.DrawText(48, 40, Tr(N_("ステータス")), style);
    // player.level is 0-based, so index 0 is shown as level 1.
    d_img.DrawText(144, 64, std::to_string(player.level + 1), style);
    d_img.DrawText(144, 96, std::to_string(player.attack), style);
    d_img.DrawText(144, 128, std::to_string(player.defence), style);
    d_img.DrawText(344, 64, std::to_string(player.hp) + "/" + std::to_string(player.max_hp), style);
    d_img.DrawText(344, 96, std::to_string(player.experience), style);
    d_img.DrawText(344, 128, std::to_string(ExperienceToNextLevel()), style);

    // Equipment names are drawn upright; the numbers above stay italic.
    style.italic = false;
    d_img.text_style = style;
    d_img.DrawText(184, 176, NameAt(weapon_table, kEquipmentRows, player.weapon), style);
    d_img.DrawText(184, 208, NameAt(shield_table, kEquipmentRows, player.shield), style);
    d_img.DrawText(184, 240, NameAt(armour_table, kEquipmentRows, player.armour), style);
    d_img.DrawText(184, 272, NameAt(item_table, kItemRows, player.item), style);
    d_img.DrawText(184, 304, NameAt(ring_table, kEquipmentRows, player.ring), style);
}

void Status::LanguageChanged(Bitmap& shown) {
    // The page's labels are in its background: read again and put back in the play area.
    if (background.LoadBmp(PicturePath("bg_status"))) a_img.StretchFrom(background, source_rect, dest_rect);
    ComposeScreenFrame();
    // d_img is saved and restored, so the redrawn page ends up only in shown.
    const Bitmap frame = d_img;
    Draw();
    shown = d_img;
    d_img = frame;
}

void Status::ReadCancel() {
    if (ReadButton() == kButtonCancel) {
        ReturnToField();
        PlaySe(kSeCancel);
    }
}

void Status::Capture() {
    const std::string dir = CaptureDirectory();
    const std::string file = (std::filesystem::path(dir) / kStatusCaptureName).string();
    // If the directory cannot be made, the save is not tried. A failure is only reported on
    // stderr, and the screen carries on.
    if (!MakePlayerDirectory(dir) || !d_img.SaveBmp(file)) {
        std::fprintf(stderr, "veltrane: could not write the status capture %s\n", file.c_str());
    }
}
