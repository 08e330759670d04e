// Hands the character, save and load screens to the field menu and the title.
#pragma once

void RegisterScreenScenes();
