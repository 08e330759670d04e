// The SDL backend's window: start-up, the clock, the events, showing the
// picture, the window's size and place, fullscreen and message boxes.
#include "platform/sdl_backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "platform/platform_state.h"
#include "platform/web.h"

namespace platform::internal {

Uint32 media_end_event = 0;

namespace {

constexpr const char* kCaption =
    "Veltrane\u3000\u3000F5\u2192\u30A6\u30A3\u30F3\u30C9\u30A6\u30B5\u30A4\u30BA\u5909\u66F4";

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

// Whether the page takes the window surface's bytes as they are: in the
// browser, 32-bit pixels in R, G, B byte order with the fourth byte free (the
// scaler then writes it as the page's opaque alpha).
bool PageTakesAsItIs(const SDL_Surface* surface) {
#ifdef __EMSCRIPTEN__
    const SDL_PixelFormat* f = surface->format;
    return f->BytesPerPixel == 4 && f->Rshift == 0 && f->Gshift == 8 && f->Bshift == 16 &&
           (f->Amask == 0 || f->Amask == 0xFF000000u) && surface->pitch == surface->w * 4;
#else
    (void)surface;
    return false;
#endif
}

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

bool SdlBackend::Start() {
    start_time_ = std::chrono::steady_clock::now();
    // A window run keeps calendar time the same way a headless run does: the
    // start time plus the game clock, so a recorded session replays with the
    // same random seeds.
    g.options.epoch = static_cast<int64_t>(std::time(nullptr));
    // The game draws in software: the window surface should be the system's
    // own shared-memory picture, not a texture of a (possibly emulated) GPU.
    if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A plain true-colour window on X: SDL would otherwise take a
    // direct-colour one, whose colour ramps it fills only roughly on a 16-bit
    // display (every picture comes out a few steps too bright).
    SDL_setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 0);
    // Controller buttons by position: the south button decides on every
    // make of controller, whatever letter is printed on it.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "veltrane: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    media_end_event = SDL_RegisterEvents(1);
    LoadControllerMappings();
    if (!StartSound()) std::fprintf(stderr, "veltrane: no audio device (%s); playing without sound\n", SDL_GetError());
    return true;
}

void SdlBackend::Shutdown() {
    ShutdownSound();
    web::GameEnded();
    if (convert_) SDL_FreeSurface(convert_);
    convert_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (joystick_) SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    controllers_.clear();
    SDL_Quit();
}

// ---- time ---------------------------------------------------------------

uint64_t SdlBackend::Microseconds() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_time_).count());
}

void SdlBackend::SleepUntilMicroseconds(uint64_t t) {
    uint64_t now = Microseconds();
#ifdef __EMSCRIPTEN__
    if (t > now) web::Sleep(t - now);  // the page runs on while the game waits
#else
    if (t > now) std::this_thread::sleep_for(std::chrono::microseconds(t - now));
#endif
}

bool SdlBackend::WakesEachTick() {
#ifdef __EMSCRIPTEN__
    return false;  // the page has no close box: a wait sleeps straight to its end
#else
    return true;
#endif
}

// ---- window -------------------------------------------------------------

bool SdlBackend::ShowLastPicture() {
    if (!window_ || !last_picture_) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    const Bitmap& picture = *last_picture_;
    const Rect place = PlacePicture(surface->w, surface->h, picture.Width(), picture.Height(), CurrentScaling());
    // The black around the picture stays in the surface from one frame to the
    // next; it is drawn again only when the surface or the place is new.
    const bool fresh = surface_fresh_ || surface != shown_surface_ || !SamePlace(place, shown_place_);
    const SDL_PixelFormat* f = surface->format;
    const bool page_direct = PageTakesAsItIs(surface);
    const bool alpha_new = page_direct && !page_alpha_written_;
    if (!f->palette && f->BytesPerPixel >= 2 && f->BytesPerPixel <= 4) {
        if (SDL_LockSurface(surface) != 0) return false;
        PixelTarget target = TargetOf(surface);
        if (page_direct) target.opaque = 0xFF000000u;
        const bool drawn = DrawScaled(picture, target, place, fresh || alpha_new);
        SDL_UnlockSurface(surface);
        if (!drawn) return false;
    } else {
        // A format the scaler does not write (a palette): scale into a 32-bit
        // picture of the window's size and let SDL convert it.
        if (convert_ && (convert_->w != surface->w || convert_->h != surface->h)) {
            SDL_FreeSurface(convert_);
            convert_ = nullptr;
        }
        if (!convert_)
            convert_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
        if (!convert_ || SDL_LockSurface(convert_) != 0) return false;
        DrawScaled(picture, TargetOf(convert_), place, true);
        SDL_UnlockSurface(convert_);
        if (SDL_BlitSurface(convert_, nullptr, surface, nullptr) != 0) return false;
    }
    surface_fresh_ = false;
    page_alpha_written_ = page_direct;
    shown_surface_ = surface;
    shown_place_ = place;
    // Drawn one to one (the page's case), only the changed rows go to the page.
    const bool one_to_one = place.left == 0 && place.top == 0 && place.Width() == surface->w &&
                            place.Height() == surface->h && picture.Height() == surface->h && changed_bottom_ >= 0;
    const bool whole = fresh || alpha_new || !one_to_one;
    const int top = whole ? 0 : changed_top_;
    const int bottom = whole ? surface->h : changed_bottom_;
    if (!page_direct || !web::PutPicture(static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h,
                                         surface->pitch, top, bottom)) {
        SDL_UpdateWindowSurface(window_);
    }
    return true;
}

void SdlBackend::SetCaption() {
    if (window_) SDL_SetWindowTitle(window_, g.caption.c_str());
}

void SdlBackend::ShowWindow() {
    window_ = SDL_CreateWindow(g.caption.empty() ? kCaption : g.caption.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, 640, 480, SDL_WINDOW_SHOWN);
    if (!window_) {
        std::fprintf(stderr, "veltrane: cannot create the window: %s\n", SDL_GetError());
        return;
    }
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_UpdateWindowSurface(window_);
    }
    DetectJoysticks();
}

void SdlBackend::DeliverMediaEnd(const SDL_Event& e) {
    int player = static_cast<int>(reinterpret_cast<intptr_t>(e.user.data1));
    if (player >= 1 && player <= 3 && g.notify[player] && g.handlers.on_media_end) g.handlers.on_media_end(player);
}

void SdlBackend::PumpMessages() {
    SDL_Event e;
    bool repaint = false;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            // Both arrive for one click on the close box; the game hears one.
            if (!g.closing) RequestClose();
        } else if (e.type == media_end_event && e.user.code == kMediaEndCode) {
            DeliverMediaEnd(e);
        } else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            const SDL_Scancode code = e.key.keysym.scancode;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
            if (enter && alt) {
                // Alt+Return belongs to the window: the game never sees this
                // Return, so it cannot open a menu on the way.
                return_taken_ = true;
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
                return_taken_ = false;
            }
        } else if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                surface_fresh_ = true;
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
    g.keys[SDL_SCANCODE_RETURN] = !return_taken_ && (state[SDL_SCANCODE_RETURN] || state[SDL_SCANCODE_KP_ENTER]);
    g.keys[SDL_SCANCODE_KP_ENTER] = false;
    MusicFollowsFocus();
}

void SdlBackend::PumpUrgentMessages() {
    if (g.closing) return;
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, media_end_event, media_end_event) > 0) DeliverMediaEnd(e);
    bool close = SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0;
    SDL_Event events[16];
    int n = SDL_PeepEvents(events, 16, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i) {
        if (events[i].window.event == SDL_WINDOWEVENT_CLOSE) close = true;
    }
    if (close) RequestClose();
}

bool SdlBackend::WindowActive() { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0; }

void SdlBackend::ResizeWindow(int width, int height) {
#ifndef __EMSCRIPTEN__
    // In a browser the page scales the 640 x 480 picture itself.
    if (window_) SDL_SetWindowSize(window_, width, height);
#else
    (void)width;
    (void)height;
#endif
}

void SdlBackend::ReadClientSize(int* width, int* height) {
    if (window_) SDL_GetWindowSize(window_, width, height);
}

void SdlBackend::FrameBorders(int* top, int* left, int* bottom, int* right) {
    if (window_) SDL_GetWindowBordersSize(window_, top, left, bottom, right);
}

void SdlBackend::MoveWindow(int left, int top) {
    if (!window_) return;
    if (g.fullscreen) {
        // Kept for the return from fullscreen.
        int bt = 0, bl = 0;
        SDL_GetWindowBordersSize(window_, &bt, &bl, nullptr, nullptr);
        windowed_x_ = left + bl;
        windowed_y_ = top + bt;
        return;
    }
    int bt = 0, bl = 0;
    SDL_GetWindowBordersSize(window_, &bt, &bl, nullptr, nullptr);
    // The position names the outer frame's corner; SDL places the client area.
    SDL_SetWindowPosition(window_, left + bl, top + bt);
}

void SdlBackend::WorkArea(int* width, int* height) {
    SDL_Rect r;
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &r) == 0) {
        *width = r.w;
        *height = r.h;
    }
}

void SdlBackend::CloseWindow() {
    // The window goes away at once; the game's loops unwind behind it.
    if (window_) SDL_HideWindow(window_);
    HaltSound();
}

bool SdlBackend::ShowPicture(const Bitmap& picture) {
    if (!window_) return false;
    last_picture_ = &picture;
    // A picture the same as the one on the screen is not shown again: a game
    // waiting on an unchanged screen costs no drawing (in the page, nothing).
    // Otherwise only the rows that changed need to reach the page.
    const size_t bytes = static_cast<size_t>(picture.Height()) * picture.Stride();
    changed_top_ = 0;
    changed_bottom_ = picture.Height();
    if (!surface_fresh_ && shown_pixels_.size() == bytes && shown_width_ == picture.Width()) {
        const size_t stride = static_cast<size_t>(picture.Stride());
        auto same_row = [&](int y) {
            return std::memcmp(shown_pixels_.data() + y * stride, picture.Row(y), stride) == 0;
        };
        while (changed_top_ < changed_bottom_ && same_row(changed_top_)) ++changed_top_;
        if (changed_top_ == changed_bottom_) return true;
        while (same_row(changed_bottom_ - 1)) --changed_bottom_;
    }
    const bool shown = ShowLastPicture();
    changed_top_ = 0;
    changed_bottom_ = -1;
    if (!shown) return false;
    shown_pixels_.assign(picture.Row(0), picture.Row(0) + bytes);
    shown_width_ = picture.Width();
    web::PicturePresented(picture);
    return true;
}

void SdlBackend::ShowPictureAgain() { ShowLastPicture(); }

void SdlBackend::SetFullscreen(bool on) {
    if (!window_) return;
    if (on) {
        SDL_Rect bounds;
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0) {
            if (!fullscreen_error_told_) std::fprintf(stderr, "veltrane: no fullscreen: %s\n", SDL_GetError());
            fullscreen_error_told_ = true;
            return;
        }
        SDL_GetWindowSize(window_, &g.windowed_w, &g.windowed_h);
        // Put back later where it is now: SDL reports the position less the
        // frame, and places it by the position plus the frame.
        int bt = 0, bl = 0;
        SDL_GetWindowBordersSize(window_, &bt, &bl, nullptr, nullptr);
        SDL_GetWindowPosition(window_, &windowed_x_, &windowed_y_);
        windowed_x_ -= bl;
        windowed_y_ -= bt;
        // The window first covers the display by itself: an X display without
        // a window manager ignores the fullscreen request that follows, which
        // a window manager honours (and takes the frame off).
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, g.windowed_w, g.windowed_h);
        SDL_SetWindowPosition(window_, windowed_x_, windowed_y_);
        g.client_w = g.windowed_w;
        g.client_h = g.windowed_h;
    }
    g.fullscreen = on;
    surface_fresh_ = true;
    ShowLastPicture();
}

// ---- dialogs --------------------------------------------------------------

void SdlBackend::ShowMessageBox(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Veltrane", text.c_str(), window_);
}

}  // namespace platform::internal
