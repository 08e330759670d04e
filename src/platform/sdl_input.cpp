// The SDL backend's input devices: the keyboard's keys, game controllers and joystick 1.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/data_file.h"
#include "platform/platform_state.h"
#include "platform/sdl_backend.h"

namespace platform::internal {

// Indexed by the game key's number (CodeOfKey casts the Key to int). Shift is listed as the left
// shift code, the one CanonicalKey folds both shifts into.
const SDL_Scancode kScancodes[kKeyCount] = {
    SDL_SCANCODE_UP,     SDL_SCANCODE_DOWN,   SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_Z,
    SDL_SCANCODE_X,      SDL_SCANCODE_C,      SDL_SCANCODE_V,    SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN,
    SDL_SCANCODE_ESCAPE, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_F1,   SDL_SCANCODE_F2,    SDL_SCANCODE_F3,
    SDL_SCANCODE_F4,     SDL_SCANCODE_F5,     SDL_SCANCODE_F12,
};

// Both DetectJoysticks (for every device) and the device-added event call this. The instance-ID
// check keeps a controller already open from being opened twice. Devices SDL has no mapping for
// are left to the raw joystick path.
void SdlBackend::OpenController(int device_index) {
    if (!SDL_IsGameController(device_index)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    for (SDL_GameController* c : controllers_) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
    }
    if (SDL_GameController* c = SDL_GameControllerOpen(device_index)) controllers_.push_back(c);
}

// The instance ID comes from the removal event. The loop returns straight after erase, because the
// iterator is no longer valid. An unknown ID changes nothing.
void SdlBackend::CloseController(SDL_JoystickID id) {
    for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
            SDL_GameControllerClose(*it);
            controllers_.erase(it);
            return;
        }
    }
}

namespace {

// A missing file is not an error and is skipped silently. Any other refusal by ReadDataFile is
// reported with its text and nothing is loaded.
void LoadControllerMappingFile(const std::string& path) {
    std::string text;
    const FileRefusal why = ReadDataFile(path, kMaxControllerMappingBytes, &text);
    if (why == FileRefusal::Missing) return;
    if (why != FileRefusal::None) {
        std::fprintf(stderr, "veltrane: %s %s\n", path.c_str(), RefusalText(why));
        return;
    }
    // The second argument 1 makes SDL close the memory stream itself, whether or not parsing
    // succeeds.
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
void SdlBackend::LoadControllerMappings() {
    // The executable's file is loaded first so that the player's file, loaded second, wins for any
    // controller both name.
    LoadControllerMappingFile(
        (std::filesystem::path(ExecutablePath()).parent_path() / "gamecontrollerdb.txt").string());
    if (!g.options.controller_mappings.empty()) LoadControllerMappingFile(g.options.controller_mappings);
}

// Right Shift maps to Left Shift and keypad Enter maps to Return, so g.tapped and key names see
// one code for each pair. Every other code passes through unchanged.
KeyCode CanonicalKey(SDL_Scancode code) {
    if (code == SDL_SCANCODE_RSHIFT) return SDL_SCANCODE_LSHIFT;
    if (code == SDL_SCANCODE_KP_ENTER) return SDL_SCANCODE_RETURN;
    return code;
}

namespace {

const SDL_GameControllerButton kPadButtons[kPadButtonCount] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_MISC1,
    SDL_CONTROLLER_BUTTON_PADDLE1,
    SDL_CONTROLLER_BUTTON_PADDLE2,
    SDL_CONTROLLER_BUTTON_PADDLE3,
    SDL_CONTROLLER_BUTTON_PADDLE4,
    SDL_CONTROLLER_BUTTON_TOUCHPAD,
};

}  // namespace

}  // namespace platform::internal

// Key and button names are SDL's; its name tables need no started SDL, so the
// headless run names keys the same way.
namespace platform {

using namespace internal;

KeyCode CodeOfKey(Key k) { return kScancodes[static_cast<int>(k)]; }

std::string KeyCodeName(KeyCode code) {
    // Codes outside the game's range give an empty name. Left Shift is named "Shift" so
    // KeyCodeFromName reads it back to the same code.
    if (code <= kNoKeyCode || code >= kKeyCodeCount) return "";
    if (code == SDL_SCANCODE_LSHIFT) return "Shift";
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
}

// The result is canonical, so "Right Shift" gives the Left Shift code. Unknown names, and codes at
// or past kKeyCodeCount, give kNoKeyCode.
KeyCode KeyCodeFromName(const std::string& name) {
    if (name.empty()) return kNoKeyCode;
    if (SDL_strcasecmp(name.c_str(), "Shift") == 0) return SDL_SCANCODE_LSHIFT;
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());  // case ignored
    if (code == SDL_SCANCODE_UNKNOWN || code >= kKeyCodeCount) return kNoKeyCode;
    return CanonicalKey(code);
}

// Out-of-range buttons, or a null from SDL, give an empty string rather than null.
const char* PadButtonName(PadButton b) {
    const int i = static_cast<int>(b);
    if (i < 0 || i >= kPadButtonCount) return "";
    const char* name = SDL_GameControllerGetStringForButton(kPadButtons[i]);
    return name ? name : "";
}

// An empty name is refused up front, so it can never match a button whose name is empty. On
// failure *out is left untouched.
bool PadButtonFromName(const std::string& name, PadButton* out) {
    for (int i = 0; i < kPadButtonCount; ++i) {
        if (!name.empty() && SDL_strcasecmp(name.c_str(), PadButtonName(static_cast<PadButton>(i))) == 0) {
            *out = static_cast<PadButton>(i);
            return true;
        }
    }
    return false;
}

}  // namespace platform

namespace platform::internal {

// Reads the first still-attached controller, in plugging order. Bit i of buttons is
// kPadButtons[i]: for example, A and Start held give bits 0 and 5, which is 0x21.
bool SdlBackend::QueryController(PadState* out) {
    SDL_GameController* pad = nullptr;
    for (SDL_GameController* c : controllers_) {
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

bool SdlBackend::QueryJoystick(JoystickState* out) {
    if (!joystick_ || !SDL_JoystickGetAttached(joystick_)) return false;
    SDL_JoystickUpdate();
    // Shifts the signed axis to unsigned: -32768 becomes 0, centre 0 becomes 32768, and 32767
    // becomes 65535.
    auto scale = [](Sint16 v) { return static_cast<uint32_t>(static_cast<int32_t>(v) + 32768); };
    out->x = scale(SDL_JoystickGetAxis(joystick_, 0));
    out->y = scale(SDL_JoystickGetAxis(joystick_, 1));
    out->buttons = 0;
    int n = SDL_JoystickNumButtons(joystick_);
    // Only the first 32 buttons fit in the 32-bit mask.
    for (int i = 0; i < n && i < 32; ++i) {
        if (SDL_JoystickGetButton(joystick_, i)) out->buttons |= 1u << i;
    }
    return true;
}

void SdlBackend::DetectJoysticks() {
    // Walks backwards so that erasing an entry does not skip the one after it.
    for (size_t i = controllers_.size(); i-- > 0;) {
        if (!SDL_GameControllerGetAttached(controllers_[i])) {
            SDL_GameControllerClose(controllers_[i]);
            controllers_.erase(controllers_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) OpenController(i);
    // Joystick 1 is read as it always was; recognised controllers are read
    // through their mapping instead.
    if (joystick_ && SDL_JoystickGetAttached(joystick_)) return;
    // The raw joystick is replaced only when it is gone. It becomes the first device with no
    // controller mapping, so a mapped pad is never read twice.
    if (joystick_) SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < count && !joystick_; ++i) {
        if (!SDL_IsGameController(i)) joystick_ = SDL_JoystickOpen(i);
    }
}

}  // namespace platform::internal
