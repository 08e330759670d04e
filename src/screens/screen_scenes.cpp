#include "screens/screen_scenes.h"

#include "field/map_scene.h"
#include "scenes/title.h"
#include "screens/equipment.h"
#include "screens/item_screen.h"
#include "screens/options_screen.h"
#include "screens/save_load.h"
#include "screens/status_screen.h"

void RegisterScreenScenes() {
    // The field menu's entries, in its order: Equip, Item, Status, Save, Load.
    create_menu_scene[0] = [] { return static_cast<SceneBase*>(new Equipment()); };
    create_menu_scene[1] = [] { return static_cast<SceneBase*>(new Item()); };
    create_menu_scene[2] = [] { return static_cast<SceneBase*>(new Status()); };
    create_menu_scene[3] = [] { return static_cast<SceneBase*>(new GSaveFile()); };
    create_menu_scene[4] = [] { return static_cast<SceneBase*>(new GLoadFile()); };
    // Continue on the title.
    create_load_scene = [] { return static_cast<SceneBase*>(new GLoadFile()); };
    // F3, or Back and Start on a controller, in any scene.
    open_options_screen = RunOptionsScreen;
}
