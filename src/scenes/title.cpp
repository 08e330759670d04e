#include "scenes/title.h"

#include "data/game_state.h"
#include "field/actors.h"
#include "field/map_scene.h"
#include "gfx/menu_cursor.h"
#include "input/input.h"
#include "platform/platform.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "shell/transition.h"
#include "sound/sound.h"

SceneBase* (*create_load_scene)() = nullptr;

namespace {
const char* const kEntries[3] = {"Game Start", "Continue", "Shut down"};
}

void TitleWindow::SetLayout(int lx, int ly, int lwidth, int lheight) {
    SetBounds(lx, ly, lwidth, lheight / 4 * 4);
    text_x = lx;
    text_y = ly;
}

void TitleWindow::Update() {
    UpdateMenuCursor(cursor, 2);
    DrawFrame();
    DrawEntries();
}

void TitleWindow::DrawEntries() {
    TextStyle style{FontFace::Gothic, 14, true, false, kWhite};
    d_img.text_style = style;
    draw_row = 0;
    for (const char* entry : kEntries) {
        d_img.DrawText(text_x + 32, text_y + 16 + 26 * draw_row, entry, style);
        ++draw_row;
    }
    DrawCursor(text_x + 12, text_y + 12 + 26 * cursor);
    platform::PumpMessages();
}

Title::Title() : menu(&menu_window_) {
    class_name = "Title";
    source_rect = {};
    dest_rect = {};
    DetectJoystick();
    SeedRandom();
    LoadPictureOrThrow(background, "Title_bg0");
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
    menu->SetLayout(240, 360, 160, 104);
    menu->Update();
    Present();
    if (ReadButton() == kButtonDecide) {
        switch (menu->cursor) {
        case 0:
            ResetForNewGame();
            ResetMonsters();
            RequestScene(new Map());
            PlaySe(kSeDecide);
            break;
        case 1:
            PlaySe(kSeDecide);
            ResetForContinue();
            ResetMonsters();
            if (create_load_scene) RequestScene(create_load_scene());
            break;
        case 2:
            PlaySe(kSeDecide);
            CloseMainWindow();
            break;
        }
    }
    if (ReadButton() == kButtonF5) {
        ApplyScreenSizeMode(0);
        WaitRelease(kButtonF5);
    }
}
