#include "screens/screen_common.h"

#include "data/game_state.h"
#include "field/map_scene.h"
#include "shell/main_window.h"
#include "sound/sound.h"

void DrawFrameRect(Bitmap& target, const Rect& r, Color c) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    target.FillRect({r.left, r.top, r.right, r.top + 1}, c);
    target.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, c);
    target.FillRect({r.left, r.top, r.left + 1, r.bottom}, c);
    target.FillRect({r.right - 1, r.top, r.right, r.bottom}, c);
}

void ComposeScreenFrame(SceneBase& scene) {
    scene.DrawScreenFrame(true);
}

void OpenCharacterScreen(SceneBase& scene, MesWindow& message, const Bitmap& background, Rect& source_rect,
                         Rect& dest_rect) {
    PlayBgm(kBgmEquipment);
    message.SetLayout(32, 32, 576, 86, 0);
    ComposeScreenFrame(scene);
    source_rect = {0, 0, 576, 320};
    dest_rect = {32, 32, 608, 352};
    a_img.StretchFrom(background, source_rect, dest_rect);
}

void BeginScreenFrame(SceneBase& scene) {
    d_img.Draw(a_img, 0, 0);
    scene.DrawStatusBar(0, 384, false);
    scene.DrawHpGauge(112, 424, player.max_hp, player.hp, false);
}

void RequestSceneIfNone(SceneBase* scene) {
    if (next_scene != current_scene) {
        delete scene;
        return;
    }
    next_scene = scene;
}

void ReturnToField() {
    field_reentry = 1;
    if (next_scene == current_scene) next_scene = new Map();
}
