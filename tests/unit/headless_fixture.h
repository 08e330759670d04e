// Starts the headless platform once for the tests that need the clock,
// the window sizes or the surfaces.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/platform.h"

// A scratch file of this test process: ctest runs test cases in parallel
// processes, which must not share a file.
inline std::string ProcessTempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name)).string();
}

inline void EnsureHeadlessPlatform() {
    static bool started = [] {
        platform::Options o;
        o.headless = true;
        return platform::Start(o, platform::Handlers{});
    }();
    (void)started;
}
