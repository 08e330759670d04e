#include "screens/save_load.h"

#include <string>

#include "data/game_state.h"
#include "data/save_file.h"
#include "gfx/status_bar.h"
#include "input/input.h"
#include "lang/messages.h"
#include "scenes/scene_factory.h"
#include "screens/screen_common.h"
#include "settings/settings.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "sound/sound.h"

namespace {

constexpr const char* kSavePrompt = N_("どのファイルにセーブしますか？");
constexpr const char* kLoadPrompt = N_("どのファイルをロードしますか？");

// What the two screens share when they open: the frame, the status bar, the
// play area of the background and a freshly read file list.
void EnterFileScreen(const Bitmap& background, FileWindow& files, Rect& source_rect, Rect& dest_rect) {
    PlayBgm(kBgmEquipment);
    ComposeScreenFrame();
    source_rect = {32, 32, 608, 352};
    dest_rect = {32, 32, 608, 352};
    a_img.StretchFrom(background, source_rect, dest_rect);
    files.ScanSaveSlots();
    files.SetLayout(32, 64, 572, 288);
    files.visible = true;
}

void DrawPrompt(const char* prompt) {
    const TextStyle style{FontFace::Mincho, 16, true, true, kWhite};
    d_img.text_style = style;
    d_img.DrawText(32, 36, Tr(prompt), style);
}

// The load screen opened from the title, in the enhanced presentation: no
// hero yet, so no status bar of one.
bool WithoutHero(const SceneBase& scene) {
    return load_from_title == 1 && scene.class_name == std::string("GLoadFile") &&
           settings::EnhancedPart(settings::Setting::EnhancedGauges);
}

// The picture of one frame, up to its presentation.
void DrawFileScreen(FileWindow& files, const char* prompt, bool without_hero) {
    BeginScreenFrame();
    if (without_hero) DrawStatusBarWithoutHero(d_img);
    files.SetLayout(32, 64, 572, 288);
    files.visible = true;
    files.Update();
    DrawPrompt(prompt);
    Present();
}

// After a change of language: the list's dates written again in it (each
// file still listed read again for its time, nothing else of the list
// changed), then the frame's picture again, the list as it was drawn.
void RedrawFileScreen(FileWindow& files, const char* prompt, Bitmap& shown) {
    SaveSlotSummary fresh;
    ScanSaveSlots(fresh);
    for (int p = 0; p < kSaveSlotCount; ++p) {
        if (files.slot_exists[p] == 1 && fresh.slot_exists[p] == 1 && fresh.slot_time[p] == files.slot_time[p]) {
            files.slot_stamp[p] = fresh.slot_stamp[p];
        }
    }
    ComposeScreenFrame();
    const Bitmap frame = d_img;
    BeginScreenFrame();
    files.Redraw();
    DrawPrompt(prompt);
    shown = d_img;
    d_img = frame;
}

void ActOnDecision(const FileDecision& d) {
    PlaySe(static_cast<unsigned>(d.se));
    WaitRelease(kButtonDecide);
    if (d.to_field) ReturnToField();
}

}  // namespace

FileDecision DecideSave(FileWindow& files) {
    if (SaveGame(files.cursor) != 0) return {kSeRefused, false};
    return {kSeSave, true};
}

FileDecision DecideLoad(FileWindow& files) {
    const int slot = files.cursor;
    if (slot < 0 || slot >= kSaveSlotCount || files.slot_exists[slot] != 1) return {kSeRefused, false};
    if (LoadGame(slot) != 0) {
        files.MarkSlotMissing(slot);
        return {kSeRefused, false};
    }
    return {kSeLoad, true};
}

GSaveFile::GSaveFile() : files(&file_window_) {
    class_name = "GSaveFile";
    system_keys.capture = CaptureKey::WaitRelease;
    source_rect = {};
    dest_rect = {};
    LoadPictureOrThrow(background, "Equip_bg");
}

GSaveFile::~GSaveFile() = default;

void GSaveFile::Run() { RunLoop(*this, ExitKind::MusicStop); }

void GSaveFile::Enter() { EnterFileScreen(background, *files, source_rect, dest_rect); }

void GSaveFile::Step() {
    DrawFileScreen(*files, kSavePrompt, false);
    // An existing file in the slot is overwritten without a question.
    if (ReadButton() == kButtonDecide) ActOnDecision(DecideSave(*files));
}

void GSaveFile::LanguageChanged(Bitmap& shown) { RedrawFileScreen(*files, kSavePrompt, shown); }

void GSaveFile::ReadCancel() {
    if (ReadButton() == kButtonCancel) {
        ReturnToField();
        PlaySe(kSeCancel);
    }
}

GLoadFile::GLoadFile() : files(&file_window_) {
    class_name = "GLoadFile";
    system_keys.capture = CaptureKey::WaitRelease;
    source_rect = {};
    dest_rect = {};
    LoadPictureOrThrow(background, "Equip_bg");
}

GLoadFile::~GLoadFile() = default;

void GLoadFile::Run() { RunLoop(*this, ExitKind::MusicStop); }

void GLoadFile::Enter() {
    EnterFileScreen(background, *files, source_rect, dest_rect);
    if (WithoutHero(*this)) DrawStatusBarWithoutHero(a_img);
}

void GLoadFile::Step() {
    DrawFileScreen(*files, kLoadPrompt, WithoutHero(*this));
    if (ReadButton() == kButtonDecide) ActOnDecision(DecideLoad(*files));
}

void GLoadFile::LanguageChanged(Bitmap& shown) { RedrawFileScreen(*files, kLoadPrompt, shown); }

void GLoadFile::ReadCancel() {
    if (ReadButton() == kButtonCancel) {
        field_reentry = 1;
        if (load_from_title == 1) {
            RequestSceneIfNone(SceneId::Title);
        } else {
            ReturnToField();
        }
        PlaySe(kSeCancel);
    }
}
