/*
 * Keeps one maker per scene id and the pending hand-over. A request is pending while next_scene
 * differs from current_scene, and each request function takes ownership of the scene it is given.
 */
#include "scenes/scene_factory.h"

#include "scenes/scene_base.h"

SceneBase* current_scene = nullptr;
SceneBase* next_scene = nullptr;
int fade_on_scene_exit = 1;

namespace {
SceneMaker makers[static_cast<int>(SceneId::Count)] = {};

SceneMaker MakerOf(SceneId id) {
    const int i = static_cast<int>(id);
    return i >= 0 && i < static_cast<int>(SceneId::Count) ? makers[i] : nullptr;
}
}  // namespace

void RegisterScene(SceneId id, SceneMaker make) {
    const int i = static_cast<int>(id);
    if (i >= 0 && i < static_cast<int>(SceneId::Count)) makers[i] = make;
}

bool SceneRegistered(SceneId id) { return MakerOf(id) != nullptr; }

bool RequestScene(SceneId id) {
    SceneMaker make = MakerOf(id);
    if (!make) return false;
    RequestScene(make());
    return true;
}

bool RequestSceneIfNone(SceneId id) {
    SceneMaker make = MakerOf(id);
    if (!make || next_scene != current_scene) return false;
    next_scene = make();
    return true;
}

void RequestScene(SceneBase* scene) {
    // A newer request replaces a pending one, whose scene is deleted.
    if (next_scene != current_scene) delete next_scene;
    next_scene = scene;
}

void RequestSceneIfNone(SceneBase* scene) {
    // The first request of a frame wins, and the offered scene is deleted.
    if (next_scene != current_scene) {
        delete scene;
        return;
    }
    next_scene = scene;
}
