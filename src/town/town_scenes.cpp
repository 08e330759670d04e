#include "town/town_scenes.h"

// The buildings are not open yet: the field's doors lead nowhere.
void RegisterTownScenes() {}
