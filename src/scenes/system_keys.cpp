/*
 * Carries out the system keys for every scene. F3 opens the options screen through a hook the
 * screens fill in, and F1 acts as the scene's capture setting says. F5 and the title key are read
 * at the system point. A key wait also ends on the title key and checks F3 each frame. Every way
 * to the title goes through GoToTitle, which first clears fade_on_scene_exit when the scene asks
 * to skip its fade.
 */
#include "scenes/system_keys.h"

#include "input/input.h"
#include "platform/platform.h"
#include "scenes/scene_base.h"
#include "scenes/scene_factory.h"
#include "shell/presentation.h"

void (*open_options_screen)() = nullptr;

namespace {

void GoToTitle(const SceneBase& scene) {
    if (scene.system_keys.title_skips_fade) fade_on_scene_exit = 0;
    RequestScene(SceneId::Title);
}

void OptionsKeyDuringWait() { HandleOptionsKey(); }

}  // namespace

bool HandleOptionsKey() {
    // Without a hook, or with the window inactive, the button is not even read.
    if (!open_options_screen || !platform::WindowActive() || ReadButton() != kButtonF3) return false;
    open_options_screen();
    return true;
}

void HandleCaptureKey(SceneBase& scene) {
    const CaptureKey use = scene.system_keys.capture;
    if (use == CaptureKey::Unused || ReadButton() != kButtonF1) return;
    if (use == CaptureKey::Capture) scene.Capture();
    WaitRelease(kButtonF1);
}

void HandleSystemKeys(SceneBase& scene) {
    if (ReadButton() == kButtonF5) {
        ApplyScreenSizeMode(0);
        WaitRelease(kButtonF5);
    }
    if (scene.system_keys.title && ReadButton() == kButtonTitle) GoToTitle(scene);
}

void WaitButtonOrTitle(SceneBase& scene, int code) {
    const int also = scene.system_keys.title ? kButtonTitle : kButtonNone;
    if (WaitButton(code, also, OptionsKeyDuringWait) == kButtonTitle) GoToTitle(scene);
}

void OnFullscreenKey() { ToggleFullscreen(); }
