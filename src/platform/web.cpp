// The browser build's side of the platform: waits that give control back to
// the page, and files that outlive the page. The page's own half is in
// web/game.js; the desktop build only gets the empty hook.
#include "platform/web.h"

#include "platform/platform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Asks the page to store the file, and waits until the browser has it.
EM_ASYNC_JS(void, KeepFileInPage, (const char* path), {
    await Module.veltraneKeepFile(UTF8ToString(path));
});
#endif

namespace platform {

void FileWritten(const std::string& path) {
#ifdef __EMSCRIPTEN__
    KeepFileInPage(path.c_str());
#else
    (void)path;
#endif
}

#ifdef __EMSCRIPTEN__
void web::Sleep(uint64_t microseconds) {
    // The browser's timers count whole milliseconds; a shorter wait still yields once.
    emscripten_sleep(static_cast<unsigned>((microseconds + 999) / 1000));
}
#endif

}  // namespace platform
