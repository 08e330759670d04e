// The SDL backend: a real window shown in software, the keyboard, game
// controllers and joystick 1 (sdl_input.cpp), music and effects through
// SDL_mixer (sdl_sound.cpp). Built for the browser it is the page's backend
// too, with the page playing the sound (web_sound.cpp) and the waits given
// back to the page (web.cpp). Only the platform's SDL files include this.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <vector>

#include "platform/backend.h"

namespace platform::internal {

class SdlBackend : public Backend {
public:
    bool Start() override;
    void Shutdown() override;

    uint64_t Microseconds() override;
    void SleepUntilMicroseconds(uint64_t t) override;
    bool WakesEachTick() override;

    void ShowWindow() override;
    void SetCaption() override;
    void PumpMessages() override;
    void PumpUrgentMessages() override;
    bool WindowActive() override;
    void ResizeWindow(int width, int height) override;
    void ReadClientSize(int* width, int* height) override;
    void FrameBorders(int* top, int* left, int* bottom, int* right) override;
    void MoveWindow(int left, int top) override;
    void WorkArea(int* width, int* height) override;
    void CloseWindow() override;
    bool ShowPicture(const Bitmap& picture) override;
    void ShowPictureAgain() override;
    void SetFullscreen(bool on) override;

    bool QueryJoystick(JoystickState* out) override;
    bool QueryController(PadState* out) override;
    void DetectJoysticks() override;

    bool MediaOpen(int player, int fd, const std::string& file, std::string* error) override;
    bool MediaOpenFetched(int player, const std::string& file) override;
    void MediaPlay(int player, bool loop) override;
    void MediaStop(int player) override;
    void MediaRewind(int player) override;
    double MediaMusicPosition() override;
    void MediaMusicSeek(double seconds) override;
    void ApplyVolumes() override;
    void MusicFollowsFocus() override;

    void ShowMessageBox(const std::string& text) override;

private:
    // Shows the picture last given to ShowPicture again, as the window is now.
    bool ShowLastPicture();
    void DeliverMediaEnd(const SDL_Event& e);
    // Game controllers (sdl_input.cpp).
    void OpenController(int device_index);
    void CloseController(SDL_JoystickID id);
    void LoadControllerMappings();
    // Sound (sdl_sound.cpp; in the browser web_sound.cpp, through the page).
    bool StartSound();
    void ShutdownSound();
    // Stops every player (the game is closing).
    void HaltSound();
    void StopMusicQuietly();

    std::chrono::steady_clock::time_point start_time_{};
    // window
    SDL_Window* window_ = nullptr;
    bool return_taken_ = false;            // Return went down with Alt: the window's, until released
    int windowed_x_ = 0, windowed_y_ = 0;  // where the window goes back to, as SDL places it
    bool fullscreen_error_told_ = false;
    // presentation
    const Bitmap* last_picture_ = nullptr;
    bool surface_fresh_ = true;        // the next show also blacks out what lies around the picture
    bool page_alpha_written_ = false;  // the page's alpha is in every pixel of the surface (browser)
    // The picture's rows [top, bottom) that differ from those shown before
    // (bottom -1: not known, all of them).
    int changed_top_ = 0, changed_bottom_ = -1;
    SDL_Surface* shown_surface_ = nullptr;
    Rect shown_place_;
    std::vector<uint8_t> shown_pixels_;  // the picture last shown, as it was then
    int shown_width_ = 0;
    SDL_Surface* convert_ = nullptr;  // for window formats the scaler cannot write
    // input devices
    SDL_Joystick* joystick_ = nullptr;
    std::vector<SDL_GameController*> controllers_;  // in the order they were plugged in
    // sound
    bool audio_ = false;
    Mix_Music* music_ = nullptr;
    Mix_Chunk* chunks_[4] = {};
    bool music_paused_for_focus_ = false;
};

// The keyboard key of each game key.
extern const SDL_Scancode kScancodes[kKeyCount];
// The one code of keys the game takes as the same key (either shift, either Enter).
KeyCode CanonicalKey(SDL_Scancode code);

// The event that carries a media player's end to the pump (registered at Start).
extern Uint32 media_end_event;
constexpr Sint32 kMediaEndCode = 0;

}  // namespace platform::internal
