/*
 * Shared drawing steps and the exit of the character, save and load screens. a_img holds the still
 * picture composed when a screen opens. Each frame, BeginScreenFrame copies it onto d_img and adds
 * the status bar and the hero's HP gauge. ReturnToField sets the re-entry flag and asks for the
 * map scene.
 */
#include "screens/screen_common.h"

#include "data/game_state.h"
#include "gfx/status_bar.h"
#include "scenes/scene_factory.h"
#include "shell/main_window.h"
#include "sound/sound.h"

void DrawFrameRect(Bitmap& target, const Rect& r, Color c) {
    // An empty or inverted rectangle draws nothing; for example {10, 10, 10, 20} has no width.
    if (r.right <= r.left || r.bottom <= r.top) return;
    // Four one-pixel strips; for {0, 0, 4, 3} they are rows y=0 and y=2 and columns x=0 and x=3.
    target.FillRect({r.left, r.top, r.right, r.top + 1}, c);
    target.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, c);
    target.FillRect({r.left, r.top, r.left + 1, r.bottom}, c);
    target.FillRect({r.right - 1, r.top, r.right, r.bottom}, c);
}

void ComposeScreenFrame() { DrawScreenFrame(a_img); }

void OpenCharacterScreen(MesWindow& message, const Bitmap& background, Rect& source_rect, Rect& dest_rect) {
    PlayBgm(kBgmEquipment);
    message.SetLayout(32, 32, 576, 86, 0);
    ComposeScreenFrame();
    source_rect = {0, 0, 576, 320};
    dest_rect = {32, 32, 608, 352};
    a_img.StretchFrom(background, source_rect, dest_rect);
}

void BeginScreenFrame() {
    d_img.Draw(a_img, 0, 0);
    DrawStatusBar(d_img, 0, 384);
    DrawHpGauge(d_img, 112, 424, player.max_hp, player.hp);
}

void RedrawScreenChrome(Bitmap& shown) {
    ComposeScreenFrame();  // outside the play area, where the background is
    DrawFrameBorder(shown);
    DrawStatusBar(shown, 0, 384);
    DrawHpGauge(shown, 112, 424, player.max_hp, player.hp);
}

void ReturnToField() {
    field_reentry = 1;
    RequestSceneIfNone(SceneId::Map);
}
