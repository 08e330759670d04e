/*
 * Points standard error at the null device for this object's lifetime and keeps a copy of the real
 * one for the destructor to restore; if either cannot be made, nothing is silenced.
 */
#include "platform/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

QuietStderr::QuietStderr() {
    // Flushed first, so text buffered before silencing still appears.
    std::fflush(stderr);
#ifdef _WIN32
    const int null = ::open("NUL", O_WRONLY);
    if (null < 0) return;
    saved_ = ::dup(STDERR_FILENO);
#else
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
#endif
    if (saved_ >= 0 && ::dup2(null, STDERR_FILENO) < 0) {
        ::close(saved_);
        saved_ = -1;
    }
    ::close(null);
}

QuietStderr::~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

}  // namespace platform
