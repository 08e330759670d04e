// The browser build's side of the platform: waits that give control back to
// the page, data that arrives after the start, timing marks, and files that
// outlive the page. The page's own half is in web/game.js; the desktop build
// only gets the empty hooks.
#include "platform/web.h"

#include "platform/platform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's JavaScript below is kept as written (the formatter reads it as C++).
// clang-format off
// Asks the page to store the file, and waits until the browser has it.
EM_ASYNC_JS(void, KeepFileInPage, (const char* path), {
    await Module.veltraneKeepFile(UTF8ToString(path));
});

// Whether the file belongs to the part of the data still on its way.
EM_JS(int, DataFileArriving, (const char* path), {
    return Module.veltraneDataArriving(UTF8ToString(path)) ? 1 : 0;
});

EM_ASYNC_JS(void, AwaitLaterData, (const char* path), {
    await Module.veltraneAwaitData(UTF8ToString(path));
});

EM_JS(int, MarksWanted, (), { return Module.veltraneMarks ? 1 : 0; });

EM_JS(void, MarkInPage, (const char* what, double game_ms, int brightness), {
    performance.mark(UTF8ToString(what), { detail: { gameMs: game_ms, brightness: brightness } });
});

EM_JS(void, TellPageEnded, (), { Module.veltraneGameEnded(); });

EM_JS(void, TellPageFrameEnded, (), { Module.veltraneFrameEnded(); });

// Puts 32-bit RGBA pixels (alpha set) on the page's canvas as they are: one
// copy by the browser, instead of the library's loop over every pixel.
EM_JS(void, PutPictureOnCanvas, (const uint8_t* pixels, int width, int height, int top, int bottom), {
    var canvas = Module.canvas;
    if (Module.veltraneCanvasContext === undefined || Module.veltraneCanvasContext.canvas !== canvas) {
        Module.veltraneCanvasContext = canvas.getContext('2d');
    }
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module.veltraneCanvasContext.putImageData(new ImageData(bytes, width, height), 0, 0, 0, top, width, bottom - top);
});

// A wait gives control back to the page; the page may wake it early (the
// data the game waits for has arrived).
EM_ASYNC_JS(void, SleepInPage, (double ms), {
    await Module.veltraneSleep(ms);
});
// clang-format on
#endif

namespace platform {

void FileWritten(const std::string& path) {
#ifdef __EMSCRIPTEN__
    KeepFileInPage(path.c_str());
#else
    (void)path;
#endif
}

namespace web {

#ifdef __EMSCRIPTEN__
void Sleep(uint64_t microseconds) { SleepInPage(static_cast<double>(microseconds) / 1000.0); }

void AwaitDataFile(const std::string& path) {
    if (DataFileArriving(path.c_str())) AwaitLaterData(path.c_str());
}

namespace {

// The mean of the picture's channels over a sparse grid, 0..255.
int Brightness(const Bitmap& picture) {
    if (picture.Empty()) return 0;
    uint64_t sum = 0, n = 0;
    for (int y = 0; y < picture.Height(); y += 8) {
        const uint8_t* row = picture.Row(y);
        for (int x = 0; x < picture.Width() * 3; x += 7) {
            sum += row[x];
            ++n;
        }
    }
    return static_cast<int>(sum / n);
}

}  // namespace

void PicturePresented(const Bitmap& picture) {
    if (MarksWanted())
        MarkInPage("veltrane-present", static_cast<double>(Microseconds()) / 1000.0, Brightness(picture));
}

void FrameEnded() {
    TellPageFrameEnded();
    if (MarksWanted()) MarkInPage("veltrane-frame", static_cast<double>(Microseconds()) / 1000.0, -1);
}

void GameEnded() { TellPageEnded(); }

bool PutPicture(const uint8_t* rgba, int width, int height, int pitch, int top, int bottom) {
    if (pitch != width * 4 || top < 0 || bottom > height || top >= bottom) return false;
    PutPictureOnCanvas(rgba, width, height, top, bottom);
    return true;
}
#else
void Sleep(uint64_t) {}
void AwaitDataFile(const std::string&) {}
void PicturePresented(const Bitmap&) {}
void FrameEnded() {}
void GameEnded() {}
bool PutPicture(const uint8_t*, int, int, int, int, int) { return false; }
#endif

}  // namespace web
}  // namespace platform
