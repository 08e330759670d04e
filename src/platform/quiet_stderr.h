// Standard error silenced for a moment: the sound libraries report each
// device they fail to open there, several lines a player cannot act on, when
// the game's own one line says it all.
#pragma once

namespace platform {

class QuietStderr {
public:
    QuietStderr();   // from here on, what is written to standard error is dropped
    ~QuietStderr();  // and from here on it is shown again
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;  // the real standard error while silenced
};

}  // namespace platform
