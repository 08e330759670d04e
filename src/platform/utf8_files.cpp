/*
 * Moves file names and arguments between the game's UTF-8 strings and the system. On Windows this
 * goes through wide paths, _wfopen, the wide command line and SDL's preferences folder. Elsewhere
 * the UTF-8 bytes pass through unchanged, and there is no system player folder.
 */
#include "platform/utf8_files.h"

#ifdef _WIN32
// windows.h first: shellapi.h needs its types.
#include <windows.h>

#include <shellapi.h>

#include <SDL.h>
#else
#include <sys/stat.h>

#include <cerrno>
#endif

namespace platform {

#ifdef _WIN32

std::filesystem::path PathFromUtf8(const std::string& utf8) {
    // Building from a u8string makes the bytes read as UTF-8 rather than in the local code page.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

FILE* OpenUtf8File(const std::string& path, const char* mode) {
    // Always binary: the files the game writes read the same on every system.
    std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
    // Each mode byte becomes one wide character, which keeps the ASCII mode letters as they are.
    if (wide_mode.find(L'b') == std::wstring::npos) wide_mode += L'b';
    return ::_wfopen(PathFromUtf8(path).c_str(), wide_mode.c_str());
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // If the wide command line cannot be split, the narrow argv is used as given.
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(Utf8FromPath(std::filesystem::path(wide[i])));
    ::LocalFree(wide);
    return out;
}

bool MakeOwnDirectory(const std::string& dir) {
    // The folders under the player's profile are the player's alone already.
    return ::CreateDirectoryW(PathFromUtf8(dir).c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

bool HasSystemPlayerFolder() { return true; }

std::string SystemPlayerFolder() {
    // SDL makes the folder when it is missing. A null result yields the empty string, and the
    // SDL-allocated text is copied and then freed.
    char* folder = SDL_GetPrefPath("Veltrane", "Veltrane");
    if (!folder) return std::string();
    std::string out = folder;
    SDL_free(folder);
    return out;
}

#else

std::filesystem::path PathFromUtf8(const std::string& utf8) { return std::filesystem::path(utf8); }

std::string Utf8FromPath(const std::filesystem::path& path) { return path.string(); }

FILE* OpenUtf8File(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

// Mode 0700 keeps the folder to its owner, and an already existing path counts as success.
bool MakeOwnDirectory(const std::string& dir) { return ::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST; }

bool HasSystemPlayerFolder() { return false; }

std::string SystemPlayerFolder() { return std::string(); }

#endif

}  // namespace platform
