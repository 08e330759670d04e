// The local calendar time of a moment, with its distance from UTC, the same
// on every system.
#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

// Fills local with the local time of seconds since 1970 and, when
// utc_offset is not null, the local time's offset from UTC in seconds.
// False when the system cannot convert the moment.
bool LocalTime(int64_t seconds, struct tm* local, int64_t* utc_offset = nullptr);

}  // namespace platform
