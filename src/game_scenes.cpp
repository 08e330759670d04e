/*
 * Registers the title, field, town and screen scenes with the scene factory, in that order.
 */
#include "game_scenes.h"

#include "field/map_scene.h"
#include "scenes/title.h"
#include "screens/screen_scenes.h"
#include "town/town_scenes.h"

void RegisterGameScenes() {
    RegisterTitleScene();
    RegisterFieldScenes();
    RegisterTownScenes();
    RegisterScreenScenes();
}
