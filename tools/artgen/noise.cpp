/*
 * Hashes integer lattice points to floats in [0, 1), blends the four lattice values around a point
 * into smooth value noise that wraps on a square period, and sums halving octaves of that noise.
 * TileFbm calls TileNoise, which calls Rnd, which calls Hash.
 */
#include "noise.h"

#include <cmath>

uint32_t Hash(int x, int y, int seed) {
  uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ uint32_t(seed) * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  h *= 0x27d4eb2du;
  h ^= h >> 16;
  return h;
}

// The low 24 bits divided by 2^24 land in [0, 1), and every such value is exact in a float.
float Rnd(int x, int y, int seed) { return (Hash(x, y, seed) & 0xffffff) / float(0x1000000); }

static float smooth(float t) { return t * t * (3 - 2 * t); }

float TileNoise(float x, float y, int cell, int period, int seed) {
  int n = period / cell;
  float fx = x / cell, fy = y / cell;
  int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  float tx = smooth(fx - ix), ty = smooth(fy - iy);
  auto lat = [&](int i, int j) {
    // Wrapping indices mod n makes x and x + period read the same corners; e.g. cell 8, period 32
    // gives n = 4, so lattice index 5 reads index 1.
    i = ((i % n) + n) % n;
    j = ((j % n) + n) % n;
    return Rnd(i, j, seed);
  };
  float a = lat(ix, iy), b = lat(ix + 1, iy), c = lat(ix, iy + 1), d = lat(ix + 1, iy + 1);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

float TileFbm(float x, float y, int cell, int period, int seed, int octaves) {
  float sum = 0, amp = 1, total = 0;
  for (int o = 0; o < octaves && cell >= 2; ++o) {
    sum += TileNoise(x, y, cell, period, seed + o * 101) * amp;
    total += amp;
    amp *= 0.5f;
    // Each octave halves amplitude and cell; dividing by total keeps the sum in [0, 1).
    cell /= 2;
  }
  return sum / total;
}
