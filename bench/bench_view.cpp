// SPDX-License-Identifier: MIT
// Drawing benchmarks on the real main window's picture, each set against a plain copy of the
// pixels it changes.
#include "app/main_form.h"
#include "platform/image.h"
#include "puzzle/board.h"
#include "view/board_controls.h"
#include "view/board_cursor.h"
#include "view/board_view.h"
#include "view/sprites.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QRect>

#include <chrono>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Rects = std::vector<QRect>;

QImage& Picture() {
    return MainForm->Image->Picture();
}

QRect CellRect(std::int32_t column, std::int32_t row) {
    const PixelPoint cell = CurrentGeometry().Cell(column, row);
    return {cell.X, cell.Y, Sprites.Button->Width(), Sprites.Button->Height()};
}

Rects RowRects(std::int32_t row) {
    Rects rects;
    for (std::int32_t c = 0; c < BoardSize; ++c) {
        rects.push_back(CellRect(c, row));
    }
    return rects;
}

Rects ColumnRects(std::int32_t column) {
    Rects rects;
    for (std::int32_t r = 0; r < BoardSize; ++r) {
        rects.push_back(CellRect(column, r));
    }
    return rects;
}

Rects ClearAreaRects() {
    const TRect clear = CurrentGeometry().ClearArea();
    return {QRect(clear.Left, clear.Top, clear.Right - clear.Left, clear.Bottom - clear.Top)};
}

// The floor: the rows of each rectangle copied from a picture of the same format.
void CopyRects(QImage& target, const QImage& source, const Rects& rects) {
    for (const QRect& rect : rects) {
        const size_t bytes = static_cast<size_t>(rect.width()) * sizeof(QRgb);
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(y)) + rect.left(),
                        reinterpret_cast<const QRgb*>(source.constScanLine(y)) + rect.left(),
                        bytes);
        }
    }
}

std::int64_t Pixels(const Rects& rects) {
    std::int64_t pixels = 0;
    for (const QRect& rect : rects) {
        pixels += static_cast<std::int64_t>(rect.width()) * rect.height();
    }
    return pixels;
}

// A floor that missed part of what the drawing changes would flatter the ratio.
bool DrawsOnlyInside(const std::function<void()>& draw, const Rects& rects) {
    constexpr QRgb Marker = 0xFF123456;
    const QImage saved = Picture().copy();
    Picture().fill(Marker);
    draw();
    QRegion inside;
    for (const QRect& rect : rects) {
        inside += rect;
    }
    bool only = true;
    for (int y = 0; y < Picture().height() && only; ++y) {
        for (int x = 0; x < Picture().width() && only; ++x) {
            only = inside.contains(QPoint(x, y)) ||
                   reinterpret_cast<const QRgb*>(Picture().constScanLine(y))[x] == Marker;
        }
    }
    Picture() = saved;
    return only;
}

// Runs `draw` for the benchmark, then the floor for as many iterations, and reports the ratio.
// Iteration i draws with rects[i % rects.size()].
void AgainstFloor(benchmark::State& state, const std::function<void(size_t)>& draw,
                  const std::vector<Rects>& rects) {
    for (size_t i = 0; i < rects.size(); ++i) {
        if (!DrawsOnlyInside([&] { draw(i); }, rects[i])) {
            state.SkipWithError("the drawing changes pixels outside its floor's rectangles");
            return;
        }
    }
    const QImage source = Picture().copy();
    size_t i = 0;
    const Clock::time_point drawStart = Clock::now();
    for (auto _ : state) {
        draw(i);
        i = (i + 1) % rects.size();
        benchmark::ClobberMemory();
    }
    const Clock::duration drawn = Clock::now() - drawStart;

    const auto iterations = static_cast<size_t>(state.iterations());
    std::int64_t pixels = 0;
    const Clock::time_point floorStart = Clock::now();
    for (size_t k = 0; k < iterations; ++k) {
        CopyRects(Picture(), source, rects[k % rects.size()]);
        benchmark::ClobberMemory();
    }
    const Clock::duration floor = Clock::now() - floorStart;
    for (size_t k = 0; k < iterations; ++k) {
        pixels += Pixels(rects[k % rects.size()]);
    }

    const double floorNs = std::chrono::duration<double, std::nano>(floor).count();
    state.counters["floor_ns"] = floorNs / static_cast<double>(iterations);
    state.counters["x_floor"] = std::chrono::duration<double, std::nano>(drawn).count() / floorNs;
    state.counters["px"] = static_cast<double>(pixels) / static_cast<double>(iterations);
    state.SetBytesProcessed(pixels * static_cast<std::int64_t>(sizeof(QRgb)));
}

// The ordered board of `size`, drawn, as the size commands leave it; no game.
void ShowOrdered(std::int32_t size) {
    ResetBoard(size);
    GameActive = 0;
    DrawBoard();
}

// A game that no turn of row 0 or column 0 can solve: cells (0, 1) and (1, 1) swapped, and
// column 1 is never turned.
void StartUnsolvableGame(std::int32_t size) {
    ShowOrdered(size);
    std::swap(Board[0][1], Board[1][1]);
    GameActive = 1;
    DrawBoard();
}

void BM_DrawCell(benchmark::State& state) {
    ShowOrdered(static_cast<std::int32_t>(state.range(0)));
    std::vector<Rects> rects;
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    for (std::int32_t r = 0; r < BoardSize; ++r) {
        for (std::int32_t c = 0; c < BoardSize; ++c) {
            cells.emplace_back(c, r);
            rects.push_back({CellRect(c, r)});
        }
    }
    AgainstFloor(
        state, [&](size_t i) { DrawCell(cells[i].first, cells[i].second); }, rects);
    ShowOrdered(4);
}
BENCHMARK(BM_DrawCell)->Name("DrawCell")->ArgName("N")->Arg(4)->Arg(6);

enum class Line { Row, Column };

PixelPoint ArrowCentre(Line line) {
    const BoardGeometry geometry = CurrentGeometry();
    if (line == Line::Row) {
        const PixelPoint left = geometry.LeftArrow(0);
        return {left.X + Sprites.Left->Width() / 2, left.Y + Sprites.Left->Height() / 2};
    }
    const PixelPoint up = geometry.UpArrow(0);
    return {up.X + Sprites.Up->Width() / 2, up.Y + Sprites.Up->Height() / 2};
}

// A press on the arrow of row 0 (left) or column 0 (up): the game's own path for a click.
void BM_TurnAndRedraw(benchmark::State& state, Line line) {
    StartUnsolvableGame(static_cast<std::int32_t>(state.range(0)));
    const PixelPoint press = ArrowCentre(line);
    const Rects rects = line == Line::Row ? RowRects(0) : ColumnRects(0);
    AgainstFloor(state, [&](size_t) { PressBoard(press.X, press.Y); }, {rects});
    if (IsSolved()) {
        state.SkipWithError("the board was solved during the run");
    }
    ShowOrdered(4);
}
BENCHMARK_CAPTURE(BM_TurnAndRedraw, Row, Line::Row)
    ->Name("PressBoard(row left)")
    ->ArgName("N")
    ->Arg(4)
    ->Arg(6);
BENCHMARK_CAPTURE(BM_TurnAndRedraw, Column, Line::Column)
    ->Name("PressBoard(column up)")
    ->ArgName("N")
    ->Arg(4)
    ->Arg(6);

// The same press followed by the repaint Qt then does of the touched rectangles.
void BM_TurnAndRepaint(benchmark::State& state) {
    StartUnsolvableGame(static_cast<std::int32_t>(state.range(0)));
    const PixelPoint press = ArrowCentre(Line::Row);
    AgainstFloor(state,
                 [&](size_t) {
                     PressBoard(press.X, press.Y);
                     QCoreApplication::processEvents();
                 },
                 {RowRects(0)});
    ShowOrdered(4);
}
BENCHMARK(BM_TurnAndRepaint)->Name("PressBoard+repaint")->ArgName("N")->Arg(4)->Arg(6);

// Shift with an arrow on the cursor's cell (0, 0), shown: the same turn from the keyboard, which
// also draws the cursor's frame on its cell of the line. Floor: the N cells of the line.
void BM_KeyTurnAndRedraw(benchmark::State& state, Line line) {
    StartUnsolvableGame(static_cast<std::int32_t>(state.range(0)));
    Cursor = BoardCursor{0, 0, true};
    const int key = line == Line::Row ? Qt::Key_Left : Qt::Key_Up;
    const Rects rects = line == Line::Row ? RowRects(0) : ColumnRects(0);
    AgainstFloor(state, [&](size_t) { PressBoardKey(key, Qt::ShiftModifier); }, {rects});
    if (IsSolved()) {
        state.SkipWithError("the board was solved during the run");
    }
    Cursor = BoardCursor{};
    ShowOrdered(4);
}
BENCHMARK_CAPTURE(BM_KeyTurnAndRedraw, Row, Line::Row)
    ->Name("PressBoardKey(Shift+Left)")
    ->ArgName("N")
    ->Arg(4)
    ->Arg(6);
BENCHMARK_CAPTURE(BM_KeyTurnAndRedraw, Column, Line::Column)
    ->Name("PressBoardKey(Shift+Up)")
    ->ArgName("N")
    ->Arg(4)
    ->Arg(6);

// The same key followed by the repaint Qt then does of the touched rectangles.
void BM_KeyTurnAndRepaint(benchmark::State& state) {
    StartUnsolvableGame(static_cast<std::int32_t>(state.range(0)));
    Cursor = BoardCursor{0, 0, true};
    AgainstFloor(state,
                 [&](size_t) {
                     PressBoardKey(Qt::Key_Left, Qt::ShiftModifier);
                     QCoreApplication::processEvents();
                 },
                 {RowRects(0)});
    Cursor = BoardCursor{};
    ShowOrdered(4);
}
BENCHMARK(BM_KeyTurnAndRepaint)->Name("PressBoardKey+repaint")->ArgName("N")->Arg(4)->Arg(6);

void BM_DrawBoard(benchmark::State& state) {
    ShowOrdered(static_cast<std::int32_t>(state.range(0)));
    AgainstFloor(state, [](size_t) { DrawBoard(); }, {ClearAreaRects()});
    ShowOrdered(4);
}
BENCHMARK(BM_DrawBoard)->Name("DrawBoard")->ArgName("N")->Arg(3)->Arg(4)->Arg(6);

} // namespace
