/*
 * Holds the frame loop all scenes share. RunLoop enters the scene, then calls SceneFrame once per
 * frame until next_scene differs from current_scene or the game quits, and then runs the exit
 * effect. ShowNotice starts the notice window, and TickNotice draws it in each Step.
 */
#include "scenes/scene_base.h"

#include "input/input.h"
#include "platform/platform.h"
#include "scenes/scene_factory.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/presentation.h"
#include "shell/transition.h"
#include "sound/sound.h"

SceneBase::SceneBase() : notice(&notice_window_) {}

SceneBase::~SceneBase() = default;

void SceneBase::Run() { RunLoop(*this, ExitKind::ConditionalFade); }

void SceneBase::Enter() { notice->active = false; }

void SceneBase::Step() { TickNotice(); }

bool SceneFrame(void (*step)(void*), void* scene) {
    platform::PumpMessages();
    // When the options key leads to quitting, the frame ends at once without stepping or waiting.
    // While the window is inactive, the scene is not stepped.
    if (HandleOptionsKey() && quit_requested) return false;
    if (platform::WindowActive()) step(scene);
    int ok = WaitFrame(100);
    return !(next_scene != current_scene || quit_requested || ok == 0);
}

void SceneBase::RunExitEffect(ExitKind kind) {
    switch (kind) {
        case ExitKind::ConditionalFade:
            if (fade_on_scene_exit != 0 && !quit_requested) {
                StopMusicPlayer();
                PlayTransition(black_img, kFadeOut, 32);
            }
            // A zero in fade_on_scene_exit suppresses only one exit, because it is reset to 1
            // here.
            fade_on_scene_exit = 1;
            break;
        case ExitKind::Fade:
            if (!quit_requested) {
                StopMusicPlayer();
                PlayTransition(black_img, kFadeOut, 32);
            }
            break;
        case ExitKind::MusicStop:
            if (!quit_requested) StopMusicPlayer();
            break;
    }
}

void SceneBase::ShowNotice(const std::string& text, int item_row, int bgm) {
    notice->frames_left = 80;
    notice->delay = 60;
    notice->resume_bgm = bgm;
    notice->item = item_row + 64;
    notice->SetNoticeText(text);
    notice->active = true;
}

void SceneBase::TickNotice() {
    if (notice->active && notice->frames_left > 0) {
        notice->SetLayout(152, 160, 336, 64);
        notice->Draw();
        notice->frames_left = notice->frames_left > 0 ? notice->frames_left - 1 : 0;
    } else if (notice->frames_left == 0) {
        notice->active = false;
        PlayBgm(static_cast<unsigned>(notice->resume_bgm));
        notice->frames_left = -1;
    }
}
