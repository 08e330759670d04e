// Frame pacing and randomness. The millisecond clock ticks 64 times a second;
// waits sleep until the tick that ends them instead of spinning.
#pragma once

#include <cstdint>

extern uint32_t last_frame_tick;

// Milliseconds since start, in whole 1/64 s ticks.
uint32_t ClockMs();

// Waits until more than ms have passed since the previous frame ended.
// Returns 1, or 0 when the clock fails. A wait of 100 ends a game frame.
int WaitFrame(uint32_t ms);
// Waits until more than ms have passed since the call.
int Delay(uint32_t ms);

void SeedRandom();
// 0 for n == 0, else the next 15-bit value modulo n.
int Random(int32_t n);
void SeedRandomWith(uint32_t seed);

// Called each time a game frame ends (a WaitFrame of 100 returns).
extern void (*frame_end_hook)();
