// The options screen: window size, fullscreen, scaling, the two volumes, the
// language, the enhanced presentation and its parts, the keyboard keys and
// controller buttons of the game's actions, and a reset to the defaults. It
// is shown over the game (F3, or Back and Start together on a controller,
// from any scene) while the game stands still underneath; every change is
// applied at once and the settings file is written as it closes. The
// picture, the input state and every game value are given back as they
// were; after a change of language the scene's pictures with words are
// drawn in the new one.
#pragma once

#include <string>
#include <vector>

#include "platform/bitmap.h"

// Runs the screen until it is closed (cancel on its first page, or F3) and
// its keys are let go, or the window is closed.
void RunOptionsScreen();

// Every text the screen can show in the current language, each with the
// style it is drawn in, where it starts and the most its right edge may
// reach (the column after it, or the window's inner edge).
struct OptionsText {
    std::string where;
    std::string text;
    TextStyle style;
    int left;
    int right;
};
std::vector<OptionsText> OptionsScreenTexts();
