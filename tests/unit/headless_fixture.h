// Starts the headless platform once for the tests that need the clock,
// the window sizes or the surfaces.
#pragma once

#include "platform/platform.h"

inline void EnsureHeadlessPlatform() {
    static bool started = [] {
        platform::Options o;
        o.headless = true;
        return platform::Start(o, platform::Handlers{});
    }();
    (void)started;
}
