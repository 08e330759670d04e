#include "town/home.h"

#include "data/game_state.h"
#include "gfx/info_window.h"
#include "gfx/status_bar.h"
#include "input/input.h"
#include "scenes/scene_factory.h"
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
    RequestScene(SceneId::Map);
    PlaySe(kSeDecide);
}

Home::Home() : menu(&menu_window_) {
    class_name = "Home";
    system_keys.title = true;
    source_rect = {};
    dest_rect = {};
    background.Resize(640, 480);
    LoadPictureOrThrow(background, LayoutForKey(BuildingKey()).picture);
}

Home::~Home() = default;

void Home::Run() { RunLoop(*this, ExitKind::Fade); }

void Home::Enter() {
    DrawScreenFrame(a_img);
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
    DrawScreenFrame(d_img);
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
}

void Home::LanguageChanged(Bitmap& shown) {
    // The frame and the status bar around the building's picture, as on entering.
    DrawScreenFrame(a_img);
    // The step's picture again where it has words: the frame, the occupant's
    // text (on the building's picture) and the menu, over what is shown.
    const Bitmap frame = d_img;
    d_img = shown;
    const Rect text_area{kTextLeft, 32, 608, 32 + 26 * kTextRows};
    d_img.StretchFrom(a_img, text_area, text_area);
    DrawScreenFrame(d_img);
    d_img.text_style = kTextStyle;
    const int key = BuildingKey();
    if (KnownBuilding(key)) {
        DrawTextBlock(key);
        menu->Redraw();
    }
    shown = d_img;
    d_img = frame;
}

void Home::DrawTextBlock(int key) {
    const TextRows rows = SpokenBuildingText(key, talk_state);
    for (int row = 0; row < kTextRows; ++row) {
        if (!rows[row].empty()) d_img.DrawText(kTextLeft, 32 + 26 * row, rows[row], kTextStyle);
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
        DrawStatusBar(d_img, 0, 384);
        DrawHpGauge(d_img, 112, 424, player.max_hp, player.hp);
    }
    if (c.notice_item >= 0) ShowNotice(kObtainedNotice, c.notice_item, c.notice_bgm);
}
