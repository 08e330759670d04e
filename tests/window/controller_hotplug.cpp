// Plugs SDL's virtual joysticks into the running game - the real SDL build,
// in an X window (run under Xvfb) - and plays the title, the load screen and
// the field with them: a game controller plugged in while the title runs
// moves the cursor with its d-pad and decides with its south button;
// unplugged, the keyboard still works; plugged in again it works again, and
// its Back button returns from the field to the title. Then a joystick that
// is no game controller drives the title as joystick 1, and two joysticks
// become game controllers through mappings: one from gamecontrollerdb.txt
// beside the executable, one from SDL's environment variable (which also
// maps the first differently in the file, and must win). Last, Back and Start
// together open the options screen over the field, where the controller binds
// a button of its own.
// Usage: controller_hotplug SOUND_LOG (run from the game directory)
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "game_scenes.h"
#include "input/script.h"
#include "platform/platform.h"
#include "scenes/scene_base.h"
#include "scenes/scene_driver.h"
#include "scenes/scene_factory.h"
#include "settings/settings.h"
#include "shell/clock.h"
#include "shell/main_window.h"
#include "shell/overlay.h"
#include "shell/presentation.h"
#include "sound/sound.h"

namespace {

std::string sound_log;
SDL_Joystick* device = nullptr;  // our own handle of the plugged-in virtual device
SDL_JoystickID device_id = -1;
bool failed = false;

std::vector<std::string> Sounds() {
    std::vector<std::string> lines;
    std::ifstream f(sound_log);
    for (std::string line; std::getline(f, line);) lines.push_back(line);
    return lines;
}

int Count(const std::string& sound) {
    int n = 0;
    for (const std::string& s : Sounds()) n += s == sound;
    return n;
}

std::string Scene() { return current_scene ? current_scene->class_name : ""; }

const char* const kFilePad = "File-mapped pad";
const char* const kEnvPad = "Env-mapped pad";

SDL_VirtualJoystickDesc PlainJoystick(const char* name) {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 6;
    desc.name = name;
    return desc;
}

// The GUID that names a plain virtual joystick of this name in a mapping (it
// holds the name's first bytes). Mappings carry no checksum of the name: its
// two bytes are zero there, so the test devices' names differ early.
std::string GuidOf(const char* name) {
    SDL_VirtualJoystickDesc desc = PlainJoystick(name);
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    char text[33] = "";
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), text, sizeof text);
    SDL_JoystickDetachVirtual(index);
    std::string guid = text;
    return guid.size() == 32 ? guid.replace(4, 4, "0000") : guid;
}

// Plugs in a game controller, a plain joystick, or a plain joystick named
// by one of the mappings.
bool Plug(bool controller, const char* mapped_name = nullptr) {
    SDL_VirtualJoystickDesc desc = PlainJoystick(mapped_name ? mapped_name : "Plain stick");
    if (mapped_name) controller = true;
    if (controller && !mapped_name) {
        // Buttons numbered as SDL numbers a controller's buttons.
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
        desc.button_mask = (1u << desc.nbuttons) - 1;
        desc.axis_mask = (1u << desc.naxes) - 1;
        desc.name = "Test controller";
    }
    auto fail = [](const char* why) {
        std::printf("FAIL: %s: %s\n", why, SDL_GetError());
        failed = true;
        CloseMainWindow();
        return false;
    };
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return fail("cannot attach a virtual joystick");
    if (SDL_IsGameController(index) != (controller ? SDL_TRUE : SDL_FALSE)) {
        return fail(controller ? "SDL does not take the virtual controller as a game controller"
                               : "SDL takes the plain virtual joystick as a game controller");
    }
    device = SDL_JoystickOpen(index);
    if (!device) return fail("cannot open the virtual joystick");
    device_id = SDL_JoystickInstanceID(device);
    return true;
}

void Unplug() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == device_id) SDL_JoystickDetachVirtual(i);
    }
    SDL_JoystickClose(device);
    device = nullptr;
}

void Button(int button, bool down) { SDL_JoystickSetVirtualButton(device, button, down ? 1 : 0); }

// A key tapped on the keyboard, as the window system delivers it.
void TapKey(SDL_Scancode code) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

bool ControllerOpen() {
    platform::PadState pad;
    return platform::QueryController(&pad);
}

bool JoystickOpen() {
    platform::JoystickState js;
    return platform::QueryJoystick(&js);
}

// The play, one step after another: each step runs at the end of a frame
// until it says it is done, within its number of frames.
struct Step {
    const char* what;
    std::function<bool()> run;
    int budget = 80;
};
std::vector<Step> steps;
size_t step = 0;
int frames_in_step = 0;
void (*next_hook)() = nullptr;

void OnFrame() {
    if (next_hook) next_hook();
    if (step >= steps.size() || quit_requested) return;
    ++frames_in_step;
    if (steps[step].run()) {
        std::printf("ok: %s (%d frames)\n", steps[step].what, frames_in_step);
        ++step;
        frames_in_step = 0;
        if (step == steps.size()) CloseMainWindow();
    } else if (frames_in_step > steps[step].budget) {
        std::printf("FAIL: %s (scene %s)\n", steps[step].what, Scene().c_str());
        failed = true;
        CloseMainWindow();
    }
}

void WritePlay() {
    using C = SDL_GameControllerButton;
    auto once = [](std::function<void()> f) {
        return [f] {
            f();
            return true;
        };
    };
    // Holds a button for one frame.
    auto press = [](int button) {
        return [button, held = false]() mutable {
            Button(button, !held);
            held = !held;
            return !held;
        };
    };
    auto scene = [](const char* name) { return [name] { return Scene() == name; }; };
    auto sounds = [](const char* sound, int n) { return [sound, n] { return Count(sound) == n; }; };
    int field_frames = 0;
    steps = {
        {"the title stands", [] { return Scene() == "Title" && Count("bgm 1") == 1; }},
        {"a controller plugged in", once([] { Plug(true); })},
        {"the game opens it", ControllerOpen},
        {"d-pad down", press(C::SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
        {"the cursor moved", sounds("se 3", 1), 10},
        {"south button", press(C::SDL_CONTROLLER_BUTTON_A)},
        {"decided", sounds("se 1", 1), 10},
        {"the load screen", scene("GLoadFile")},
        {"the controller unplugged", once(Unplug)},
        {"the game lets it go", [] { return !ControllerOpen(); }, 10},
        {"Escape on the keyboard", once([] { TapKey(SDL_SCANCODE_ESCAPE); })},
        {"back at the title", scene("Title")},
        {"Down on the keyboard", once([] { TapKey(SDL_SCANCODE_DOWN); })},
        {"the keyboard moved the cursor", sounds("se 3", 2), 10},
        {"the controller plugged in again", once([] { Plug(true); })},
        {"the game opens it again", ControllerOpen},
        {"d-pad up", press(C::SDL_CONTROLLER_BUTTON_DPAD_UP)},
        {"the cursor moved back", sounds("se 3", 3), 10},
        {"south button on Game Start", press(C::SDL_CONTROLLER_BUTTON_A)},
        {"the field", scene("Map")},
        {"the field runs", [&field_frames] { return ++field_frames > 5; }},
        {"Back button", press(C::SDL_CONTROLLER_BUTTON_BACK)},
        {"back at the title from the field", scene("Title"), 20},
        {"the controller unplugged again", once(Unplug)},
        {"the game lets it go again", [] { return !ControllerOpen(); }, 10},
        {"a plain joystick plugged in", once([] { Plug(false); })},
        {"the game opens it as joystick 1", JoystickOpen},
        {"stick down",
         [held = false]() mutable {
             SDL_JoystickSetVirtualAxis(device, 1, held ? 0 : 32767);
             held = !held;
             return !held;
         }},
        {"joystick 1 moved the cursor", sounds("se 3", 4), 10},
        {"button 1 on Continue", press(0)},
        {"the load screen from joystick 1", scene("GLoadFile")},
        {"button 2", press(1)},
        {"the title after cancel", scene("Title")},
        {"the joystick unplugged", once(Unplug)},
        {"joystick 1 gone", [] { return !JoystickOpen(); }, 10},
        // The file maps the south button to joystick button 3.
        {"a joystick mapped in gamecontrollerdb.txt", once([] { Plug(true, kFilePad); })},
        {"the game opens it as a controller", ControllerOpen},
        {"its button 3 (south)", press(3)},
        {"the field from the mapped pad", scene("Map")},
        {"its button 4 (Back)", press(4)},
        {"the title from the mapped pad", scene("Title"), 20},
        {"the file's pad unplugged", once(Unplug)},
        // The environment maps the south button to button 2; the file says button 0.
        {"a joystick mapped in the environment", once([] { Plug(true, kEnvPad); })},
        {"the game opens that as a controller", ControllerOpen},
        {"its button 2 (south)", press(2)},
        {"the field from the environment's pad", scene("Map")},
        {"the environment's pad unplugged", once(Unplug)},
        // Back and Start together open the options screen over the field (Back
        // alone would go to the title); its controller page binds the
        // left shoulder button as decide's second button.
        {"a controller for the options screen", once([] { Plug(true); })},
        {"the game opens it for the options", ControllerOpen},
        {"Back and Start together",
         [held = false]() mutable {
             Button(C::SDL_CONTROLLER_BUTTON_BACK, !held);
             Button(C::SDL_CONTROLLER_BUTTON_START, !held);
             held = !held;
             return !held;
         }},
        {"the options screen is open", [] { return current_overlay == "Options"; }, 10},
        {"d-pad down", press(C::SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
        {"d-pad down", press(C::SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
        {"d-pad down", press(C::SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
        {"d-pad down", press(C::SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
        {"d-pad down", press(C::SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
        {"d-pad down", press(C::SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
        {"d-pad down", press(C::SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
        {"d-pad down to the controller page", press(C::SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
        {"south button opens the page", press(C::SDL_CONTROLLER_BUTTON_A)},
        {"d-pad right: the second button", press(C::SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
        {"south button on decide", press(C::SDL_CONTROLLER_BUTTON_A)},
        {"the left shoulder button", press(C::SDL_CONTROLLER_BUTTON_LEFTSHOULDER)},
        {"decide has both buttons",
         [] { return settings::ValueText(settings::Setting::PadDecide) == "a,leftshoulder"; }, 10},
        {"east button: back to the first page", press(C::SDL_CONTROLLER_BUTTON_B)},
        {"east button closes", press(C::SDL_CONTROLLER_BUTTON_B)},
        {"the field again, not the title", [] { return current_overlay.empty() && Scene() == "Map"; }, 10},
        {"the bindings are in the settings file",
         [] {
             std::ifstream f(SettingsPath());
             std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
             return text.find("DECIDE=a,leftshoulder") != std::string::npos;
         },
         10},
        {"the options' pad unplugged", once(Unplug)},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: controller_hotplug SOUND_LOG\n");
        return 2;
    }
    sound_log = argv[1];
    std::remove(SettingsPath().c_str());  // a first run, every time

    // The mappings, written before the game starts and reads them.
    if (SDL_Init(SDL_INIT_JOYSTICK) != 0) return 1;
    const std::string file_guid = GuidOf(kFilePad), env_guid = GuidOf(kEnvPad);
    SDL_Quit();
    const std::string db =
        (std::filesystem::path(platform::ExecutablePath()).parent_path() / "gamecontrollerdb.txt").string();
    {
        std::ofstream f(db);
        f << "# test mappings\n"
          << file_guid << "," << kFilePad << ",a:b3,b:b2,back:b4,start:b5,leftx:a0,lefty:a1,platform:Linux,\n"
          << env_guid << "," << kEnvPad << ",a:b0,b:b2,back:b4,start:b5,leftx:a0,lefty:a1,platform:Linux,\n";
    }
    const std::string env_mapping =
        env_guid + "," + kEnvPad + ",a:b2,b:b0,back:b4,start:b5,leftx:a0,lefty:a1,platform:Linux,";
    setenv("SDL_GAMECONTROLLERCONFIG", env_mapping.c_str(), 1);

    platform::Handlers handlers;
    handlers.on_close = FormClose;
    handlers.on_media_end = [](int player) {
        if (player == 1) MediaPlayer1Notify();
    };
    if (!platform::Start(platform::Options{}, handlers)) return 1;
    InitHeroTemplate();
    RegisterGameScenes();
    InstallFrameHooks();
    next_hook = frame_end_hook;
    frame_end_hook = OnFrame;
    OpenSoundLog(sound_log);
    WritePlay();
    try {
        LoadWindowResources();
    } catch (const PictureLoadError& e) {
        std::fprintf(stderr, "run from the game directory: cannot read %s\n", e.file.c_str());
        return 1;
    }
    platform::ShowWindow();
    // Xvfb has no window manager to give the window the keyboard.
    for (Uint32 id = 1; id < 16; ++id) {
        if (SDL_Window* w = SDL_GetWindowFromID(id)) {
            SDL_RaiseWindow(w);
            SDL_SetWindowInputFocus(w);
        }
    }
    for (int i = 0; i < 100 && !platform::WindowActive(); ++i) {
        platform::PumpMessages();
        SDL_Delay(10);
    }
    if (!platform::WindowActive()) {
        std::fprintf(stderr, "the window did not get the keyboard\n");
        return 1;
    }
    Timer1Timer();
    ReleaseScenes();
    CloseSoundLog();
    platform::Shutdown();
    std::remove(SettingsPath().c_str());
    std::remove(db.c_str());
    if (failed || step != steps.size()) {
        std::printf("sound log:\n");
        for (const std::string& s : Sounds()) std::printf("  %s\n", s.c_str());
        return 1;
    }
    std::printf("controller hot-plug test passed\n");
    return 0;
}
