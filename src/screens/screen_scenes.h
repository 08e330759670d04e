// Makes the character, save and load screens (the field menu's, and the
// title's Continue) known to the scene factory.
#pragma once

void RegisterScreenScenes();
