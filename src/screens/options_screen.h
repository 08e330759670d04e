// The options screen: window size, fullscreen, scaling, the two volumes, the
// keyboard keys and controller buttons of the game's actions, and a reset to
// the defaults. It is shown over the game (F3, or Back and Start together on
// a controller, from any scene) while the game stands still underneath; every
// change is applied at once and the settings file is written as it closes.
// The picture, the input state and every game value are given back as they
// were.
#pragma once

// Runs the screen until it is closed (cancel on its first page, or F3) and
// its keys are let go, or the window is closed.
void RunOptionsScreen();
