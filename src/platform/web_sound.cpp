// Music and sound effects in the browser build: the page plays them with the
// browser's own audio (web/game.js), which decodes off the game's thread and
// needs no audio device before the first frame. A music piece that is not in
// the start data is fetched the first time it is opened; until it is there
// the game goes on in silence, and it starts when it arrives.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/data_file.h"
#include "platform/platform.h"
#include "platform/platform_state.h"

namespace {

EM_JS(int, PageSoundStart, (), { return Module.veltraneSound.start() ? 1 : 0; });

// 1: the page fetches the file itself (a piece of music that comes on demand).
EM_JS(int, PageSoundOpenFetched, (int player, const char* path), {
    return Module.veltraneSound.openFetched(player, UTF8ToString(path)) ? 1 : 0;
});

EM_JS(void, PageSoundOpenBytes, (int player, const char* path, const uint8_t* bytes, int size), {
    Module.veltraneSound.openBytes(player, UTF8ToString(path), HEAPU8.subarray(bytes, bytes + size));
});

EM_JS(void, PageSoundPlay, (int player, int loop), { Module.veltraneSound.play(player, loop != 0); });
EM_JS(void, PageSoundStop, (int player), { Module.veltraneSound.stop(player); });
EM_JS(void, PageSoundRewind, (int player), { Module.veltraneSound.rewind(player); });
EM_JS(void, PageSoundVolumes, (int music, int effects), { Module.veltraneSound.volumes(music, effects); });
EM_JS(void, PageSoundFocus, (int active), { Module.veltraneSound.focus(active != 0); });
EM_JS(void, PageSoundHalt, (), { Module.veltraneSound.halt(); });

}  // namespace

// A player finished a piece it was not looping (called by the page): the
// news goes through the event queue as on the desktop.
extern "C" EMSCRIPTEN_KEEPALIVE void veltrane_media_ended(int player) {
    using platform::internal::g;
    if (!g.started || g.closing) return;
    SDL_Event e{};
    e.type = g.user_event;
    e.user.code = platform::internal::kMediaEndEvent;
    e.user.data1 = reinterpret_cast<void*>(static_cast<intptr_t>(player));
    SDL_PushEvent(&e);
}

namespace platform {
namespace internal {

bool OpenSound() { return PageSoundStart() != 0; }
void HaltSound() { PageSoundHalt(); }
void CloseSound() { PageSoundHalt(); }

}  // namespace internal

using namespace internal;

bool MediaOpen(int player, const std::string& file, std::string* error) {
    if (player < 1 || player > 3) return false;
    if (g.audio && PageSoundOpenFetched(player, file.c_str())) return true;
    std::string bytes;
    if (ReadDataFile(file, kMaxSoundFileBytes, &bytes) != FileRefusal::None) {
        *error = "ファイル \"" + file + "\" を開けませんでした。";
        return false;
    }
    if (g.audio) PageSoundOpenBytes(player, file.c_str(), reinterpret_cast<const uint8_t*>(bytes.data()),
                                    static_cast<int>(bytes.size()));
    return true;
}

void MediaPlay(int player, bool loop) {
    if (g.audio && player >= 1 && player <= 3) PageSoundPlay(player, loop ? 1 : 0);
}

void MediaStop(int player) {
    if (g.audio && player >= 1 && player <= 3) PageSoundStop(player);
}

void MediaRewind(int player) {
    if (g.audio && player == 1) PageSoundRewind(player);
}

void MediaSetNotify(int player, bool on) {
    if (player >= 1 && player <= 3) g.notify[player] = on;
}

void SetVolumes(int music_percent, int effects_percent) {
    g.music_volume = std::clamp(music_percent, 0, 100);
    g.effects_volume = std::clamp(effects_percent, 0, 100);
    if (g.audio) PageSoundVolumes(g.music_volume, g.effects_volume);
}

void GetVolumes(int* music_percent, int* effects_percent) {
    *music_percent = g.music_volume;
    *effects_percent = g.effects_volume;
}

void MusicFollowsFocus() {
    if (!g.audio) return;
    const bool active = WindowActive();
    if (active == g.music_paused_for_focus) {
        g.music_paused_for_focus = !active;
        PageSoundFocus(active ? 1 : 0);
    }
}

}  // namespace platform
#endif  // __EMSCRIPTEN__
