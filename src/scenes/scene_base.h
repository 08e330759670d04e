// The base of every screen: the frame loop that all scenes share, the hand-over
// to the next scene and the notice.
#pragma once

#include <string>

#include "gfx/info_window.h"
#include "platform/bitmap.h"
#include "scenes/system_keys.h"

// What a scene's run loop does when the scene is left.
enum class ExitKind { ConditionalFade, Fade, MusicStop };

class SceneBase {
public:
    SceneBase();
    virtual ~SceneBase();
    SceneBase(const SceneBase&) = delete;
    SceneBase& operator=(const SceneBase&) = delete;

    virtual void Run();

    void Enter();
    void Step();
    // Read after the capture point of a frame (scenes whose cancel follows F1).
    void ReadCancel() {}
    // F1 on a scene that keeps a capture of its picture.
    virtual void Capture() {}
    // The language has changed while the scene stands still under the
    // options screen: the scene reads its pictures with words again, composes
    // again what it once composed from them, and draws those parts again on
    // `shown`, the picture under the options screen. Nothing else changes.
    virtual void LanguageChanged(Bitmap& /*shown*/) {}

    void ShowNotice(const std::string& text, int item_row, int bgm);
    // One frame of the notice: drawn on the back buffer (the scene presents
    // the frame's picture once, at the end of its step); when its frames are
    // over, the interrupted music resumes.
    void TickNotice();

    const char* class_name = "SceneBase";  // as the state dump names the scene
    SystemKeyUse system_keys;
    InfoWindow* notice;

protected:
    // The loop every scene runs: enter, then one step per active frame until
    // the scene is replaced or the game quits; then the exit effect.
    template <class Scene>
    void RunLoop(Scene& scene, ExitKind exit_kind);
    void RunExitEffect(ExitKind kind);

private:
    InfoWindow notice_window_;
};

// Shared by every scene's loop: one frame of pumping, the options key (see
// scenes/system_keys.h), stepping and waiting.
bool SceneFrame(void (*step)(void*), void* scene);

// One step of a scene, as its loop runs it once a frame: the scene's own
// step, the capture key, the scene's cancel, then the other system keys.
template <class Scene>
void StepScene(Scene& scene) {
    scene.Step();
    HandleCaptureKey(scene);
    scene.ReadCancel();
    HandleSystemKeys(scene);
}

template <class Scene>
void SceneBase::RunLoop(Scene& scene, ExitKind exit_kind) {
    scene.Enter();
    while (SceneFrame([](void* s) { StepScene(*static_cast<Scene*>(s)); }, &scene)) {}
    RunExitEffect(exit_kind);
}
