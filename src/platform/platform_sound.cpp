// Music and sound effects of the platform layer, through SDL_mixer. The
// browser build plays them through the page instead (web_sound.cpp).
#ifndef __EMSCRIPTEN__
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/data_file.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/quiet_stderr.h"

namespace platform {
namespace internal {
namespace {

void MusicFinished() {
    // Runs on the audio thread: hand the news to the pump through the event queue.
    if (g.music_halting.load()) return;
    SDL_Event e{};
    e.type = g.user_event;
    e.user.code = kMediaEndEvent;
    e.user.data1 = reinterpret_cast<void*>(static_cast<intptr_t>(1));
    SDL_PushEvent(&e);
}

void StopMusicQuietly() {
    g.music_halting = true;
    Mix_HaltMusic();
    g.music_halting = false;
}

}  // namespace

bool OpenSound() {
    bool open;
    {
        const QuietStderr quiet;  // the sound libraries' own complaints; ours follows
        open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    if (!open) {
        std::fprintf(stderr, "veltrane: no audio device (%s); playing without sound\n", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(2);
    Mix_HookMusicFinished(MusicFinished);
    return true;
}

void HaltSound() {
    StopMusicQuietly();
    Mix_HaltChannel(-1);
}

void CloseSound() {
    HaltSound();
    if (g.music) Mix_FreeMusic(g.music);
    for (auto*& c : g.chunks) {
        if (c) Mix_FreeChunk(c);
        c = nullptr;
    }
    g.music = nullptr;
    Mix_CloseAudio();
}

}  // namespace internal

using namespace internal;

namespace {

// The sound file as a stream SDL_mixer reads from (and closes); null when
// the file is refused or cannot be wrapped. The checks come before SDL sees
// the file, on the very file it then reads.
SDL_RWops* OpenSoundFile(const std::string& file) {
    int fd = OpenDataFile(file, kMaxSoundFileBytes, nullptr);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);
    if (!rw) std::fclose(f);
    return rw;
}

}  // namespace

// ---- sound ----------------------------------------------------------------

bool MediaOpen(int player, const std::string& file, std::string* error) {
    if (player < 1 || player > 3) return false;
    SDL_RWops* rw = OpenSoundFile(file);
    if (!rw) {
        *error = "ファイル \"" + file + "\" を開けませんでした。";
        return false;
    }
    if (!g.audio) {
        SDL_RWclose(rw);
        return true;
    }
    if (player == 1) {
        StopMusicQuietly();
        if (g.music) Mix_FreeMusic(g.music);
        g.music = Mix_LoadMUS_RW(rw, 1);
        if (!g.music) {
            *error = "\"" + file + "\" を再生できません: " + Mix_GetError();
            return false;
        }
    } else {
        int channel = player - 2;
        Mix_HaltChannel(channel);
        if (g.chunks[player]) Mix_FreeChunk(g.chunks[player]);
        g.chunks[player] = Mix_LoadWAV_RW(rw, 1);
        if (!g.chunks[player]) {
            *error = "\"" + file + "\" を再生できません: " + Mix_GetError();
            return false;
        }
    }
    return true;
}

void MediaPlay(int player, bool loop) {
    if (!g.audio) return;
    if (player == 1) {
        if (!g.music) return;
        // A looping piece is brought round by the mixer itself, in the same
        // buffer, so its last sample runs straight into its first.
        Mix_PlayMusic(g.music, loop ? -1 : 1);
        // Music started while the window is in the background waits for it.
        if (g.music_paused_for_focus) Mix_PauseMusic();
    } else if (player >= 2 && player <= 3 && g.chunks[player]) {
        Mix_PlayChannel(player - 2, g.chunks[player], 0);
    }
}

void MediaStop(int player) {
    if (!g.audio) return;
    if (player == 1) {
        StopMusicQuietly();
    } else if (player >= 2 && player <= 3) {
        Mix_HaltChannel(player - 2);
    }
}

void MediaRewind(int player) {
    if (g.audio && player == 1 && g.music) Mix_RewindMusic();
}

void MediaSetNotify(int player, bool on) {
    if (player >= 1 && player <= 3) g.notify[player] = on;
}

void SetVolumes(int music_percent, int effects_percent) {
    g.music_volume = std::clamp(music_percent, 0, 100);
    g.effects_volume = std::clamp(effects_percent, 0, 100);
    if (!g.audio) return;
    Mix_VolumeMusic(g.music_volume * MIX_MAX_VOLUME / 100);
    Mix_Volume(-1, g.effects_volume * MIX_MAX_VOLUME / 100);
}

void GetVolumes(int* music_percent, int* effects_percent) {
    *music_percent = g.music_volume;
    *effects_percent = g.effects_volume;
}

void MusicFollowsFocus() {
    if (!g.audio || g.options.headless) return;
    const bool active = WindowActive();
    if (!active && !g.music_paused_for_focus) {
        Mix_PauseMusic();
        g.music_paused_for_focus = true;
    } else if (active && g.music_paused_for_focus) {
        Mix_ResumeMusic();
        g.music_paused_for_focus = false;
    }
}

}  // namespace platform
#endif  // __EMSCRIPTEN__
