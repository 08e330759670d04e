// The one way to change scenes: every scene has an id, each is registered
// once at start by the part of the game that owns it, and scenes ask for the
// next one by id. The scene being run and the one asked for live here too.
#pragma once

class SceneBase;

enum class SceneId { Title, Map, Home, Equipment, Item, Status, GSaveFile, GLoadFile, Count };

using SceneMaker = SceneBase* (*)();

// Registers (or replaces) the maker of a scene.
void RegisterScene(SceneId id, SceneMaker make);
// Whether a scene of that id can be made (a part of the game not built in,
// as in some tests, has none).
bool SceneRegistered(SceneId id);

extern SceneBase* current_scene;
extern SceneBase* next_scene;
// 0: the field's next exit skips its fade to black (set when a screen or the
// title is asked for from the field); the field's exit sets it back to 1.
extern int fade_on_scene_exit;

// Makes the scene at once (its constructor runs now: pictures load, the title
// seeds the random numbers) and asks for it as the next one: the last request
// of a frame wins. False, and nothing asked for, when the id has no maker.
bool RequestScene(SceneId id);
// Asks for the scene unless another was already asked for in this frame: the
// first request stands, and the later scene is not even made.
bool RequestSceneIfNone(SceneId id);

// The same for a scene already made (the driver and tests). A request still
// pending gives way: its scene never ran, so it is dropped.
void RequestScene(SceneBase* scene);
// A scene already made, asked for only if nothing is pending; otherwise it is dropped.
void RequestSceneIfNone(SceneBase* scene);
