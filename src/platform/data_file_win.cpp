// The safe reader and the atomic replace on Windows: the same promises as
// data_file.cpp gives on Linux, kept with the system's own calls. Names are
// UTF-8 and reach the system as UTF-16.
#ifdef _WIN32
#include "platform/data_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// The system names its own ReplaceFile (a macro); ours is the one declared in data_file.h.
#undef ReplaceFile

#include <algorithm>

#include "platform/temporary_names.h"
#include "platform/utf8_files.h"

namespace platform {
namespace {

// Converts through the shared path helper, so every system call here gets the same UTF-16 form of
// a name.
std::wstring Wide(const std::string& utf8) { return PathFromUtf8(utf8).wstring(); }

// Only the three errors that mean there is no such name become Missing; any other failure, such as
// a denied access, becomes Unreadable.
FileRefusal RefusalForError(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME
               ? FileRefusal::Missing
               : FileRefusal::Unreadable;
}

// Opens path for reading; a folder, pipe or device is refused (a folder
// cannot be opened as a file at all, so it is recognised by its attributes).
HANDLE OpenForReading(const std::string& path, size_t max_bytes, FileRefusal* why) {
    const std::wstring name = Wide(path);
    // The share flags do not refuse other processes that write, delete or rename the file while it
    // is open here.
    HANDLE h = ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // The error is saved before this second call can change it; a name that exists as a folder
        // is reported as NotRegular rather than by the error code.
        const DWORD attributes = ::GetFileAttributesW(name.c_str());
        *why = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                   ? FileRefusal::NotRegular
                   : RefusalForError(error);
        return INVALID_HANDLE_VALUE;
    }
    LARGE_INTEGER size;
    // Only disk files pass, and their size is checked against max_bytes before any byte is read; a
    // negative size counts as too large.
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        *why = FileRefusal::NotRegular;
    } else if (!::GetFileSizeEx(h, &size)) {
        *why = FileRefusal::Unreadable;
    } else if (size.QuadPart < 0 || static_cast<uint64_t>(size.QuadPart) > max_bytes) {
        *why = FileRefusal::TooLarge;
    } else {
        *why = FileRefusal::None;
        // The open handle goes to the caller, who must close it; every refusal below closes it
        // here.
        return h;
    }
    ::CloseHandle(h);
    return INVALID_HANDLE_VALUE;
}

// Appends everything left in h to bytes, refusing more than max_bytes in all.
FileRefusal ReadToEnd(HANDLE h, size_t max_bytes, std::string* bytes) {
    // Each read's bytes are checked against the limit before they are appended, so bytes never
    // grows past max_bytes.
    char buf[65536];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(h, buf, sizeof buf, &n, nullptr)) {
            // A broken pipe means the writer has gone, which ends the read normally rather than as
            // a failure.
            return ::GetLastError() == ERROR_BROKEN_PIPE ? FileRefusal::None : FileRefusal::Unreadable;
        }
        if (n == 0) return FileRefusal::None;
        // Keeps the limit even when the file has grown since its size was checked.
        if (bytes->size() + n > max_bytes) return FileRefusal::TooLarge;
        bytes->append(buf, n);
    }
}

// Reads a pipe until its writer closes it, waiting at most wait_ms for each
// piece (the system's pipes have no poll: the reader looks in every few
// milliseconds).
FileRefusal ReadPipe(HANDLE h, size_t max_bytes, int wait_ms, std::string* bytes) {
    // Counts milliseconds since data last arrived, not since the start: it is reset each time a
    // piece is read.
    DWORD waited = 0;
    for (;;) {
        DWORD available = 0;
        // PeekNamedPipe reports how many bytes can be read now without blocking; a broken pipe
        // here is the writer closing its end.
        if (!::PeekNamedPipe(h, nullptr, 0, nullptr, &available, nullptr)) {
            return ::GetLastError() == ERROR_BROKEN_PIPE ? FileRefusal::None : FileRefusal::Unreadable;
        }
        if (available == 0) {
            // With wait_ms 30 the reader sleeps 5 ms six times, and the seventh empty look returns
            // TimedOut; with wait_ms 0 the first empty look does.
            if (waited >= static_cast<DWORD>(wait_ms)) return FileRefusal::TimedOut;
            ::Sleep(5);
            waited += 5;
            continue;
        }
        waited = 0;
        // Reads exactly what the peek reported, so ReadFile has no need to wait for more.
        std::string piece(available, '\0');
        DWORD n = 0;
        if (!::ReadFile(h, piece.data(), available, &n, nullptr)) return FileRefusal::Unreadable;
        if (bytes->size() + n > max_bytes) return FileRefusal::TooLarge;
        bytes->append(piece.data(), n);
    }
}

// 100 ns steps since 1601 <-> seconds since 1970.
constexpr int64_t kFileTimeEpochOffset = 116444736000000000LL;

void ToTimespec(const FILETIME& t, struct timespec* out) {
    // Subtracting the offset moves the tick count to 1970; 10,000,000 ticks make a second, and the
    // remainder times 100 gives nanoseconds: 116444736015000000 ticks become 1 s and 500,000,000
    // ns.
    const int64_t ticks = (static_cast<int64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime) - kFileTimeEpochOffset;
    out->tv_sec = static_cast<time_t>(ticks / 10000000);
    out->tv_nsec = static_cast<long>(ticks % 10000000 * 100);
}

FILETIME FromSeconds(int64_t seconds) {
    // The reverse for whole seconds: 0 becomes exactly the offset, and the 64-bit count is split
    // into its low and high 32-bit halves.
    const int64_t ticks = seconds * 10000000 + kFileTimeEpochOffset;
    FILETIME t;
    t.dwLowDateTime = static_cast<DWORD>(ticks);
    t.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return t;
}

bool WriteAll(HANDLE h, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // Each write is capped at 1 GiB because WriteFile takes a 32-bit count; a write that
        // reports zero bytes ends the loop as a failure.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD n = 0;
        if (!::WriteFile(h, bytes.data() + done, chunk, &n, nullptr) || n == 0) return false;
        done += n;
    }
    return true;
}

// Holds the whole file locked against the start-up clean-up of another game.
bool LockWhole(HANDLE h, DWORD flags) {
    // A zero offset with MAXDWORD for both length halves covers every possible byte, so the lock
    // holds however large the file becomes; it lasts until the handle is closed.
    OVERLAPPED at = {};
    return ::LockFileEx(h, flags, 0, MAXDWORD, MAXDWORD, &at) != 0;
}

// Creates a fresh temporary file for target: CREATE_NEW never opens an
// existing file or link. Returns the handle, or INVALID_HANDLE_VALUE.
HANDLE CreateTemporary(const std::string& dir, const std::string& name, std::string* temp) {
    // Up to 64 names are tried: only a name clash moves on to a new suffix from TemporarySuffix,
    // and any other creation error ends the search at once.
    for (int attempt = 0; attempt < 64; ++attempt) {
        *temp = dir + "/" + name + kTempInfix + "." + TemporarySuffix();
        // Sharing only reads lets no other process open the new file for writing or deleting while
        // this handle is open.
        HANDLE h = ::CreateFileW(Wide(*temp).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_FILE_EXISTS) continue;
            return INVALID_HANDLE_VALUE;
        }
        // RemoveStaleTemporaries uses this lock to tell a file still being written; if locking
        // fails, the file is closed and deleted and the next name is tried.
        if (LockWhole(h, LOCKFILE_EXCLUSIVE_LOCK)) return h;
        ::CloseHandle(h);
        ::DeleteFileW(Wide(*temp).c_str());
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

// Makes the same checks as ReadDataFile, then wraps the handle in a C runtime descriptor; the
// caller closes the descriptor, and why may be null.
int OpenDataFile(const std::string& path, size_t max_bytes, FileRefusal* why) {
    FileRefusal refusal;
    HANDLE h = OpenForReading(path, max_bytes, &refusal);
    int fd = -1;
    if (h != INVALID_HANDLE_VALUE) {
        // On success the descriptor owns the handle; on failure the handle is still this
        // function's to close.
        fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
        if (fd < 0) {
            ::CloseHandle(h);
            refusal = FileRefusal::Unreadable;
        }
    }
    if (why) *why = refusal;
    return fd;
}

FileRefusal ReadDataFile(const std::string& path, size_t max_bytes, std::string* bytes, struct timespec* modified) {
    // Cleared first, so on any refusal the caller sees bytes empty.
    bytes->clear();
    FileRefusal refusal;
    HANDLE h = OpenForReading(path, max_bytes, &refusal);
    if (h == INVALID_HANDLE_VALUE) return refusal;
    LARGE_INTEGER size;
    // The reservation is only a hint; ReadToEnd still enforces max_bytes.
    if (::GetFileSizeEx(h, &size)) bytes->reserve(static_cast<size_t>(size.QuadPart));
    FILETIME written;
    // Filled before the read, so it is set even when the read is refused afterwards; it stays
    // untouched when null or when the time cannot be got.
    if (modified && ::GetFileTime(h, nullptr, nullptr, &written)) ToTimespec(written, modified);
    refusal = ReadToEnd(h, max_bytes, bytes);
    ::CloseHandle(h);
    if (refusal != FileRefusal::None) {
        bytes->clear();
        // Gives back the capacity reserved for a large file that was refused partway.
        bytes->shrink_to_fit();
    }
    return refusal;
}

FileRefusal ReadFileOrPipe(const std::string& path, size_t max_bytes, int wait_ms, std::string* bytes) {
    bytes->clear();
    // The standard input handle belongs to the process, so it is used as given and never closed.
    const bool standard_input = path == kStandardInput;
    HANDLE h = standard_input ? ::GetStdHandle(STD_INPUT_HANDLE)
                              : ::CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // GetStdHandle gives null when the process has no standard input, so both values count as
    // failure.
    if (h == INVALID_HANDLE_VALUE || h == nullptr) {
        if (standard_input) return FileRefusal::Unreadable;
        // A named path that will not open goes through ReadDataFile, whose checks tell a missing
        // name from a folder.
        return ReadDataFile(path, max_bytes, bytes);  // gives the reason (missing, a folder, ...)
    }
    FileRefusal refusal;
    const DWORD type = ::GetFileType(h);
    // A pipe has no size to check beforehand, so ReadPipe enforces max_bytes as data arrives and
    // wait_ms between pieces; a disk file gets the same size check as OpenForReading.
    if (type == FILE_TYPE_PIPE) {
        refusal = ReadPipe(h, max_bytes, wait_ms, bytes);
    } else if (type != FILE_TYPE_DISK) {
        refusal = FileRefusal::NotRegular;
    } else {
        LARGE_INTEGER size;
        if (!::GetFileSizeEx(h, &size)) {
            refusal = FileRefusal::Unreadable;
        } else if (size.QuadPart < 0 || static_cast<uint64_t>(size.QuadPart) > max_bytes) {
            refusal = FileRefusal::TooLarge;
        } else {
            refusal = ReadToEnd(h, max_bytes, bytes);
        }
    }
    if (!standard_input) ::CloseHandle(h);
    if (refusal != FileRefusal::None) {
        bytes->clear();
        bytes->shrink_to_fit();
    }
    return refusal;
}

// The temporary is made in the target's own folder, so the final move renames within one volume.
bool ReplaceFile(const std::string& target, const std::string& bytes, const int64_t* mtime_seconds) {
    std::string dir, name;
    SplitPath(target, &dir, &name);
    // A target whose name part is empty is refused before anything is created.
    if (name.empty()) return false;
    std::string temp;
    HANDLE h = CreateTemporary(dir, name, &temp);
    if (h == INVALID_HANDLE_VALUE) return false;
    // FlushFileBuffers puts the contents on disk before the rename, so the name does not reach new
    // contents whose data is still unwritten.
    bool ok = WriteAll(h, bytes) && ::FlushFileBuffers(h);
    if (ok && mtime_seconds) {
        const FILETIME t = FromSeconds(*mtime_seconds);
        // Both the last access and the last write time are set; no write follows, so the time
        // stays as set.
        ok = ::SetFileTime(h, nullptr, &t, &t) != 0;
    }
    // Closing also releases the exclusive lock; a failed close counts as a failed write.
    if (!::CloseHandle(h)) ok = false;
    const std::wstring wide_temp = Wide(temp);
    if (ok) {
        // MOVEFILE_REPLACE_EXISTING puts the new file under the target's name, and
        // MOVEFILE_WRITE_THROUGH makes the call return only after the move has reached the disk.
        ok = ::MoveFileExW(wide_temp.c_str(), Wide(target).c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    // On any failure the temporary is removed and the target keeps its old contents.
    if (!ok) ::DeleteFileW(wide_temp.c_str());
    return ok;
}

// Deletes the leftover temporaries of ReplaceFile for target: those that no writer still holds
// locked, and any link in their place.
void RemoveStaleTemporaries(const std::string& target) {
    std::string dir, name;
    SplitPath(target, &dir, &name);
    if (name.empty()) return;
    WIN32_FIND_DATAW entry;
    // The wildcard narrows the listing; IsTemporaryOf then checks each name exactly.
    HANDLE find = ::FindFirstFileW(Wide(dir + "/" + name + kTempInfix + "*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::string entry_name = Utf8FromPath(std::filesystem::path(entry.cFileName));
        if (!IsTemporaryOf(entry_name, name)) continue;
        const std::wstring path = Wide(dir + "/" + entry_name);
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            ::DeleteFileW(path.c_str());  // the link only, never what it points to
            continue;
        }
        // A game still writing it holds it open without sharing and locked.
        HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        // A temporary that cannot be opened is left alone.
        if (h == INVALID_HANDLE_VALUE) continue;
        // LOCKFILE_FAIL_IMMEDIATELY makes the test wait for nothing: it succeeds only when no
        // writer holds a lock, and the handle is closed before deleting.
        const bool stale = LockWhole(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY);
        ::CloseHandle(h);
        if (stale) ::DeleteFileW(path.c_str());
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
}

}  // namespace platform
#endif  // _WIN32
