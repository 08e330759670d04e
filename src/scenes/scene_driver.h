// The game's start-up and the driver that runs one scene after another.
#pragma once

// Start-up and the scene driver; returns when the game ends. The scenes must
// be registered (the title first of all).
void Timer1Timer();
// Frees the scenes left when the game has ended.
void ReleaseScenes();
