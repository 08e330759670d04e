// A screen shown over the game (the options screen) while the game stands
// still underneath: its name while one is open, else empty. The state dump
// shows it as "overlay"; the frames played while it is open are not the game's.
#pragma once

#include <string>

extern std::string current_overlay;
