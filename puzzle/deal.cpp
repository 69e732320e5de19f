// SPDX-License-Identifier: MIT
// The clock-seeded generator and the deal of a fresh arrangement onto the board.
#include "puzzle/deal.h"

#include "puzzle/board.h"

#include <ctime>
#include <random>
#include <utility>

namespace {

RandomSource MakeDefaultSource() {
    // minstd_rand yields 1 ... 2^31 - 2, inside the range RandomBelow expects.
    static std::minstd_rand engine;
    return {
        [](std::uint32_t seed) { engine.seed(seed); },
        [] { return static_cast<std::int32_t>(engine()); },
    };
}

RandomSource& CurrentSource() {
    static RandomSource source = MakeDefaultSource();
    return source;
}

constexpr std::int32_t SlotCount = MaxBoardSize * MaxBoardSize;

// The parity of the arrangement read in reading order, against 1 ... T in order.
bool IsOddArrangement(const std::int32_t (&slots)[SlotCount], std::int32_t total) {
    bool odd = false;
    for (std::int32_t i = 0; i < total; ++i) {
        for (std::int32_t j = i + 1; j < total; ++j) {
            if (slots[i] > slots[j]) {
                odd = !odd;
            }
        }
    }
    return odd;
}

void SwapOneAndTwo(std::int32_t (&slots)[SlotCount], std::int32_t total) {
    for (std::int32_t k = 0; k < total; ++k) {
        if (slots[k] == 1) {
            slots[k] = 2;
        } else if (slots[k] == 2) {
            slots[k] = 1;
        }
    }
}

} // namespace

void SeedGenerator() {
    CurrentSource().Seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

std::int32_t RandomBelow(std::int32_t n) {
    if (n == 0) {
        return 0;
    }
    return CurrentSource().Next() % n;
}

void DealBoard() {
    const std::int32_t n = BoardSize;
    const std::int32_t total = n * n;
    std::int32_t slots[SlotCount];
    for (std::int32_t k = 0; k < total; ++k) {
        slots[k] = 0;
    }
    for (std::int32_t p = 0; p < total; ++p) {
        const std::int32_t target = RandomBelow(total - p);
        std::int32_t passed = 0;
        for (std::int32_t k = 0; k < total; ++k) {
            if (slots[k] != 0) {
                continue;
            }
            if (passed == target) {
                slots[k] = p + 1;
                break;
            }
            ++passed;
        }
    }
    // On an odd board every row or column turn is an even shuffle of the cells, so an odd
    // deal could never be put back in order; trading 1 and 2 makes it one the player can win.
    if (n % 2 == 1 && IsOddArrangement(slots, total)) {
        SwapOneAndTwo(slots, total);
    }
    for (std::int32_t k = 0; k < total; ++k) {
        Board[k % n][k / n] = slots[k];
    }
}

RandomSource ReplaceRandomSource(RandomSource source) {
    return std::exchange(CurrentSource(), std::move(source));
}
