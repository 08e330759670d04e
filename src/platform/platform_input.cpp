// Keys, game controllers and the joystick of the platform layer.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/data_file.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/web.h"

namespace platform {
namespace internal {

// Indexed by Key in the enum's order, so a new Key needs its scancode at the same place here;
// Shift maps to the left shift scancode, the code CanonicalKey folds the right shift into.
const SDL_Scancode kScancodes[kKeyCount] = {
    SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT,
    SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_C, SDL_SCANCODE_V,
    SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_LSHIFT,
    SDL_SCANCODE_F1, SDL_SCANCODE_F2, SDL_SCANCODE_F3, SDL_SCANCODE_F4, SDL_SCANCODE_F5, SDL_SCANCODE_F12,
};

// Opens the device as a game controller only when SDL recognises it as one and no open controller
// already has its instance id, so DetectJoysticks can offer every device index on each pass
// without opening one twice.
void OpenController(int device_index) {
    if (!SDL_IsGameController(device_index)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    for (SDL_GameController* c : g.controllers) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
    }
    if (SDL_GameController* c = SDL_GameControllerOpen(device_index)) g.controllers.push_back(c);
}

// Closes and forgets the open controller with this instance id. It returns right after the erase,
// so the iterator is never advanced past it. An id that matches none does nothing.
void CloseController(SDL_JoystickID id) {
    for (auto it = g.controllers.begin(); it != g.controllers.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
            SDL_GameControllerClose(*it);
            g.controllers.erase(it);
            return;
        }
    }
}

namespace {

// A missing file is skipped without a word. Any other refusal from ReadDataFile, including one
// over kMaxControllerMappingBytes, is reported on standard error and the file is left out, as is
// one SDL cannot parse.
void LoadControllerMappingFile(const std::string& path) {
    std::string text;
    const FileRefusal why = ReadDataFile(path, kMaxControllerMappingBytes, &text);
    if (why == FileRefusal::Missing) return;
    if (why != FileRefusal::None) {
        std::fprintf(stderr, "veltrane: %s %s\n", path.c_str(), RefusalText(why));
        return;
    }
    // The 1 hands the memory stream to SDL to close, so text only has to live through this call.
    if (SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), 1) < 0) {
        std::fprintf(stderr, "veltrane: %s: %s\n", path.c_str(), SDL_GetError());
    }
}

}  // namespace

// Extra controller mappings from gamecontrollerdb.txt beside the executable,
// then from the player's own file (an installed game's config folder), whose
// mappings replace those of the same controllers. SDL has already read those
// of its environment variable, which stay in force for the controllers they
// name.
void LoadControllerMappings() {
    LoadControllerMappingFile(
        (std::filesystem::path(ExecutablePath()).parent_path() / "gamecontrollerdb.txt").string());
    if (!g.options.controller_mappings.empty()) LoadControllerMappingFile(g.options.controller_mappings);
}

}  // namespace internal

using namespace internal;

namespace {

// Same order as Key. KeyFromName matches these names exactly, case counted, unlike
// KeyCodeFromName.
const char* const kKeyNames[kKeyCount] = {
    "Up", "Down", "Left", "Right", "Z", "X", "C", "V", "Space", "Return", "Escape", "Shift",
    "F1", "F2", "F3", "F4", "F5", "F12",
};

}  // namespace

// No range check: k must be a real key, never Key::Count.
const char* KeyName(Key k) { return kKeyNames[static_cast<int>(k)]; }

// A linear search over the names; when nothing matches, *out is left untouched.
bool KeyFromName(const std::string& name, Key* out) {
    for (int i = 0; i < kKeyCount; ++i) {
        if (name == kKeyNames[i]) {
            *out = static_cast<Key>(i);
            return true;
        }
    }
    return false;
}

// Right shift becomes left shift and keypad Enter becomes Return, so either key of a pair yields
// one KeyCode; every other scancode passes through unchanged.
KeyCode internal::CanonicalKey(SDL_Scancode code) {
    if (code == SDL_SCANCODE_RSHIFT) return SDL_SCANCODE_LSHIFT;
    if (code == SDL_SCANCODE_KP_ENTER) return SDL_SCANCODE_RETURN;
    return code;
}

KeyCode CodeOfKey(Key k) { return kScancodes[static_cast<int>(k)]; }

// Codes outside 1..511 give "". Left shift is named "Shift", the name KeyCodeFromName reads back
// as that same code; any other code gets SDL's name, for example "Z" for SDL_SCANCODE_Z.
std::string KeyCodeName(KeyCode code) {
    if (code <= kNoKeyCode || code >= kKeyCodeCount) return "";
    if (code == SDL_SCANCODE_LSHIFT) return "Shift";
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
}

// "Shift" is this layer's own name, so it is checked before asking SDL. Scancodes at or above
// kKeyCodeCount count as no key because keys and tapped have only that many entries. The result is
// canonical, so a right-shift or keypad-Enter name gives the same code as Shift or Return.
KeyCode KeyCodeFromName(const std::string& name) {
    if (name.empty()) return kNoKeyCode;
    if (SDL_strcasecmp(name.c_str(), "Shift") == 0) return SDL_SCANCODE_LSHIFT;
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());  // case ignored
    if (code == SDL_SCANCODE_UNKNOWN || code >= kKeyCodeCount) return kNoKeyCode;
    return CanonicalKey(code);
}

namespace {

// Indexed by PadButton: South is SDL's A, East B, West X, North Y. QueryController sets bit i of
// PadState::buttons from entry i.
const SDL_GameControllerButton kPadButtons[kPadButtonCount] = {
    SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_GUIDE, SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_MISC1,
    SDL_CONTROLLER_BUTTON_PADDLE1, SDL_CONTROLLER_BUTTON_PADDLE2, SDL_CONTROLLER_BUTTON_PADDLE3,
    SDL_CONTROLLER_BUTTON_PADDLE4, SDL_CONTROLLER_BUTTON_TOUCHPAD,
};

}  // namespace

// Out-of-range values, and buttons SDL has no string for, give "" and never null.
const char* PadButtonName(PadButton b) {
    const int i = static_cast<int>(b);
    if (i < 0 || i >= kPadButtonCount) return "";
    const char* name = SDL_GameControllerGetStringForButton(kPadButtons[i]);
    return name ? name : "";
}

// Compares against each button's SDL name, ignoring case. An empty name is refused outright, so it
// never matches a button whose name came back empty.
bool PadButtonFromName(const std::string& name, PadButton* out) {
    for (int i = 0; i < kPadButtonCount; ++i) {
        if (!name.empty() && SDL_strcasecmp(name.c_str(), PadButtonName(static_cast<PadButton>(i))) == 0) {
            *out = static_cast<PadButton>(i);
            return true;
        }
    }
    return false;
}

// ---- input ----------------------------------------------------------------

bool DeviceKeyHeld(Key k) { return DeviceKeyCodeHeld(CodeOfKey(k)); }

// True while the key is down, or if it was pressed at any time since the last EndKeyFrame.
// Out-of-range codes, kNoKeyCode among them, are never held.
bool DeviceKeyCodeHeld(KeyCode code) {
    if (code <= kNoKeyCode || code >= kKeyCodeCount) return false;
    return g.keys[code] || g.tapped[code];
}

// Clears every tap at once, so a key released during the frame stops counting from the next frame.
// Call it only after the game has read the frame's input. It also tells the web layer that the
// frame ended.
void EndKeyFrame() {
    for (bool& t : g.tapped) t = false;
    web::FrameEnded();
}

// A headless run never reports a controller. Otherwise it takes the first attached controller in
// g.controllers (opening order), refreshes SDL's state, and copies the stick axes straight from
// SDL.
bool QueryController(PadState* out) {
    if (g.options.headless) return false;
    SDL_GameController* pad = nullptr;
    for (SDL_GameController* c : g.controllers) {
        if (SDL_GameControllerGetAttached(c)) {
            pad = c;
            break;
        }
    }
    if (!pad) return false;
    SDL_GameControllerUpdate();
    out->left_x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    out->left_y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    out->buttons = 0;
    for (int i = 0; i < kPadButtonCount; ++i) {
        if (SDL_GameControllerGetButton(pad, kPadButtons[i])) out->buttons |= 1u << i;
    }
    return true;
}

bool QueryJoystick(JoystickState* out) {
    if (g.options.headless || !g.joystick || !SDL_JoystickGetAttached(g.joystick)) return false;
    SDL_JoystickUpdate();
    // Shifts SDL's signed axis into JoystickState's unsigned range: -32768 becomes 0, 0 becomes
    // 32768, 32767 becomes 65535.
    auto scale = [](Sint16 v) { return static_cast<uint32_t>(static_cast<int32_t>(v) + 32768); };
    out->x = scale(SDL_JoystickGetAxis(g.joystick, 0));
    out->y = scale(SDL_JoystickGetAxis(g.joystick, 1));
    out->buttons = 0;
    int n = SDL_JoystickNumButtons(g.joystick);
    // Only the first 32 buttons fit the mask; any above are dropped.
    for (int i = 0; i < n && i < 32; ++i) {
        if (SDL_JoystickGetButton(g.joystick, i)) out->buttons |= 1u << i;
    }
    return true;
}

void DetectJoysticks() {
    if (g.options.headless) return;
    // Walks from the end so that an erase never skips the next entry; unplugged controllers are
    // closed and removed before new ones are looked for.
    for (size_t i = g.controllers.size(); i-- > 0;) {
        if (!SDL_GameControllerGetAttached(g.controllers[i])) {
            SDL_GameControllerClose(g.controllers[i]);
            g.controllers.erase(g.controllers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) OpenController(i);
    // Joystick 1 is read as it always was; recognised controllers are read
    // through their mapping instead.
    if (g.joystick && SDL_JoystickGetAttached(g.joystick)) return;
    // An unplugged joystick 1 is closed and replaced by the first device that is not a game
    // controller. With none, g.joystick stays null and QueryJoystick returns false.
    if (g.joystick) SDL_JoystickClose(g.joystick);
    g.joystick = nullptr;
    for (int i = 0; i < count && !g.joystick; ++i) {
        if (!SDL_IsGameController(i)) g.joystick = SDL_JoystickOpen(i);
    }
}

}  // namespace platform
