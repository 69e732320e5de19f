// SPDX-License-Identifier: MIT
// Seeded pseudo-random textures that come out the same on every run.
#pragma once

#include <cstdint>

namespace artgen {

// A value in [0, 1) fixed by the seed and the integer lattice point.
double LatticeRandom(std::uint64_t seed, int x, int y);

// Smoothly interpolated lattice values, in [0, 1); one lattice cell per unit of x and y.
double ValueNoise(std::uint64_t seed, double x, double y);

// Octaves of value noise, each twice as fine and half as strong, in [0, 1).
double FractalNoise(std::uint64_t seed, double x, double y, int octaves);

} // namespace artgen
