// The state the platform layer's files share: the window, the keys, the
// controllers and the sound players of the one running game. Only the
// platform's own files include this.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::internal {

constexpr Uint32 kMediaEndEvent = 0;  // offset from the registered user event

struct State {
    Options options;
    Handlers handlers;
    bool started = false;
    bool closing = false;
    // time
    std::chrono::steady_clock::time_point start_time;
    uint64_t virtual_us = 0;
    // window
    SDL_Window* window = nullptr;
    std::string caption;  // empty: the default caption
    int client_w = 640, client_h = 480;  // tracked for the headless run
    bool keys[kKeyCodeCount] = {};    // by KeyCode
    bool tapped[kKeyCodeCount] = {};  // pressed since the frame began
    bool return_taken = false;    // Return went down with Alt: the window's, until released
    bool fullscreen = false;
    Scaling fullscreen_scaling = Scaling::WholeFactor;
    int windowed_w = 640, windowed_h = 480;  // the client area to return to from fullscreen
    int windowed_x = 0, windowed_y = 0;     // where the window goes back to, as SDL places it
    bool fullscreen_error_told = false;
    // presentation
    const Bitmap* last_picture = nullptr;
    bool surface_fresh = true;  // the next show also blacks out what lies around the picture
    SDL_Surface* shown_surface = nullptr;
    Rect shown_place;
    SDL_Surface* convert = nullptr;  // for window formats the scaler cannot write
    std::vector<uint8_t> shown_pixels;  // the picture last shown by ShowPicture, as it was then
    int shown_width = 0;
    // input devices
    SDL_Joystick* joystick = nullptr;
    std::vector<SDL_GameController*> controllers;  // in the order they were plugged in
    // sound
    bool audio = false;
    Uint32 user_event = 0;
    Mix_Music* music = nullptr;
    Mix_Chunk* chunks[4] = {};
    bool notify[4] = {};
    std::atomic<bool> music_halting{false};
    bool music_paused_for_focus = false;
    int music_volume = 100, effects_volume = 100;  // percent
};

extern State g;

// The keyboard key of each game key.
extern const SDL_Scancode kScancodes[kKeyCount];
// The one code of keys the game takes as the same key (either shift, either Enter).
KeyCode CanonicalKey(SDL_Scancode code);

// Sound (platform_sound.cpp; web_sound.cpp in the browser build). Open
// says whether there is sound at all; Halt stops every player; Close also
// lets go of the device.
bool OpenSound();
void HaltSound();
void CloseSound();

// Game controllers (platform_input.cpp).
void OpenController(int device_index);
void CloseController(SDL_JoystickID id);
void LoadControllerMappings();

}  // namespace platform::internal
