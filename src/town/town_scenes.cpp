#include "town/town_scenes.h"

#include "field/map_scene.h"
#include "town/home.h"

// The field's doors lead into the building scene.
void RegisterTownScenes() {
    create_building_scene = []() -> SceneBase* { return new Home(); };
}
