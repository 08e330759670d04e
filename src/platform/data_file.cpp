#include "platform/data_file.h"

#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/temporary_names.h"
#include "platform/web.h"

namespace platform {
namespace {

FileRefusal RefusalForErrno(int error) {
    return error == ENOENT || error == ENOTDIR ? FileRefusal::Missing : FileRefusal::Unreadable;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Creates a fresh temporary file for target, locked against the start-up
// clean-up of another game. Returns the descriptor, or -1.
int CreateTemporary(const std::string& dir, const std::string& name, std::string* temp) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        *temp = dir + "/" + name + kTempInfix + "." + TemporarySuffix();
        // O_EXCL never opens an existing file and never follows a link.
        int fd = ::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR) continue;
            return -1;
        }
        struct stat status;
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &status) == 0 && status.st_nlink > 0) return fd;
        // Removed by a starting game before we could lock it: take another name.
        ::close(fd);
    }
    return -1;
}

void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Appends everything left in fd to bytes, refusing more than max_bytes in
// all (a file that grows while it is read).
FileRefusal ReadToEnd(int fd, size_t max_bytes, std::string* bytes) {
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return FileRefusal::Unreadable;
        }
        if (n == 0) return FileRefusal::None;
        if (bytes->size() + static_cast<size_t>(n) > max_bytes) return FileRefusal::TooLarge;
        bytes->append(buf, static_cast<size_t>(n));
    }
}

// Reads a pipe until its last writer closes it. Each piece is waited for at
// most wait_ms: a pipe no one opens for writing, or a writer that stops
// sending, ends the read instead of hanging the game. (Before any writer has
// come, a pipe opened without blocking reports nothing to poll, so the wait
// runs its course.)
FileRefusal ReadPipe(int fd, size_t max_bytes, int wait_ms, std::string* bytes) {
    char buf[65536];
    for (;;) {
        struct pollfd ready = {fd, POLLIN, 0};
        const int r = ::poll(&ready, 1, wait_ms);
        if (r < 0) {
            if (errno == EINTR) continue;
            return FileRefusal::Unreadable;
        }
        if (r == 0) return FileRefusal::TimedOut;
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return FileRefusal::Unreadable;
        }
        if (n == 0) return FileRefusal::None;  // every writer has closed its end
        if (bytes->size() + static_cast<size_t>(n) > max_bytes) return FileRefusal::TooLarge;
        bytes->append(buf, static_cast<size_t>(n));
    }
}

}  // namespace

int OpenDataFile(const std::string& path, size_t max_bytes, FileRefusal* why) {
    web::AwaitDataFile(path);
    FileRefusal refusal = FileRefusal::None;
    // Without O_NONBLOCK, opening a named pipe waits for a writer forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        refusal = RefusalForErrno(errno);
    } else {
        struct stat status;
        if (::fstat(fd, &status) != 0) {
            refusal = FileRefusal::Unreadable;
        } else if (!S_ISREG(status.st_mode)) {
            refusal = FileRefusal::NotRegular;
        } else if (status.st_size < 0 || static_cast<uint64_t>(status.st_size) > max_bytes) {
            refusal = FileRefusal::TooLarge;
        } else {
            int flags = ::fcntl(fd, F_GETFL);
            if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) refusal = FileRefusal::Unreadable;
        }
        if (refusal != FileRefusal::None) {
            ::close(fd);
            fd = -1;
        }
    }
    if (why) *why = refusal;
    return fd;
}

FileRefusal ReadDataFile(const std::string& path, size_t max_bytes, std::string* bytes, struct timespec* modified) {
    bytes->clear();
    FileRefusal refusal;
    int fd = OpenDataFile(path, max_bytes, &refusal);
    if (fd < 0) return refusal;
    struct stat status;
    if (::fstat(fd, &status) == 0) {
        bytes->reserve(static_cast<size_t>(status.st_size));
        if (modified) *modified = status.st_mtim;
    }
    refusal = ReadToEnd(fd, max_bytes, bytes);
    ::close(fd);
    if (refusal != FileRefusal::None) {
        bytes->clear();
        bytes->shrink_to_fit();
    }
    return refusal;
}

FileRefusal ReadFileOrPipe(const std::string& path, size_t max_bytes, int wait_ms, std::string* bytes) {
    bytes->clear();
    const bool standard_input = path == kStandardInput;
    // Opening without blocking: a named pipe opens at once, writer or not.
    const int fd = standard_input ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return RefusalForErrno(errno);
    FileRefusal refusal;
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        refusal = FileRefusal::Unreadable;
    } else if (S_ISFIFO(status.st_mode)) {
        refusal = ReadPipe(fd, max_bytes, wait_ms, bytes);
    } else if (!S_ISREG(status.st_mode)) {
        refusal = FileRefusal::NotRegular;
    } else if (status.st_size < 0 || static_cast<uint64_t>(status.st_size) > max_bytes) {
        refusal = FileRefusal::TooLarge;
    } else {
        refusal = ReadToEnd(fd, max_bytes, bytes);  // a regular file never blocks, O_NONBLOCK or not
    }
    if (!standard_input) ::close(fd);
    if (refusal != FileRefusal::None) {
        bytes->clear();
        bytes->shrink_to_fit();
    }
    return refusal;
}

bool ReplaceFile(const std::string& target, const std::string& bytes, const int64_t* mtime_seconds) {
    std::string dir, name;
    SplitPath(target, &dir, &name);
    if (name.empty()) return false;
    std::string temp;
    int fd = CreateTemporary(dir, name, &temp);
    if (fd < 0) return false;
    bool ok = true;
    // The new file keeps the old one's permissions; a new file gets the
    // usual ones (0666 less the umask, applied by open).
    struct stat old;
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (ok && mtime_seconds) {
        struct timespec times[2];
        times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(*mtime_seconds);
        times[0].tv_nsec = times[1].tv_nsec = 0;
        ok = ::futimens(fd, times) == 0;
    }
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Makes the rename itself durable; a failure here no longer endangers the file.
    SyncDirectory(dir);
    return true;
}

void RemoveStaleTemporaries(const std::string& target) {
    std::string dir, name;
    SplitPath(target, &dir, &name);
    if (name.empty()) return;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    const int dir_fd = ::dirfd(d);
    while (struct dirent* e = ::readdir(d)) {
        if (!IsTemporaryOf(e->d_name, name)) continue;
        struct stat status;
        if (::fstatat(dir_fd, e->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISLNK(status.st_mode)) {
            ::unlinkat(dir_fd, e->d_name, 0);  // the link only, never what it points to
        } else if (S_ISREG(status.st_mode)) {
            int fd = ::openat(dir_fd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            // A game still writing it holds the lock.
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlinkat(dir_fd, e->d_name, 0);
            ::close(fd);
        }
    }
    ::closedir(d);
}

}  // namespace platform
#endif  // !_WIN32
