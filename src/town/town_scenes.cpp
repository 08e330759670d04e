#include "town/town_scenes.h"

#include "scenes/scene_factory.h"
#include "town/home.h"

// The field's doors lead into the building scene.
void RegisterTownScenes() {
    RegisterScene(SceneId::Home, [] { return static_cast<SceneBase*>(new Home()); });
}
