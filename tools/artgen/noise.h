// Deterministic hash noise. Every texture of the art is derived from these,
// so the output is identical on every build.
#pragma once

#include <cstdint>

uint32_t Hash(int x, int y, int seed);
float Rnd(int x, int y, int seed);  // [0, 1)
// Smooth value noise that repeats every `period` pixels in x and y
// (period must be a multiple of cell); result in [0, 1).
float TileNoise(float x, float y, int cell, int period, int seed);
// Sum of octaves of TileNoise with cells cell, cell/2, ... (at least 2).
float TileFbm(float x, float y, int cell, int period, int seed, int octaves = 3);
