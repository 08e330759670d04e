#include "platform/platform.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/data_file.h"
#include "platform/text.h"
#include "platform/web.h"

#include "platform/platform_state.h"

namespace platform {
namespace internal {

State g;

}  // namespace internal

using namespace internal;

namespace {

constexpr const char* kCaption = "Veltrane\u3000\u3000F5\u2192\u30A6\u30A3\u30F3\u30C9\u30A6\u30B5\u30A4\u30BA\u5909\u66F4";

bool SamePlace(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

PixelTarget TargetOf(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    PixelTarget t;
    t.pixels = static_cast<uint8_t*>(surface->pixels);
    t.pitch = surface->pitch;
    t.width = surface->w;
    t.height = surface->h;
    t.bytes_per_pixel = f->BytesPerPixel;
    t.r_shift = f->Rshift;
    t.g_shift = f->Gshift;
    t.b_shift = f->Bshift;
    t.r_loss = f->Rloss;
    t.g_loss = f->Gloss;
    t.b_loss = f->Bloss;
    t.opaque = f->Amask;
    return t;
}

// Shows the picture last given to ShowPicture again, as the window is now.
bool ShowLastPicture() {
    if (g.options.headless || !g.window || !g.last_picture) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(g.window);
    if (!surface) return false;
    const Bitmap& picture = *g.last_picture;
    const Rect place = PlacePicture(surface->w, surface->h, picture.Width(), picture.Height(), CurrentScaling());
    // The black around the picture stays in the surface from one frame to the
    // next; it is drawn again only when the surface or the place is new.
    const bool fresh = g.surface_fresh || surface != g.shown_surface || !SamePlace(place, g.shown_place);
    const SDL_PixelFormat* f = surface->format;
    if (!f->palette && f->BytesPerPixel >= 2 && f->BytesPerPixel <= 4) {
        if (SDL_LockSurface(surface) != 0) return false;
        const bool drawn = DrawScaled(picture, TargetOf(surface), place, fresh);
        SDL_UnlockSurface(surface);
        if (!drawn) return false;
    } else {
        // A format the scaler does not write (a palette): scale into a 32-bit
        // picture of the window's size and let SDL convert it.
        if (g.convert && (g.convert->w != surface->w || g.convert->h != surface->h)) {
            SDL_FreeSurface(g.convert);
            g.convert = nullptr;
        }
        if (!g.convert) g.convert = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
        if (!g.convert || SDL_LockSurface(g.convert) != 0) return false;
        DrawScaled(picture, TargetOf(g.convert), place, true);
        SDL_UnlockSurface(g.convert);
        if (SDL_BlitSurface(g.convert, nullptr, surface, nullptr) != 0) return false;
    }
    g.surface_fresh = false;
    g.shown_surface = surface;
    g.shown_place = place;
    SDL_UpdateWindowSurface(g.window);
    return true;
}

}  // namespace

bool Start(const Options& options, const Handlers& handlers) {
    g.options = options;
    g.handlers = handlers;
    g.start_time = std::chrono::steady_clock::now();
    // A window run keeps calendar time the same way a headless run does: the
    // start time plus the game clock, so a recorded session replays with the
    // same random seeds.
    if (!options.headless) g.options.epoch = static_cast<int64_t>(std::time(nullptr));
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "veltrane: cannot start the font library: %s\n", TTF_GetError());
        return false;
    }
    if (options.headless) {
        g.started = true;
        return true;
    }
    // The game draws in software: the window surface should be the system's
    // own shared-memory picture, not a texture of a (possibly emulated) GPU.
    if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A plain true-colour window on X: SDL would otherwise take a
    // direct-colour one, whose colour ramps it fills only roughly on a 16-bit
    // display (every picture comes out a few steps too bright).
    setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 0);
    // Controller buttons by position: the south button decides on every
    // make of controller, whatever letter is printed on it.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "veltrane: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    g.user_event = SDL_RegisterEvents(1);
    LoadControllerMappings();
    g.audio = OpenSound();
    if (g.audio) SetVolumes(g.music_volume, g.effects_volume);
    g.started = true;
    return true;
}

void Shutdown() {
    if (!g.started) return;
    if (g.audio) CloseSound();
    g.audio = false;
    ShutdownText();
    TTF_Quit();
    if (!g.options.headless) {
        if (g.convert) SDL_FreeSurface(g.convert);
        g.convert = nullptr;
        if (g.window) SDL_DestroyWindow(g.window);
        if (g.joystick) SDL_JoystickClose(g.joystick);
        g.joystick = nullptr;
        for (SDL_GameController* c : g.controllers) SDL_GameControllerClose(c);
        g.controllers.clear();
        SDL_Quit();
    }
    g.started = false;
    web::GameEnded();
}

bool IsHeadless() { return g.options.headless; }

// ---- time ---------------------------------------------------------------

uint64_t Microseconds() {
    if (g.options.headless) return g.virtual_us;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now() - g.start_time)
                                     .count());
}

void SleepUntilMicroseconds(uint64_t t) {
    if (g.options.headless) {
        if (t > g.virtual_us) g.virtual_us = t;
        return;
    }
    uint64_t now = Microseconds();
#ifdef __EMSCRIPTEN__
    if (t > now) web::Sleep(t - now);  // the page runs on while the game waits
#else
    if (t > now) std::this_thread::sleep_for(std::chrono::microseconds(t - now));
#endif
}

bool WakesEachTick() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

int64_t CalendarSeconds() { return g.options.epoch + static_cast<int64_t>(Microseconds() / 1000000); }

// ---- window -------------------------------------------------------------

void SetCaption(const std::string& utf8) {
    g.caption = utf8;
    if (g.window) SDL_SetWindowTitle(g.window, utf8.c_str());
}

void ShowWindow() {
    if (g.options.headless) return;
    g.window = SDL_CreateWindow(g.caption.empty() ? kCaption : g.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, SDL_WINDOW_SHOWN);
    if (!g.window) {
        std::fprintf(stderr, "veltrane: cannot create the window: %s\n", SDL_GetError());
        return;
    }
    if (SDL_Surface* surface = SDL_GetWindowSurface(g.window)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_UpdateWindowSurface(g.window);
    }
    DetectJoysticks();
}

void PumpMessages() {
    if (g.options.headless) return;
    SDL_Event e;
    bool repaint = false;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            // Both arrive for one click on the close box; the game hears one.
            if (!g.closing) RequestClose();
        } else if (e.type == g.user_event && e.user.code == static_cast<Sint32>(kMediaEndEvent)) {
            int player = static_cast<int>(reinterpret_cast<intptr_t>(e.user.data1));
            if (player >= 1 && player <= 3 && g.notify[player] && g.handlers.on_media_end) g.handlers.on_media_end(player);
        } else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            const SDL_Scancode code = e.key.keysym.scancode;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
            if (enter && alt) {
                // Alt+Return belongs to the window: the game never sees this
                // Return, so it cannot open a menu on the way.
                g.return_taken = true;
                if (g.handlers.on_fullscreen_key) g.handlers.on_fullscreen_key();
                continue;
            }
            const KeyCode key = CanonicalKey(code);
            if (key > kNoKeyCode && key < kKeyCodeCount) g.tapped[key] = true;
            // F4 stays a key of the game as well (its button code); Alt+F4 is
            // left to the desktop, which closes windows with it.
            if (code == SDL_SCANCODE_F4 && !alt && g.handlers.on_fullscreen_key) g.handlers.on_fullscreen_key();
        } else if (e.type == SDL_KEYUP) {
            if (e.key.keysym.scancode == SDL_SCANCODE_RETURN || e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) {
                g.return_taken = false;
            }
        } else if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                g.surface_fresh = true;
                repaint = true;
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                repaint = true;
            }
        } else if (e.type == SDL_CONTROLLERDEVICEADDED) {
            OpenController(e.cdevice.which);
        } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
            CloseController(e.cdevice.which);
        } else if (e.type == SDL_JOYDEVICEADDED || e.type == SDL_JOYDEVICEREMOVED) {
            DetectJoysticks();
        }
    }
    // The picture on screen is kept up even while the game waits and draws nothing.
    if (repaint) ShowLastPicture();
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    for (int i = 0; i < kKeyCodeCount && i < SDL_NUM_SCANCODES; ++i) g.keys[i] = state[i] != 0;
    // Either shift key counts as Shift, either Enter as Return.
    g.keys[SDL_SCANCODE_LSHIFT] = state[SDL_SCANCODE_LSHIFT] || state[SDL_SCANCODE_RSHIFT];
    g.keys[SDL_SCANCODE_RSHIFT] = false;
    g.keys[SDL_SCANCODE_RETURN] = !g.return_taken && (state[SDL_SCANCODE_RETURN] || state[SDL_SCANCODE_KP_ENTER]);
    g.keys[SDL_SCANCODE_KP_ENTER] = false;
    MusicFollowsFocus();
}

void PumpUrgentMessages() {
    if (g.options.headless || g.closing) return;
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, g.user_event, g.user_event) > 0) {
        int player = static_cast<int>(reinterpret_cast<intptr_t>(e.user.data1));
        if (player >= 1 && player <= 3 && g.notify[player] && g.handlers.on_media_end) g.handlers.on_media_end(player);
    }
    bool close = SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0;
    SDL_Event events[16];
    int n = SDL_PeepEvents(events, 16, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i) {
        if (events[i].window.event == SDL_WINDOWEVENT_CLOSE) close = true;
    }
    if (close) RequestClose();
}

bool WindowActive() {
    if (g.options.headless) return true;
    return g.window && (SDL_GetWindowFlags(g.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SetClientSize(int width, int height) {
    if (g.fullscreen) {
        // Kept for the return from fullscreen.
        g.windowed_w = width;
        g.windowed_h = height;
        return;
    }
    g.client_w = width;
    g.client_h = height;
#ifndef __EMSCRIPTEN__
    // In a browser the page scales the 640 x 480 picture itself.
    if (g.window) SDL_SetWindowSize(g.window, width, height);
#endif
}

void GetClientSize(int* width, int* height) {
    if (g.window) SDL_GetWindowSize(g.window, &g.client_w, &g.client_h);
    *width = g.client_w;
    *height = g.client_h;
}

void SetOuterSize(int width, int height) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (g.window) SDL_GetWindowBordersSize(g.window, &top, &left, &bottom, &right);
    SetClientSize(width - left - right, height - top - bottom);
}

void MoveWindow(int left, int top) {
    if (!g.window) return;
    if (g.fullscreen) {
        // Kept for the return from fullscreen.
        int bt = 0, bl = 0;
        SDL_GetWindowBordersSize(g.window, &bt, &bl, nullptr, nullptr);
        g.windowed_x = left + bl;
        g.windowed_y = top + bt;
        return;
    }
    int bt = 0, bl = 0;
    SDL_GetWindowBordersSize(g.window, &bt, &bl, nullptr, nullptr);
    // The position names the outer frame's corner; SDL places the client area.
    SDL_SetWindowPosition(g.window, left + bl, top + bt);
}

void GetWorkArea(int* width, int* height) {
    *width = 1280;
    *height = 1024;
    if (g.options.headless) return;
    SDL_Rect r;
    int display = g.window ? SDL_GetWindowDisplayIndex(g.window) : 0;
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &r) == 0) {
        *width = r.w;
        *height = r.h;
    }
}

void RequestClose() {
    if (g.closing) return;
    g.closing = true;
    if (g.handlers.on_close) g.handlers.on_close();
    // The window goes away at once; the game's loops unwind behind it.
    if (g.window) SDL_HideWindow(g.window);
    if (g.audio) HaltSound();
}

bool ShowPicture(const Bitmap& picture) {
    if (g.options.headless || !g.window) return false;
    // A picture the same as the one on the screen is not shown again: a game
    // waiting on an unchanged screen costs no drawing (the page, nothing).
    g.last_picture = &picture;
    const size_t bytes = static_cast<size_t>(picture.Height()) * picture.Stride();
    if (!g.surface_fresh && g.shown_pixels.size() == bytes && g.shown_width == picture.Width() &&
        std::memcmp(g.shown_pixels.data(), picture.Row(0), bytes) == 0) {
        return true;
    }
    if (!ShowLastPicture()) return false;
    g.shown_pixels.assign(picture.Row(0), picture.Row(0) + bytes);
    g.shown_width = picture.Width();
    web::PicturePresented(picture);
    return true;
}

void SetFullscreen(bool on, Scaling fullscreen_scaling) {
    const bool rescaled = fullscreen_scaling != g.fullscreen_scaling;
    g.fullscreen_scaling = fullscreen_scaling;
    if (on == g.fullscreen) {
        if (rescaled && on) ShowLastPicture();
        return;
    }
    if (g.options.headless) {
        // The desktop of a headless run is its work area.
        if (on) {
            g.windowed_w = g.client_w;
            g.windowed_h = g.client_h;
            GetWorkArea(&g.client_w, &g.client_h);
        } else {
            g.client_w = g.windowed_w;
            g.client_h = g.windowed_h;
        }
        g.fullscreen = on;
        return;
    }
    if (!g.window) return;
    if (on) {
        SDL_Rect bounds;
        const int display = SDL_GetWindowDisplayIndex(g.window);
        if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0) {
            if (!g.fullscreen_error_told) std::fprintf(stderr, "veltrane: no fullscreen: %s\n", SDL_GetError());
            g.fullscreen_error_told = true;
            return;
        }
        SDL_GetWindowSize(g.window, &g.windowed_w, &g.windowed_h);
        // Put back later where it is now: SDL reports the position less the
        // frame, and places it by the position plus the frame.
        int bt = 0, bl = 0;
        SDL_GetWindowBordersSize(g.window, &bt, &bl, nullptr, nullptr);
        SDL_GetWindowPosition(g.window, &g.windowed_x, &g.windowed_y);
        g.windowed_x -= bl;
        g.windowed_y -= bt;
        // The window first covers the display by itself: an X display without
        // a window manager ignores the fullscreen request that follows, which
        // a window manager honours (and takes the frame off).
        SDL_SetWindowPosition(g.window, bounds.x, bounds.y);
        SDL_SetWindowSize(g.window, bounds.w, bounds.h);
        SDL_SetWindowFullscreen(g.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(g.window, 0);
        SDL_SetWindowSize(g.window, g.windowed_w, g.windowed_h);
        SDL_SetWindowPosition(g.window, g.windowed_x, g.windowed_y);
        g.client_w = g.windowed_w;
        g.client_h = g.windowed_h;
    }
    g.fullscreen = on;
    g.surface_fresh = true;
    ShowLastPicture();
}

bool IsFullscreen() { return g.fullscreen; }

Scaling CurrentScaling() { return g.fullscreen ? g.fullscreen_scaling : Scaling::Stretch; }

// ---- dialogs and files --------------------------------------------------------

void ShowMessage(const std::string& text) {
    std::fprintf(stderr, "message: %s\n", text.c_str());
    if (g.options.headless) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Veltrane", text.c_str(), g.window);
}

std::string ExecutablePath() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("veltrane") : p.string();
}

}  // namespace platform
