// The game state as one JSON object, for tests and bug reports: the scene,
// the frame count, the hero, the tables and flags, the window and the field.
#pragma once

#include <string>

bool WriteStateDump(const std::string& path);
