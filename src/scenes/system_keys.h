// The system keys: the keys that act on the game as a whole rather than on
// the scene being played, all handled here for every scene:
//
//   F3, pad Back+Start     the options screen, over the scene: at the start
//                          of each frame, before the scene's step (SceneFrame
//                          in scenes/scene_base.h), and in every frame of a
//                          wait for a key (the field's message window). The
//                          scene goes on afterwards as if no time had passed.
//   F1                     the capture point, after the scene's own step:
//                          the status screen keeps a capture of its page;
//                          the field and the save and load screens wait for
//                          the key's release; other scenes ignore it.
//   F5                     the system point, at the end of the step: the
//                          next window size, in every scene.
//   F2, F12, pad Back      back to the title (the code kButtonTitle), at the
//                          end of the step, in the scenes that allow it; the
//                          field's message wait ends on it too.
//   Alt+Return, F4         fullscreen: the window layer reports them as
//                          they are pressed (OnFullscreenKey), whatever the
//                          game is doing.
#pragma once

class SceneBase;

// What F1 does in a scene.
enum class CaptureKey { Unused, WaitRelease, Capture };

// Which system keys a scene honours, beyond F5 and fullscreen (always).
struct SystemKeyUse {
    bool title = false;             // the title key leads to the title
    bool title_skips_fade = false;  // ... and the scene leaves without its fade to black
    CaptureKey capture = CaptureKey::Unused;
};

// The options screen, supplied by the screens; null: F3 does nothing.
extern void (*open_options_screen)();
// F3 (Back and Start on a controller) held in the active window: runs the
// options screen until it is closed; true when it was opened.
bool HandleOptionsKey();

// The capture point: F1 as the scene uses it.
void HandleCaptureKey(SceneBase& scene);
// The system point: F5, then the title key.
void HandleSystemKeys(SceneBase& scene);
// Waits, a frame at a time, until the button `code` is read; the title key
// ends the wait as well and leads to the title when the scene allows it, and
// F3 opens the options screen over the waiting picture.
void WaitButtonOrTitle(SceneBase& scene, int code);

// Alt+Return and F4, as the window layer reports them.
void OnFullscreenKey();
