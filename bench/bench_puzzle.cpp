// SPDX-License-Identifier: MIT
// Micro-benchmarks of the line turns, the solved test and the deal.
#include "puzzle/board.h"
#include "puzzle/deal.h"

#include <benchmark/benchmark.h>

namespace {

// Times the four line turns, the solved test and a seeded deal, all on the one global Board. The
// turn is a template argument, so a single body serves four registrations; line runs from 0 to
// MaxBoardSize - 1 and wraps. DoNotOptimize and ClobberMemory keep the compiler from dropping the
// work.
template <void (*Turn)(std::int32_t)> void BM_Turn(benchmark::State& state) {
    ResetBoard(MaxBoardSize);
    std::int32_t line = 0;
    for (auto _ : state) {
        Turn(line);
        line = (line + 1) % MaxBoardSize;
        benchmark::DoNotOptimize(Board);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Turn<RotateRowLeft>)->Name("RotateRowLeft");
BENCHMARK(BM_Turn<RotateRowRight>)->Name("RotateRowRight");
BENCHMARK(BM_Turn<RotateColumnUp>)->Name("RotateColumnUp");
BENCHMARK(BM_Turn<RotateColumnDown>)->Name("RotateColumnDown");

// A solved board makes the scan visit every cell.
void BM_IsSolved(benchmark::State& state) {
    ResetBoard(MaxBoardSize);
    for (auto _ : state) {
        benchmark::DoNotOptimize(IsSolved());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_IsSolved)->Name("IsSolved");

void BM_SeedAndDeal(benchmark::State& state) {
    // The size, 4 or 6 from the Arg calls below, is set once outside the timed loop.
    ResetBoard(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        SeedGenerator();
        DealBoard();
        benchmark::DoNotOptimize(Board);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SeedAndDeal)->Name("SeedGenerator+DealBoard")->Arg(4)->Arg(6);

} // namespace
