#include "town/home.h"

#include "data/game_state.h"
#include "field/map_scene.h"
#include "input/input.h"
#include "scenes/title.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "shell/transition.h"
#include "sound/sound.h"
#include "town/building_rules.h"
#include "town/building_texts.h"

namespace {
const TextStyle kTextStyle{FontFace::Gothic, 14, true, false, kWhite};
constexpr int kTextLeft = 336;
constexpr int kNoticeDelayOver = 0;
}  // namespace

void LeaveBuilding() {
    field_reentry = 1;
    player.y += 32;
    player.dir = kDirDown;
    RequestScene(new Map());
    PlaySe(kSeDecide);
}

Home::Home() : menu(&menu_window_) {
    class_name = "Home";
    source_rect = {};
    dest_rect = {};
    background.Resize(640, 480);
    LoadPictureOrThrow(background, LayoutForKey(BuildingKey()).picture);
}

Home::~Home() = default;

void Home::Run() { RunLoop(*this, ExitKind::Fade); }

void Home::Enter() {
    DrawScreenFrame(true);
    source_rect = {0, 0, 576, 320};
    dest_rect = {32, 32, 608, 352};
    a_img.StretchFrom(background, source_rect, dest_rect);
    PlayTransition(a_img, kFadeIn, 32);
    talk_state = 0;
    const BuildingLayout& layout = LayoutForKey(BuildingKey());
    PlayBgm(static_cast<unsigned>(layout.bgm));
    menu->SetLayout(kMenuX, layout.menu_y, kMenuWidth, layout.menu_height, layout.last_row);
}

void Home::Step() {
    source_rect = {0, 0, 640, 480};
    dest_rect = {0, 0, 640, 480};
    d_img.StretchFrom(a_img, source_rect, dest_rect);
    DrawScreenFrame(false);
    d_img.text_style = kTextStyle;

    const int key = BuildingKey();
    if (KnownBuilding(key)) {
        NoteSwordFighter(key);
        DrawTextBlock(key);
        menu->Update();
        if (ReadButton() == kButtonDecide) {
            if (DecideWaitsForNotice(key) && notice->delay > 0) {
                // Decide only cuts a pending notice's wait short.
                notice->delay = kNoticeDelayOver;
            } else {
                // The choice is made when decide is let go. A window closed
                // while the button is still down makes no choice.
                WaitRelease(kButtonDecide);
                if (!quit_requested) Decide(key);
            }
        }
    }

    if (notice->delay > 0) {
        --notice->delay;
    } else if (notice->delay == kNoticeDelayOver) {
        PlayBgm(kBgmStop);
        PlaySe(kSeTreasure);
        notice->delay = -1;
    } else {
        TickNotice();
    }

    Present();
    if (ReadButton() == kButtonF5) {
        ApplyScreenSizeMode(0);
        WaitRelease(kButtonF5);
    }
    if (ReadButton() == kButtonTitle) RequestScene(new Title());
}

void Home::DrawTextBlock(int key) {
    const TextBlock& block = BuildingText(key, talk_state);
    for (int row = 0; row < kTextRows; ++row) {
        if (*block.rows[row]) d_img.DrawText(kTextLeft, 32 + 26 * row, block.rows[row], kTextStyle);
    }
}

void Home::Decide(int key) {
    const Choice c = ChooseEntry(key, menu->page, menu->cursor);
    if (c.leave) LeaveBuilding();
    if (c.talk_state >= 0) talk_state = c.talk_state;
    if (c.page >= 0) {
        menu->SetPage(c.page);
        menu->cursor = 0;
    }
    if (c.healed) {
        // This frame already shows the healed hero.
        DrawStatusBar(0, 384, false);
        DrawHpGauge(112, 424, player.max_hp, player.hp, false);
    }
    if (c.notice_item >= 0) ShowNotice("を手に入れた！", c.notice_item, c.notice_bgm);
}
