// The one way the game reads and replaces its files.
//
// Reading: a file is opened without blocking (a named pipe never hangs the
// game), must be a regular file (not a directory, pipe or device, followed
// through links) and no larger than the most its kind can hold; the size is
// checked before anything is allocated, and a file that grows while it is
// read is refused too.
//
// Writing: the new content goes to a temporary file created exclusively in
// the target's own directory (never through an existing name or link), with
// the target's permissions; it is flushed and renamed over the target, so
// the old file stays whole until the new one is complete. Every failure
// removes the temporary file. A temporary file left by a killed game is
// removed by RemoveStaleTemporaries at the next start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace platform {

enum class FileRefusal {
    None,        // read
    Missing,     // no such file
    Unreadable,  // cannot be opened or read (permissions, I/O error)
    NotRegular,  // a directory, named pipe, device or socket
    TooLarge,    // larger than the kind of file can be
    TimedOut,    // a pipe no one wrote to in time
};

// Largest files of each kind the game reads.
constexpr size_t kMaxPictureFileBytes = 32u << 20;
constexpr size_t kMaxSoundFileBytes = 64u << 20;
constexpr size_t kMaxSettingsFileBytes = 64u << 10;
constexpr size_t kMaxScriptFileBytes = 64u << 20;
constexpr size_t kMaxControllerMappingBytes = 4u << 20;

// Reads the whole file into bytes; on refusal bytes is left empty. When
// modified is not null it receives the file's modification time.
FileRefusal ReadDataFile(const std::string& path, size_t max_bytes, std::string* bytes,
                         struct timespec* modified = nullptr);

// The name that stands for standard input where a file or a pipe may be read.
constexpr const char* kStandardInput = "-";
// How long a pipe may keep the reader waiting for its next piece.
constexpr int kPipeWaitMilliseconds = 5000;

// Reads a file that may also come through a pipe: a regular file as
// ReadDataFile reads it, or a named pipe (or standard input, named "-", when
// it is a file or a pipe) until its writer closes it, within max_bytes.
// A pipe that stays silent for wait_ms is refused as TimedOut. Directories,
// devices and sockets are refused as NotRegular.
FileRefusal ReadFileOrPipe(const std::string& path, size_t max_bytes, int wait_ms, std::string* bytes);

// Opens a regular file of at most max_bytes for reading (blocking reads from
// here on). Returns the descriptor, or -1 with the reason in *why.
int OpenDataFile(const std::string& path, size_t max_bytes, FileRefusal* why);

// "is not a regular file" and the like, for messages that name the file.
const char* RefusalText(FileRefusal why);

// Replaces target with bytes as described above. When mtime_seconds is not
// null the new file gets that modification time. False when anything fails;
// target is then as it was and no temporary file remains.
bool ReplaceFile(const std::string& target, const std::string& bytes, const int64_t* mtime_seconds = nullptr);

// Removes temporary files of target left behind by a game that was killed
// while writing it ("NAME.tmp" and "NAME.tmp.XXXXXX" beside it). A temporary
// file another running game is still writing is left alone.
void RemoveStaleTemporaries(const std::string& target);

}  // namespace platform
