// The base of every screen: the frame loop that all scenes share, the hand-over
// to the next scene, the notice, and the shared frame and status-bar drawing.
#pragma once

#include <string>

#include "gfx/info_window.h"
#include "platform/bitmap.h"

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

    void ShowNotice(const std::string& text, int item_row, int bgm);
    void TickNotice();

    void DrawStatusBar(int x, int y, bool to_a_img);
    void DrawHpGauge(int x, int y, int max, int value, bool to_a_img);
    void DrawEnemyHpGauge(int x, int y, int max, int value, bool to_a_img);
    void DrawFrameBorder(bool to_a_img);
    // The status bar, the hero's and the enemy's gauges and the frame border,
    // in that order: the still surround of every screen but the title.
    void DrawScreenFrame(bool to_a_img);

    const char* class_name = "SceneBase";  // as the state dump names the scene
    Rect status_rect;
    Rect border_rects[4];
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

// Shared by every scene's loop: one frame of pumping, stepping and waiting.
// F3 (Back and Start on a controller) opens the options screen over the
// scene before its step: the scene goes on afterwards as if no time had passed.
bool SceneFrame(void (*step)(void*), void* scene);
// The options screen, supplied by the screens; null: F3 does nothing.
extern void (*open_options_screen)();

template <class Scene>
void SceneBase::RunLoop(Scene& scene, ExitKind exit_kind) {
    scene.Enter();
    while (SceneFrame([](void* s) { static_cast<Scene*>(s)->Step(); }, &scene)) {
    }
    RunExitEffect(exit_kind);
}
