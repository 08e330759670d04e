// Every scene of the game made known to the scene factory, as the game
// starts (and as tests that run whole scenes set up).
#pragma once

void RegisterGameScenes();
