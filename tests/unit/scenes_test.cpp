// The scene machinery: requests through the factory, the system keys at their
// points of a scene's step, and the field's one picture a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "data/game_state.h"
#include "field/actors.h"
#include "field/map_scene.h"
#include "headless_fixture.h"
#include "input/input.h"
#include "scenes/scene_base.h"
#include "scenes/scene_factory.h"
#include "scenes/system_keys.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/presentation.h"

using platform::Key;

namespace {

// Keys held in each frame; the last entry stays held afterwards.
std::vector<std::set<Key>> timeline;
size_t frame_index = 0;
int presents = 0;

bool TimelineKey(Key k) {
    if (timeline.empty()) return false;
    return timeline[std::min(frame_index, timeline.size() - 1)].count(k) > 0;
}
void AdvanceTimeline() { ++frame_index; }
void CountPresent() { ++presents; }
bool NoStick(platform::JoystickState*) { return false; }
bool NoPad(platform::PadState*) { return false; }

// A scene that only counts: made, gone, its steps, its cancels and captures.
int made = 0, gone = 0;
struct Probe : SceneBase {
    Probe() { ++made; }
    ~Probe() override { ++gone; }
    void Step() { ++steps; }
    void ReadCancel() {
        if (ReadButton() == kButtonCancel) ++cancels;
    }
    void Capture() override { ++captures; }
    int steps = 0, cancels = 0, captures = 0;
};
template <SceneId id>
SceneBase* MakeProbe() {
    static const char* const kNames[] = {"Title", "Map",    "Home",      "Equipment",
                                         "Item",  "Status", "GSaveFile", "GLoadFile"};
    Probe* p = new Probe();
    p->class_name = kNames[static_cast<int>(id)];
    return p;
}

class SceneMachinery : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureHeadlessPlatform();
        for (Bitmap* b : {&d_img, &a_img, &d_img2, &black_img}) b->Resize(640, 480);
        RegisterScene(SceneId::Title, MakeProbe<SceneId::Title>);
        RegisterScene(SceneId::Map, MakeProbe<SceneId::Map>);
        RegisterScene(SceneId::Status, MakeProbe<SceneId::Status>);
        RegisterScene(SceneId::Home, nullptr);
        made = gone = 0;
        current_scene = next_scene = &here_;
        fade_on_scene_exit = 1;
        quit_requested = false;
        timeline = {{}};
        frame_index = 0;
        presents = 0;
        scripted_key_held = TimelineKey;
        query_joystick = NoStick;
        query_controller = NoPad;
        frame_end_hook = AdvanceTimeline;
        present_hook = CountPresent;
    }
    void TearDown() override {
        if (next_scene != current_scene) delete next_scene;
        current_scene = next_scene = nullptr;
        scripted_key_held = nullptr;
        query_joystick = platform::QueryJoystick;
        query_controller = platform::QueryController;
        frame_end_hook = nullptr;
        present_hook = nullptr;
    }
    void Hold(std::vector<std::set<Key>> frames) {
        timeline = std::move(frames);
        frame_index = 0;
    }

    Probe here_;
};

}  // namespace

TEST_F(SceneMachinery, RequestsByIdLastWinsOrFirstStands) {
    // An id without a maker asks for nothing.
    EXPECT_FALSE(RequestScene(SceneId::Home));
    EXPECT_FALSE(RequestSceneIfNone(SceneId::Home));
    EXPECT_EQ(next_scene, &here_);

    ASSERT_TRUE(RequestScene(SceneId::Map));
    EXPECT_STREQ(next_scene->class_name, "Map");
    // A later request replaces it; the scene that never ran is dropped.
    ASSERT_TRUE(RequestScene(SceneId::Title));
    EXPECT_STREQ(next_scene->class_name, "Title");
    EXPECT_EQ((std::vector<int>{made, gone}), (std::vector<int>{2, 1}));
    // With a scene pending, the first-stands request makes nothing at all.
    EXPECT_FALSE(RequestSceneIfNone(SceneId::Status));
    EXPECT_STREQ(next_scene->class_name, "Title");
    EXPECT_EQ(made, 2);

    delete next_scene;
    next_scene = current_scene;
    EXPECT_TRUE(RequestSceneIfNone(SceneId::Status));
    EXPECT_STREQ(next_scene->class_name, "Status");
}

TEST_F(SceneMachinery, SystemKeysActAsEachSceneAllows) {
    struct Case {
        const char* what;
        SystemKeyUse use;
        std::vector<std::set<Key>> keys;
        const char* next;  // the scene asked for, or "" for none
        int fade_after, captures, cancels, frames_waited, size_mode_after;
    } cases[] = {
        {"title key on the field", {true, true, CaptureKey::WaitRelease}, {{Key::F2}}, "Title", 0, 0, 0, 0, 1},
        {"title key in a building", {true, false, CaptureKey::Unused}, {{Key::F12}}, "Title", 1, 0, 0, 0, 1},
        {"title key on a screen without it", {}, {{Key::F2}}, "", 1, 0, 0, 0, 1},
        // F1 is read before the scene's cancel: a cancel pressed as F1 is let
        // go is still read in the same step.
        {"capture, then cancel",
         {false, false, CaptureKey::Capture},
         {{Key::F1}, {Key::Escape}, {}},
         "",
         1,
         1,
         1,
         1,
         1},
        {"F1 waited on, then cancel",
         {false, false, CaptureKey::WaitRelease},
         {{Key::F1}, {Key::F1}, {Key::X}},
         "",
         1,
         0,
         1,
         2,
         1},
        // Where F1 means nothing it is not waited on, and hides the cancel.
        {"F1 unused", {}, {{Key::F1}, {Key::Escape}}, "", 1, 0, 0, 0, 1},
        // F5 steps the window size once, however long it is held.
        {"F5 held", {}, {{Key::F5}, {Key::F5}, {}}, "", 1, 0, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen_size_mode = 1;
        ApplyScreenSizeMode(1);
        fade_on_scene_exit = 1;
        Probe scene;
        scene.system_keys = c.use;
        Hold(c.keys);
        StepScene(scene);
        EXPECT_EQ(scene.steps, 1);
        if (*c.next) {
            ASSERT_NE(next_scene, current_scene);
            EXPECT_STREQ(next_scene->class_name, c.next);
            delete next_scene;
            next_scene = current_scene;
        } else {
            EXPECT_EQ(next_scene, current_scene);
        }
        EXPECT_EQ((std::vector<int>{fade_on_scene_exit, scene.captures, scene.cancels, static_cast<int>(frame_index),
                                    screen_size_mode}),
                  (std::vector<int>{c.fade_after, c.captures, c.cancels, c.frames_waited, c.size_mode_after}));
    }
}

TEST_F(SceneMachinery, TheMessageWaitEndsOnTheTitleKeyOnlyWhereAllowed) {
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        Probe scene;
        scene.system_keys.title = allowed;
        // Without the title key the wait goes on until decide.
        Hold({{}, {Key::F2}, {Key::F2}, {Key::Z}});
        WaitButtonOrTitle(scene, kButtonDecide);
        EXPECT_EQ(frame_index, allowed ? 1u : 3u);
        EXPECT_EQ(next_scene != current_scene, allowed);
        if (next_scene != current_scene) {
            EXPECT_STREQ(next_scene->class_name, "Title");
            delete next_scene;
            next_scene = current_scene;
        }
    }
}

// F3 opens the options screen from one place: at the start of a scene's
// frame, before its step, and in each frame of a wait for a key; the scene
// and the wait go on afterwards.
int options_opened = 0;
int steps_when_opened = -1;
Probe* stepping = nullptr;
void CountOptions() {
    ++options_opened;
    if (stepping) steps_when_opened = stepping->steps;
}

TEST_F(SceneMachinery, OptionsOpenAtTheFramesStartAndDuringAMessageWait) {
    struct Case {
        const char* what;
        bool in_wait;  // a message wait for decide, else one frame of the scene's loop
        std::vector<std::set<Key>> keys;
        int opened, frames_waited;
        bool to_title;
    } cases[] = {
        {"F3 in the scene's frame", false, {{Key::F3}}, 1, 1, false},
        {"no F3, no options", false, {{Key::Z}}, 0, 1, false},
        {"F3 in the wait, then decide", true, {{}, {Key::F3}, {Key::Z}}, 1, 2, false},
        {"F3 twice in the wait", true, {{}, {Key::F3}, {}, {Key::F3}, {Key::Z}}, 2, 4, false},
        {"the title key still ends the wait", true, {{}, {Key::F3}, {Key::F2}}, 1, 2, true},
        {"decide at once: no frame waited", true, {{Key::Z}}, 0, 0, false},
    };
    open_options_screen = CountOptions;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        options_opened = 0;
        steps_when_opened = -1;
        Probe scene;
        scene.system_keys.title = true;
        stepping = &scene;
        Hold(c.keys);
        if (c.in_wait) {
            WaitButtonOrTitle(scene, kButtonDecide);
        } else {
            SceneFrame([](void* s) { StepScene(*static_cast<Probe*>(s)); }, &scene);
            EXPECT_EQ(scene.steps, 1);
            if (c.opened) {
                EXPECT_EQ(steps_when_opened, 0);  // before the step
            }
        }
        EXPECT_EQ(options_opened, c.opened);
        EXPECT_EQ(static_cast<int>(frame_index), c.frames_waited);
        EXPECT_EQ(next_scene != current_scene, c.to_title);
        if (next_scene != current_scene) {
            delete next_scene;
            next_scene = current_scene;
        }
    }
    stepping = nullptr;
    open_options_screen = nullptr;
}

// The field shows one picture a frame: the open menu and a notice are drawn
// into it, not presented on their own.
TEST_F(SceneMachinery, TheFieldPresentsOncePerFrame) {
    InitHeroTemplate();
    ResetForNewGame();
    ResetMonsters();
    Map field;
    current_scene = next_scene = &field;
    field.Enter();
    enemy_freeze_frames = 1 << 20;  // no monster comes near: no fight in these frames
    // Frames: nothing, the menu opened, the cursor moved, the menu open with a notice.
    Hold({{}, {Key::V}, {Key::Down}, {}, {}, {}});
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        if (frame == 4) field.ShowNotice("を手に入れた！", 9, 8);
        presents = 0;
        const size_t before = frame_index;
        StepScene(field);
        EXPECT_EQ(frame_index, before);  // the step itself ended no frame
        EXPECT_EQ(presents, 1);
        WaitFrame(100);
    }
    EXPECT_TRUE(field.menu_window->visible);
    EXPECT_TRUE(field.notice->active);
    enemy_freeze_frames = 0;
    current_scene = next_scene = &here_;
}
