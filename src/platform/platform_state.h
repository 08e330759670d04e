// The state the platform's backends share: the options and handlers of the
// running game, the keys, the client size and fullscreen bookkeeping, and
// the sound players' settings. Only the platform's own files include this.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"

namespace platform::internal {

struct State {
    Options options;
    Handlers handlers;
    bool started = false;
    bool closing = false;
    // window
    std::string caption;                 // empty: the default caption
    int client_w = 640, client_h = 480;  // as last set, or read from the window
    bool keys[kKeyCodeCount] = {};       // by KeyCode
    bool tapped[kKeyCodeCount] = {};     // pressed since the frame began
    bool fullscreen = false;
    Scaling fullscreen_scaling = Scaling::WholeFactor;
    int windowed_w = 640, windowed_h = 480;  // the client area to return to from fullscreen
    // sound
    bool notify[4] = {};
    int music_volume = 100, effects_volume = 100;  // percent
    // Until Start chooses one, the SDL backend with nothing opened answers.
    std::unique_ptr<Backend> backend;
};

extern State g;

// The backend in use.
Backend& B();

}  // namespace platform::internal
