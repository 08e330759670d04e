// Music and sound effects of the SDL backend built for the browser: the page
// plays them with the browser's own audio (web/sound.js), which decodes off
// the game's thread and needs no audio device before the first frame. A music
// piece that is not in the start data is fetched the first time it is opened;
// until it is there the game goes on in silence, and it starts when it
// arrives. The desktop build has sdl_sound.cpp in its place.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/data_file.h"
#include "platform/platform_state.h"
#include "platform/sdl_backend.h"

namespace {

// The page's JavaScript below is kept as written (the formatter reads it as C++).
// clang-format off
EM_JS(int, PageSoundStart, (), { return Module.veltraneSound.start() ? 1 : 0; });

// 1: the page fetches the file itself (a piece of music that comes on demand).
EM_JS(int, PageSoundOpenFetched, (int player, const char* path), {
    return Module.veltraneSound.openFetched(player, UTF8ToString(path)) ? 1 : 0;
});

// 1: the file is one the page brings on demand (it is not in the game's folder).
EM_JS(int, PageFetchesOnDemand, (const char* path), {
    var site = Module.veltraneSite;
    return site && site.fetched[veltraneAbsolute(UTF8ToString(path))] ? 1 : 0;
});

EM_JS(void, PageSoundOpenBytes, (int player, const char* path, const uint8_t* bytes, int size), {
    Module.veltraneSound.openBytes(player, UTF8ToString(path), HEAPU8.subarray(bytes, bytes + size));
});

EM_JS(void, PageSoundPlay, (int player, int loop), { Module.veltraneSound.play(player, loop != 0); });
EM_JS(void, PageSoundStop, (int player), { Module.veltraneSound.stop(player); });
EM_JS(void, PageSoundRewind, (int player), { Module.veltraneSound.rewind(player); });
EM_JS(double, PageSoundPosition, (), { return Module.veltraneSound.position(); });
EM_JS(void, PageSoundSeek, (double seconds), { Module.veltraneSound.seek(seconds); });
EM_JS(void, PageSoundVolumes, (int music, int effects), { Module.veltraneSound.volumes(music, effects); });
EM_JS(void, PageSoundFocus, (int active), { Module.veltraneSound.focus(active != 0); });
EM_JS(void, PageSoundHalt, (), { Module.veltraneSound.halt(); });
// clang-format on

// The whole of an open file; false when it cannot be read. Closes the file.
bool ReadWhole(int fd, std::string* bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        bytes->append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace

// A player finished a piece it was not looping (called by the page): the
// news goes through the event queue as on the desktop.
extern "C" EMSCRIPTEN_KEEPALIVE void veltrane_media_ended(int player) {
    using namespace platform::internal;
    if (!g.started || g.closing) return;
    SDL_Event e{};
    e.type = media_end_event;
    e.user.code = kMediaEndCode;
    e.user.data1 = reinterpret_cast<void*>(static_cast<intptr_t>(player));
    SDL_PushEvent(&e);
}

namespace platform::internal {

bool SdlBackend::StartSound() {
    audio_ = PageSoundStart() != 0;
    if (audio_) ApplyVolumes();
    return audio_;
}

void SdlBackend::ShutdownSound() { HaltSound(); }

void SdlBackend::HaltSound() {
    if (audio_) PageSoundHalt();
}

void SdlBackend::StopMusicQuietly() {
    if (audio_) PageSoundStop(1);
}

bool SdlBackend::MediaOpenFetched(int player, const std::string& file) {
    if (player != 1) return false;
    // Without sound the piece is not fetched: the game goes on as with any silent player.
    if (!audio_) return PageFetchesOnDemand(file.c_str()) != 0;
    return PageSoundOpenFetched(player, file.c_str()) != 0;
}

bool SdlBackend::MediaOpen(int player, int fd, const std::string& file, std::string* error) {
    std::string bytes;
    if (!ReadWhole(fd, &bytes)) {
        *error = CannotOpenText(file);
        return false;
    }
    if (audio_) {
        PageSoundOpenBytes(player, file.c_str(), reinterpret_cast<const uint8_t*>(bytes.data()),
                           static_cast<int>(bytes.size()));
    }
    return true;
}

void SdlBackend::MediaPlay(int player, bool loop) {
    if (audio_) PageSoundPlay(player, loop ? 1 : 0);
}

void SdlBackend::MediaStop(int player) {
    if (audio_) PageSoundStop(player);
}

void SdlBackend::MediaRewind(int player) {
    if (audio_ && player == 1) PageSoundRewind(player);
}

double SdlBackend::MediaMusicPosition() { return audio_ ? PageSoundPosition() : 0; }

void SdlBackend::MediaMusicSeek(double seconds) {
    if (audio_ && seconds > 0) PageSoundSeek(seconds);
}

void SdlBackend::ApplyVolumes() {
    if (audio_) PageSoundVolumes(g.music_volume, g.effects_volume);
}

void SdlBackend::MusicFollowsFocus() {
    if (!audio_) return;
    const bool active = WindowActive();
    if (active == music_paused_for_focus_) {
        music_paused_for_focus_ = !active;
        PageSoundFocus(active ? 1 : 0);
    }
}

}  // namespace platform::internal
#endif  // __EMSCRIPTEN__
