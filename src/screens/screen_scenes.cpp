#include "screens/screen_scenes.h"

// The screens are not built yet: the field menu's entries and Continue lead nowhere.
void RegisterScreenScenes() {}
