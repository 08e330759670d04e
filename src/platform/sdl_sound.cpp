// The SDL backend's sound: music on the mixer's music stream, effects on two
// fixed channels.
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/platform_state.h"
#include "platform/quiet_stderr.h"
#include "platform/sdl_backend.h"

namespace platform::internal {
namespace {

// Set while the game itself stops the music: that end is no news for the pump.
std::atomic<bool> music_halting{false};
// Sample frames of the music sent out since it started or was sought, and the mixer's rate.
std::atomic<uint64_t> music_frames_played{0};
int mix_rate = 44100;

// Runs on the audio thread after each buffer is mixed: the buffer held music
// when the music plays and is not paused (16-bit stereo: 4 bytes a frame).
void CountMusicPlayed(void*, Uint8*, int bytes) {
    if (Mix_PlayingMusic() && !Mix_PausedMusic()) music_frames_played += static_cast<uint64_t>(bytes) / 4;
}

void MusicFinished() {
    // Runs on the audio thread: hand the news to the pump through the event queue.
    if (music_halting.load()) return;
    SDL_Event e{};
    e.type = media_end_event;
    e.user.code = kMediaEndCode;
    e.user.data1 = reinterpret_cast<void*>(static_cast<intptr_t>(1));
    SDL_PushEvent(&e);
}

// The open sound file as a stream SDL_mixer reads from (and closes); null
// when it cannot be wrapped (the file is closed then).
SDL_RWops* StreamOf(int fd) {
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

bool SdlBackend::StartSound() {
    bool open;
    {
        const QuietStderr quiet;  // the sound libraries' own complaints; ours follows
        open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    if (!open) return false;
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(2);
    Mix_HookMusicFinished(MusicFinished);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) && frequency > 0) mix_rate = frequency;
    Mix_SetPostMix(CountMusicPlayed, nullptr);
    audio_ = true;
    ApplyVolumes();
    return true;
}

void SdlBackend::ShutdownSound() {
    if (!audio_) return;
    StopMusicQuietly();
    Mix_HaltChannel(-1);
    if (music_) Mix_FreeMusic(music_);
    for (auto*& c : chunks_) {
        if (c) Mix_FreeChunk(c);
        c = nullptr;
    }
    music_ = nullptr;
    Mix_CloseAudio();
}

void SdlBackend::HaltSound() {
    if (!audio_) return;
    StopMusicQuietly();
    Mix_HaltChannel(-1);
}

void SdlBackend::StopMusicQuietly() {
    music_halting = true;
    Mix_HaltMusic();
    music_halting = false;
}

// Every file comes from the game's folder.
bool SdlBackend::MediaOpenFetched(int, const std::string&) { return false; }

bool SdlBackend::MediaOpen(int player, int fd, const std::string& file, std::string* error) {
    SDL_RWops* rw = StreamOf(fd);
    if (!rw) {
        *error = CannotOpenText(file);
        return false;
    }
    if (!audio_) {
        SDL_RWclose(rw);
        return true;
    }
    if (player == 1) {
        StopMusicQuietly();
        if (music_) Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS_RW(rw, 1);
        if (!music_) {
            *error = "\"" + file + "\" を再生できません: " + Mix_GetError();
            return false;
        }
    } else {
        int channel = player - 2;
        Mix_HaltChannel(channel);
        if (chunks_[player]) Mix_FreeChunk(chunks_[player]);
        chunks_[player] = Mix_LoadWAV_RW(rw, 1);
        if (!chunks_[player]) {
            *error = "\"" + file + "\" を再生できません: " + Mix_GetError();
            return false;
        }
    }
    return true;
}

void SdlBackend::MediaPlay(int player, bool loop) {
    if (!audio_) return;
    if (player == 1) {
        if (!music_) return;
        // A looping piece is brought round by the mixer itself, in the same
        // buffer, so its last sample runs straight into its first.
        Mix_PlayMusic(music_, loop ? -1 : 1);
        music_frames_played = 0;
        // Music started while the window is in the background waits for it.
        if (music_paused_for_focus_) Mix_PauseMusic();
    } else if (player >= 2 && player <= 3 && chunks_[player]) {
        Mix_PlayChannel(player - 2, chunks_[player], 0);
    }
}

void SdlBackend::MediaStop(int player) {
    if (!audio_) return;
    if (player == 1) {
        StopMusicQuietly();
    } else if (player >= 2 && player <= 3) {
        Mix_HaltChannel(player - 2);
    }
}

void SdlBackend::MediaRewind(int player) {
    if (audio_ && player == 1 && music_) Mix_RewindMusic();
}

double SdlBackend::MediaMusicPosition() {
    if (!audio_) return 0;
    return static_cast<double>(music_frames_played.load()) / mix_rate;
}

void SdlBackend::MediaMusicSeek(double seconds) {
    if (!audio_ || !music_ || seconds <= 0) return;
    const double length = Mix_MusicDuration(music_);
    if (length > 0) seconds = std::fmod(seconds, length);
    if (Mix_SetMusicPosition(seconds) == 0) music_frames_played = static_cast<uint64_t>(seconds * mix_rate);
}

void SdlBackend::ApplyVolumes() {
    if (!audio_) return;
    Mix_VolumeMusic(g.music_volume * MIX_MAX_VOLUME / 100);
    Mix_Volume(-1, g.effects_volume * MIX_MAX_VOLUME / 100);
}

void SdlBackend::MusicFollowsFocus() {
    if (!audio_) return;
    const bool active = WindowActive();
    if (!active && !music_paused_for_focus_) {
        Mix_PauseMusic();
        music_paused_for_focus_ = true;
    } else if (active && music_paused_for_focus_) {
        Mix_ResumeMusic();
        music_paused_for_focus_ = false;
    }
}

}  // namespace platform::internal
