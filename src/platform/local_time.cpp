/*
 * Converts seconds since 1970 to local calendar time with each system's reentrant call; on Windows
 * the UTC offset comes from reading the local fields back as UTC.
 */
#include "platform/local_time.h"

namespace platform {

bool LocalTime(int64_t seconds, struct tm* local, int64_t* utc_offset) {
    const time_t t = static_cast<time_t>(seconds);
#ifdef _WIN32
    if (::localtime_s(local, &t) != 0) return false;
    if (utc_offset) {
        struct tm copy = *local;
        *utc_offset = static_cast<int64_t>(::_mkgmtime(&copy)) - seconds;
    }
#else
    if (!::localtime_r(&t, local)) return false;
    if (utc_offset) *utc_offset = local->tm_gmtoff;
#endif
    return true;
}

}  // namespace platform
