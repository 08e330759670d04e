// An installed game reads the player's own controller mappings from
// $XDG_CONFIG_HOME/veltrane/gamecontrollerdb.txt: on a scratch installed
// layout, the location found for the installed executable names that file,
// the platform started with it (as main starts it) takes a plain SDL virtual
// joystick named there for a game controller, and its mapped south button
// reads as the south button. The same start without the player's file leaves
// the joystick a plain joystick.
// Usage: installed_mappings SCRATCH_DIR (with SDL_VIDEODRIVER=dummy or a display)
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"
#include "shell/game_location.h"

namespace fs = std::filesystem;

namespace {

const char* const kPadName = "Player-mapped pad";
bool failed = false;

void Check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what.c_str());
    failed = failed || !ok;
}

SDL_VirtualJoystickDesc PlainJoystick() {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 6;
    desc.name = kPadName;
    return desc;
}

// The GUID that names the plain virtual joystick in a mapping (its name's
// checksum bytes are zero there).
std::string PadGuid() {
    if (SDL_Init(SDL_INIT_JOYSTICK) != 0) return "";
    SDL_VirtualJoystickDesc desc = PlainJoystick();
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    char text[33] = "";
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), text, sizeof text);
    SDL_JoystickDetachVirtual(index);
    SDL_Quit();
    std::string guid = text;
    return guid.size() == 32 ? guid.replace(4, 4, "0000") : "";
}

void Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

// Starts the platform with these mappings, plugs the pad in, and says whether
// the game sees a controller whose south button is the pad's button 3.
void PlayWithPad(const std::string& mappings, bool expect_controller) {
    platform::Options options;
    options.controller_mappings = mappings;
    if (!platform::Start(options, platform::Handlers{})) {
        Check(false, "the platform starts");
        return;
    }
    SDL_VirtualJoystickDesc desc = PlainJoystick();
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    Check(pad != nullptr, "the virtual pad plugs in");
    platform::PadState state;
    bool opened = false;
    for (int i = 0; i < 100 && !opened; ++i) {
        platform::PumpMessages();
        opened = platform::QueryController(&state);
        if (!opened) SDL_Delay(5);
    }
    Check(opened == expect_controller, expect_controller ? "the game opens the pad as a game controller"
                                                         : "without the player's file the pad is no game controller");
    if (opened && pad) {
        SDL_JoystickSetVirtualButton(pad, 3, 1);
        platform::PumpMessages();
        platform::QueryController(&state);
        Check(state.Held(platform::PadButton::South), "button 3 is the south button, as the player's file says");
        SDL_JoystickSetVirtualButton(pad, 3, 0);
        SDL_JoystickSetVirtualButton(pad, 0, 1);
        platform::PumpMessages();
        platform::QueryController(&state);
        Check(!state.Held(platform::PadButton::South), "button 0 is not");
    }
    if (pad) SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    platform::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: installed_mappings SCRATCH_DIR\n");
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]);
    fs::remove_all(root);
    // An installed layout: PREFIX/games/veltrane and PREFIX/share/games/veltrane.
    Touch(root / "prefix/games/veltrane");
    for (const char* marker : kGameDataProbes) Touch(root / "prefix/share/games/veltrane" / marker);

    const std::string guid = PadGuid();
    Check(!guid.empty(), "the pad has a GUID");
    const fs::path config = root / "config";
    fs::create_directories(config / "veltrane");
    std::ofstream(config / "veltrane" / kControllerMappingsFile)
        << "# the player's own pads\n"
        << guid << "," << kPadName << ",a:b3,b:b2,back:b4,start:b5,leftx:a0,lefty:a1,platform:Linux,\n";

    LocationInputs in;
    in.executable = (root / "prefix/games/veltrane").string();
    in.current_dir = root.string();
    in.home = (root / "home").string();
    in.xdg_config_home = config.string();
    const GameLocation location = FindGameLocation(in);
    Check(location.found && location.installed, "the scratch prefix is an installed game");
    Check(location.controller_mappings == (config / "veltrane" / kControllerMappingsFile).string(),
          "its mappings are the player's file: " + location.controller_mappings);

    unsetenv("SDL_GAMECONTROLLERCONFIG");
    PlayWithPad(location.controller_mappings, true);
    PlayWithPad("", false);
    fs::remove_all(root);
    if (failed) return 1;
    std::printf("installed controller mappings test passed\n");
    return 0;
}
