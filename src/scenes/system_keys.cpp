#include "scenes/system_keys.h"

#include "input/input.h"
#include "scenes/scene_base.h"
#include "scenes/scene_factory.h"
#include "shell/presentation.h"

namespace {

void GoToTitle(const SceneBase& scene) {
    if (scene.system_keys.title_skips_fade) fade_on_scene_exit = 0;
    RequestScene(SceneId::Title);
}

}  // namespace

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
    // Options (F3) belong here, between the window size and the title key:
    // the options screen opens over the scene and gives it back untouched.
    if (scene.system_keys.title && ReadButton() == kButtonTitle) GoToTitle(scene);
}

void WaitButtonOrTitle(SceneBase& scene, int code) {
    const int also = scene.system_keys.title ? kButtonTitle : kButtonNone;
    if (WaitButton(code, also) == kButtonTitle) GoToTitle(scene);
}

void OnFullscreenKey() { ToggleFullscreen(); }
