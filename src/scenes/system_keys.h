// The system keys: the keys that act on the game as a whole rather than on
// the scene being played. They are handled here, for every scene, at two
// fixed points of each frame's step (see StepScene in scenes/scene_base.h):
//
//   F1                     the capture point, after the scene's own step:
//                          the status screen keeps a capture of its page;
//                          the field and the save and load screens wait for
//                          the key's release; other scenes ignore it.
//   F5                     the system point, at the end of the step: the
//                          next window size, in every scene.
//   F3                     options: the slot in HandleSystemKeys, empty for
//                          now.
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

// The capture point: F1 as the scene uses it.
void HandleCaptureKey(SceneBase& scene);
// The system point: F5, then options (F3), then the title key.
void HandleSystemKeys(SceneBase& scene);
// Waits, a frame at a time, until the button `code` is read; the title key
// ends the wait as well and leads to the title when the scene allows it.
void WaitButtonOrTitle(SceneBase& scene, int code);

// Alt+Return and F4, as the window layer reports them.
void OnFullscreenKey();
