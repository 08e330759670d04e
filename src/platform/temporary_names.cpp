/*
 * Names the atomic replace's temporary files and recognises them. SplitPath parts a target into
 * its folder and file name, and TemporarySuffix makes a random tail. IsTemporaryOf matches a
 * folder entry against a target's name, so leftover files can be found. RefusalText turns a
 * FileRefusal into the words a message uses.
 */
#include "platform/temporary_names.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>

#include "platform/data_file.h"

namespace platform {

// "dir/name" -> ("dir", "name"); a bare name lies in ".".
void SplitPath(const std::string& path, std::string* dir, std::string* name) {
#ifdef _WIN32
    size_t slash = path.find_last_of("/\\");
#else
    size_t slash = path.find_last_of('/');
#endif
    // With no separator, "save.dat" gives (".", "save.dat"); a leading one keeps the root, so
    // "/save.dat" gives ("/", "save.dat"), while "a/b/c" gives ("a/b", "c").
    if (slash == std::string::npos) {
        *dir = ".";
        *name = path;
    } else {
        *dir = slash == 0 ? "/" : path.substr(0, slash);
        *name = path.substr(slash + 1);
    }
}

// Whether entry is one of our temporary names for the file called name.
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string stem = name + kTempInfix;
    if (entry.compare(0, stem.size(), stem) != 0) return false;
    if (entry.size() == stem.size()) return true;  // the fixed name older versions used
    // Otherwise the entry must be the stem, a dot and exactly kTempSuffixLength letters or digits,
    // as "save.dat.tmp.a1B2c3" is for "save.dat".
    if (entry.size() != stem.size() + 1 + kTempSuffixLength || entry[stem.size()] != '.') return false;
    for (size_t i = stem.size() + 1; i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return true;
}

std::string TemporarySuffix() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static uint64_t counter = 0;
    uint64_t v = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The pid in the high bits and the per-call counter make two calls in the same clock tick, or
    // in two processes, give different values.
    v ^= (static_cast<uint64_t>(::getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15ull);
    std::string s;
    for (size_t i = 0; i < kTempSuffixLength; ++i) {
        s += kChars[v % 62];
        // Each round takes one of the 62 characters from the low part of v and remixes v for the
        // next.
        v = v / 62 ^ (v * 0x2545F4914F6CDD1Dull);
    }
    return s;
}

const char* RefusalText(FileRefusal why) {
    switch (why) {
        case FileRefusal::None: return "read";
        case FileRefusal::Missing: return "does not exist";
        case FileRefusal::Unreadable: return "cannot be read";
        case FileRefusal::NotRegular: return "is not a regular file";
        case FileRefusal::TooLarge: return "is too large";
        case FileRefusal::TimedOut: return "timed out waiting for a writer";
    }
    // Reached only for a value outside the listed cases.
    return "cannot be read";
}

}  // namespace platform
