// SPDX-License-Identifier: MIT
// Seeded pseudo-random textures that come out the same on every run.
#include "noise.h"

#include <cmath>

namespace artgen {

// SplitMix64 finaliser: cheap and well mixed, so neighbouring lattice points look unrelated.
static std::uint64_t mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

double latticeRandom(std::uint64_t seed, int x, int y) {
    const std::uint64_t point =
        (std::uint64_t(std::uint32_t(x)) << 32) | std::uint64_t(std::uint32_t(y));
    return double(mix(mix(seed) ^ point) >> 11) / double(1ull << 53);
}

static double smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

double valueNoise(std::uint64_t seed, double x, double y) {
    const double cellX = std::floor(x);
    const double cellY = std::floor(y);
    const int x0 = int(cellX);
    const int y0 = int(cellY);
    const double tx = smooth(x - cellX);
    const double ty = smooth(y - cellY);
    const double top =
        latticeRandom(seed, x0, y0) * (1 - tx) + latticeRandom(seed, x0 + 1, y0) * tx;
    const double bottom =
        latticeRandom(seed, x0, y0 + 1) * (1 - tx) + latticeRandom(seed, x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

double fractalNoise(std::uint64_t seed, double x, double y, int octaves) {
    double sum = 0;
    double weight = 1;
    double totalWeight = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * valueNoise(seed + std::uint64_t(octave), x, y);
        totalWeight += weight;
        weight /= 2;
        x *= 2;
        y *= 2;
    }
    return sum / totalWeight;
}

} // namespace artgen
