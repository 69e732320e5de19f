// SPDX-License-Identifier: MIT
// Seeded pseudo-random textures that come out the same on every run.
#include "noise.h"

#include <cmath>

namespace artgen {

namespace {

// SplitMix64 finaliser: cheap and well mixed, so neighbouring lattice points look unrelated.
std::uint64_t Mix(std::uint64_t value) {
    // Without this addition zero would stay zero through every step below. Unsigned overflow
    // wraps, which the mixing relies on.
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

} // namespace

double LatticeRandom(std::uint64_t seed, int x, int y) {
    // Going through 32 bits keeps a negative y out of the upper half: -1 fills just the low 32
    // bits and leaves x intact.
    const std::uint64_t point =
        (std::uint64_t(std::uint32_t(x)) << 32) | std::uint64_t(std::uint32_t(y));
    // The shift leaves 53 bits, as many as a double holds exactly, so the largest result is still
    // below 1.
    return double(Mix(Mix(seed) ^ point) >> 11) / double(1ull << 53);
}

namespace {

double Smooth(double t) {
    // The slope is zero at 0 and 1, so neighbouring cells join without a crease; 0.25 gives
    // 0.15625.
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

double ValueNoise(std::uint64_t seed, double x, double y) {
    // Floor, not truncation, keeps the fraction in range for negative input: -0.25 lies in cell -1
    // at 0.75.
    const double cellX = std::floor(x);
    const double cellY = std::floor(y);
    const int x0 = int(cellX);
    const int y0 = int(cellY);
    const double tx = Smooth(x - cellX);
    const double ty = Smooth(y - cellY);
    const double top =
        LatticeRandom(seed, x0, y0) * (1 - tx) + LatticeRandom(seed, x0 + 1, y0) * tx;
    const double bottom =
        LatticeRandom(seed, x0, y0 + 1) * (1 - tx) + LatticeRandom(seed, x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

double FractalNoise(std::uint64_t seed, double x, double y, int octaves) {
    double sum = 0;
    double weight = 1;
    double totalWeight = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * ValueNoise(seed + std::uint64_t(octave), x, y);
        totalWeight += weight;
        weight /= 2;
        x *= 2;
        y *= 2;
    }
    // Dividing by the summed weights, 1.75 for three octaves, restores the range of a single
    // octave; octaves must be at least 1.
    return sum / totalWeight;
}

} // namespace artgen
