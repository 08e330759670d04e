#include "screens/screen_scenes.h"

#include "scenes/scene_factory.h"
#include "scenes/system_keys.h"
#include "screens/equipment.h"
#include "screens/item_screen.h"
#include "screens/options_screen.h"
#include "screens/save_load.h"
#include "screens/status_screen.h"

void RegisterScreenScenes() {
    // The field menu's entries; the load screen is also where Continue on the title leads.
    RegisterScene(SceneId::Equipment, [] { return static_cast<SceneBase*>(new Equipment()); });
    RegisterScene(SceneId::Item, [] { return static_cast<SceneBase*>(new Item()); });
    RegisterScene(SceneId::Status, [] { return static_cast<SceneBase*>(new Status()); });
    RegisterScene(SceneId::GSaveFile, [] { return static_cast<SceneBase*>(new GSaveFile()); });
    RegisterScene(SceneId::GLoadFile, [] { return static_cast<SceneBase*>(new GLoadFile()); });
    // F3, or Back and Start on a controller, in any scene.
    open_options_screen = RunOptionsScreen;
}
