/*
 * Builds and runs the title scene. The constructor loads the background and seeds the random
 * numbers, and Enter starts the title music and fades the picture in. Each Step redraws the
 * background, the twinkle and the menu, then acts on decide. Game Start and Continue call their
 * game reset and then the field's hook when one is set, and ask for the map or the load screen.
 * Shut down closes the main window.
 */
#include "scenes/title.h"

#include "data/game_state.h"
#include "input/input.h"
#include "input/script.h"
#include "lang/messages.h"
#include "scenes/scene_factory.h"
#include "scenes/title_twinkle.h"
#include "settings/settings.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "shell/transition.h"
#include "sound/sound.h"

void (*reset_field_for_play)() = nullptr;

namespace {
// After this long at the title (about a minute, the title piece's round), the
// enhanced presentation's music moves on to the opening piece.
constexpr int64_t kTitleWaitFrames = 600;
}  // namespace

void RegisterTitleScene() {
    RegisterScene(SceneId::Title, [] { return static_cast<SceneBase*>(new Title()); });
}

const char* const kTitleEntries[3] = {N_("Game Start"), N_("Continue"), N_("Shut down")};

void TitleWindow::SetLayout(int lx, int ly, int lwidth, int lheight) {
    // The division truncates: the 104 used by the title stays 104, while 105 or 107 would become
    // 104.
    SelectableList::SetLayout(lx, ly, lwidth, lheight / 4 * 4);
}

int TitleWindow::RowCount() const { return 3; }

void TitleWindow::DrawRow(int row, int top) {
    const TextStyle style{FontFace::Gothic, 14, true, false, kWhite};
    d_img.text_style = style;
    d_img.DrawText(text_x + 32, top, Tr(kTitleEntries[row]), style);
}

void TitleWindow::DrawEntries() { SelectableList::DrawEntries(); }

Title::Title() : menu(&menu_window_) {
    class_name = "Title";
    source_rect = {};
    dest_rect = {};
    DetectJoystick();
    SeedRandom();
    LoadPictureOrThrow(background, PicturePath("Title_bg0"));
}

Title::~Title() = default;

void Title::Run() { RunLoop(*this, ExitKind::Fade); }

void Title::Enter() {
    PlayBgm(kBgmTitle);
    PlayTransition(background, kFadeIn, 32);
    // Step counts frames from here; the music change fires only on the frame exactly 600 after
    // this one.
    entered_frame_ = frame_count;
    menu->SetLayout(240, 360, 160, 104);
}

void Title::LanguageChanged(Bitmap& shown) {
    background.LoadBmp(PicturePath("Title_bg0"));  // unreadable: the picture already shown stays
    // The step's picture again: the background and the menu in the new language.
    const Bitmap frame = d_img;
    d_img.StretchFrom(background, {0, 0, 640, 480}, {0, 0, 640, 480});
    menu->Redraw();
    shown = d_img;
    d_img = frame;
}

void Title::Step() {
    source_rect = {0, 0, 640, 480};
    dest_rect = {0, 0, 640, 480};
    d_img.StretchFrom(background, source_rect, dest_rect);
    DrawTitleTwinkle(d_img);
    menu->SetLayout(240, 360, 160, 104);
    menu->Update();
    Present();
    // The equality makes this a one-frame check, and the CurrentBgm test leaves any other music
    // playing untouched.
    if (settings::EnhancedPart(settings::Setting::EnhancedMusic) && frame_count - entered_frame_ == kTitleWaitFrames &&
        CurrentBgm() == kBgmTitle) {
        PlayBgm(kBgmOpening);
    }
    if (ReadButton() == kButtonDecide) {
        switch (menu->cursor) {
            case 0:
                ResetForNewGame();
                if (reset_field_for_play) reset_field_for_play();
                RequestScene(SceneId::Map);
                PlaySe(kSeDecide);
                break;
            case 1:
                PlaySe(kSeDecide);
                ResetForContinue();
                if (reset_field_for_play) reset_field_for_play();
                RequestScene(SceneId::GLoadFile);
                break;
            case 2:
                PlaySe(kSeDecide);
                CloseMainWindow();
                break;
        }
    }
}
