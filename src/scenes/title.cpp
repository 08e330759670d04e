#include "scenes/title.h"

#include "data/game_state.h"
#include "input/input.h"
#include "lang/messages.h"
#include "scenes/scene_factory.h"
#include "scenes/title_twinkle.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "shell/transition.h"
#include "sound/sound.h"

void (*reset_field_for_play)() = nullptr;

void RegisterTitleScene() {
    RegisterScene(SceneId::Title, [] { return static_cast<SceneBase*>(new Title()); });
}

const char* const kTitleEntries[3] = {N_("Game Start"), N_("Continue"), N_("Shut down")};

void TitleWindow::SetLayout(int lx, int ly, int lwidth, int lheight) {
    SelectableList::SetLayout(lx, ly, lwidth, lheight / 4 * 4);
}

int TitleWindow::RowCount() const { return 3; }

void TitleWindow::DrawRow(int row, int top) {
    const TextStyle style{FontFace::Gothic, 14, true, false, kWhite};
    d_img.text_style = style;
    d_img.DrawText(text_x + 32, top, Tr(kTitleEntries[row]), style);
}

void TitleWindow::DrawEntries() {
    SelectableList::DrawEntries();
}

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
    menu->SetLayout(240, 360, 160, 104);
}

void Title::Step() {
    source_rect = {0, 0, 640, 480};
    dest_rect = {0, 0, 640, 480};
    d_img.StretchFrom(background, source_rect, dest_rect);
    DrawTitleTwinkle(d_img);
    menu->SetLayout(240, 360, 160, 104);
    menu->Update();
    Present();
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
