#include "shell/clock.h"

#include <algorithm>

#include "platform/platform.h"
#include "shell/main_window.h"

uint32_t last_frame_tick = 0;
void (*frame_end_hook)() = nullptr;

namespace {

constexpr uint64_t kTickMicros = 15625;  // 1/64 s
uint32_t random_state = 1;

// The moment (microseconds since start) of the first tick at which more than
// ms have passed since start on the clock. Counted from the clock as it reads
// now, so a clock that has wrapped round gives the right moment too.
uint64_t EndOfWait(uint32_t start, uint32_t ms) {
    const uint64_t now_ms = platform::Microseconds() / kTickMicros * kTickMicros / 1000;
    const uint64_t end_ms = now_ms + static_cast<uint32_t>(start + ms + 1 - static_cast<uint32_t>(now_ms));
    return (end_ms * 1000 + kTickMicros - 1) / kTickMicros * kTickMicros;
}

// Sleeps until the next clock tick, the earliest moment the reading can
// change, or where nothing needs taking on the way, straight to the tick that
// ends the wait. A window takes a close request and the music's end while
// waiting, so quitting never waits for a frame and music that stopped on its
// own starts again soon.
void SleepToward(uint64_t end_us) {
    platform::PumpUrgentMessages();
    const uint64_t us = platform::Microseconds();
    const uint64_t next_tick = (us / kTickMicros + 1) * kTickMicros;
    platform::SleepUntilMicroseconds(platform::WakesEachTick() ? next_tick : std::max(next_tick, end_us));
}

}  // namespace

uint32_t ClockMs() {
    uint64_t ticks = platform::Microseconds() / kTickMicros;
    return static_cast<uint32_t>(ticks * kTickMicros / 1000);
}

int WaitFrame(uint32_t ms) {
    uint32_t start = last_frame_tick;
    for (;;) {
        uint32_t now = ClockMs();
        if (now == 0xFFFFFFFFu) return 0;
        if (now - start > ms || quit_requested) break;
        SleepToward(EndOfWait(start, ms));
    }
    last_frame_tick = ClockMs();
    if (ms == 100 && frame_end_hook) frame_end_hook();
    return 1;
}

int Delay(uint32_t ms) {
    uint32_t start = ClockMs();
    for (;;) {
        uint32_t now = ClockMs();
        if (now == 0xFFFFFFFFu) return 0;
        if (now - start > ms || quit_requested) return 1;
        SleepToward(EndOfWait(start, ms));
    }
}

void SeedRandomWith(uint32_t seed) { random_state = seed; }

void SeedRandom() { SeedRandomWith(static_cast<uint32_t>(platform::CalendarSeconds())); }

int Random(int32_t n) {
    if (n == 0) return 0;
    // A linear congruential generator; its upper bits give 15-bit values.
    random_state = random_state * 214013u + 2531011u;
    int32_t v = static_cast<int32_t>((random_state >> 16) & 0x7FFF);
    return v % n;
}
