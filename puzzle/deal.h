// SPDX-License-Identifier: MIT
// The random deal of a new game, from one program-wide generator seeded by the clock.
#pragma once

#include <cstdint>
#include <functional>

void SeedGenerator();

// 0 for n = 0 (the generator is not advanced); otherwise the next value modulo n.
std::int32_t RandomBelow(std::int32_t n);

// Rewrites the N x N cells of Board with a random arrangement of 1 ... N*N; on an odd board
// always one that the turns can bring into order.
void DealBoard();

// The generator seam: `Next` yields non-negative values below 2^31, `Seed` restarts it.
struct RandomSource {
    std::function<void(std::uint32_t)> Seed;
    std::function<std::int32_t()> Next;
};
// Replaces the program-wide generator (tests); returns the one it replaced.
RandomSource ReplaceRandomSource(RandomSource source);
