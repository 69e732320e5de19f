// SPDX-License-Identifier: MIT
// The tests' own arithmetic of hit boxes, turns and order, kept apart from the game's.
#include "expected_game.h"

#include "tests/support/main_picture_size.h"

#include <algorithm>
#include <vector>

namespace {

// In pixels of the main picture. An arrow is ArrowLong in the direction away from the board and
// ArrowShort along the board's edge, whichever side it stands on.
constexpr int Tile = 40;
constexpr int ArrowLong = 41;
constexpr int ArrowShort = 24;
constexpr int Gap = 10;

// The board is centred in a square picture, so this serves as both its left and its top: a size of
// 4 in a picture of 420 gives (420 - 160) / 2 = 130.
int Origin(int size) {
    return (MainPictureSize() - Tile * size) / 2;
}

// Left, top, right, bottom, all included.
struct Box {
    int Left, Top, Right, Bottom;
};

Box HitBox(int size, Arrow arrow) {
    const int o = Origin(size);
    const int along = o + Tile * arrow.Line + (Tile - ArrowShort) / 2;
    const int before = o - (ArrowLong + Gap);
    const int after = o + Tile * size + Gap;
    switch (arrow.Edge) {
    case Side::Left:
        return {before, along, before + ArrowLong, along + ArrowShort};
    case Side::Right:
        return {after, along, after + ArrowLong, along + ArrowShort};
    case Side::Up:
        return {along, before, along + ArrowShort, before + ArrowLong};
    case Side::Down:
        break;
    }
    return {along, after, along + ArrowShort, after + ArrowLong};
}

} // namespace

// Copies the whole array and not just the corner in play, so that a later comparison can notice a
// change outside the board.
GameState GameState::Current() {
    GameState state;
    for (int c = 0; c < MaxBoardSize; ++c) {
        for (int r = 0; r < MaxBoardSize; ++r) {
            state.Values[c][r] = Board[c][r];
        }
    }
    state.Size = BoardSize;
    state.Active = GameActive;
    return state;
}

// Size and Active are not written back; only the cells in the corner change.
void GameState::StoreCorner() const {
    for (int c = 0; c < Size; ++c) {
        for (int r = 0; r < Size; ++r) {
            Board[c][r] = Values[c][r];
        }
    }
}

// Boxes of different arrows do not overlap, so the order of the search does not matter. A size of
// 0 finds nothing.
std::optional<Arrow> ArrowAt(int size, QPoint at) {
    for (Side side : {Side::Left, Side::Right, Side::Up, Side::Down}) {
        for (int line = 0; line < size; ++line) {
            const Box box = HitBox(size, {side, line});
            if (box.Left <= at.x() && at.x() <= box.Right && box.Top <= at.y() &&
                at.y() <= box.Bottom) {
                return Arrow{side, line};
            }
        }
    }
    return std::nullopt;
}

QPoint PointIn(int size, Arrow arrow, double pickX, double pickY) {
    const Box box = HitBox(size, arrow);
    // The + 1 makes the far end pixel reachable: a box from 79 to 120 has 42 columns, and a pick
    // of 0.99 gives 79 + 41 = 120. The point stays in the box, so ArrowAt finds the same arrow
    // again.
    return {box.Left + static_cast<int>(pickX * (box.Right - box.Left + 1)),
            box.Top + static_cast<int>(pickY * (box.Bottom - box.Top + 1))};
}

// The arrow at the other end of the same line, whose turn undoes this one. InputStorm::Win uses it
// to step back from an ordered board.
Arrow Opposite(Arrow arrow) {
    switch (arrow.Edge) {
    case Side::Left:
        return {Side::Right, arrow.Line};
    case Side::Right:
        return {Side::Left, arrow.Line};
    case Side::Up:
        return {Side::Down, arrow.Line};
    case Side::Down:
        break;
    }
    return {Side::Up, arrow.Line};
}

void Turn(GameState& state, Arrow arrow) {
    const int n = state.Size;
    std::vector<std::int32_t*> line;
    for (int i = 0; i < n; ++i) {
        const bool row = arrow.Edge == Side::Left || arrow.Edge == Side::Right;
        // Values is indexed by column, then row: a row arrow varies the first index and a column
        // arrow the second. Through pointers, the rotation below is the same for both. Size must
        // be at least 1, since the rotation steps one past the first value.
        line.push_back(row ? &state.Values[i][arrow.Line] : &state.Values[arrow.Line][i]);
    }
    std::vector<std::int32_t> values;
    for (const std::int32_t* cell : line) {
        values.push_back(*cell);
    }
    // Left and up bring the second cell to the front.
    if (arrow.Edge == Side::Left || arrow.Edge == Side::Up) {
        std::rotate(values.begin(), values.begin() + 1, values.end());
    } else {
        // Reverse iterators rotate the other way: 1 2 3 4 becomes 4 1 2 3, where the branch above
        // gives 2 3 4 1.
        std::rotate(values.rbegin(), values.rbegin() + 1, values.rend());
    }
    for (int i = 0; i < n; ++i) {
        *line[i] = values[i];
    }
}

// Numbers run along the rows from 1: with size 3, column 1 of row 2 holds 2 * 3 + 1 + 1 = 8.
// Active and the cells outside the corner stay as they were.
void Order(GameState& state, int size) {
    state.Size = size;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            state.Values[c][r] = r * size + c + 1;
        }
    }
}

bool InOrder(const GameState& state) {
    for (int r = 0; r < state.Size; ++r) {
        for (int c = 0; c < state.Size; ++c) {
            if (state.Values[c][r] != r * state.Size + c + 1) {
                return false;
            }
        }
    }
    return true;
}

std::string PermutationFault(const GameState& state) {
    const int count = state.Size * state.Size;
    // One slot more than there are cells, so a value indexes it directly. The range check below
    // has to come before that use. With as many cells as values, no repeat and none out of range
    // means each value is there once.
    std::vector<bool> seen(static_cast<size_t>(count) + 1, false);
    for (int c = 0; c < state.Size; ++c) {
        for (int r = 0; r < state.Size; ++r) {
            const std::int32_t v = state.Values[c][r];
            const std::string where = "(" + std::to_string(c) + ", " + std::to_string(r) + ")";
            if (v < 1 || v > count) {
                return "cell " + where + " holds " + std::to_string(v);
            }
            if (seen[static_cast<size_t>(v)]) {
                return "cell " + where + " repeats " + std::to_string(v);
            }
            seen[static_cast<size_t>(v)] = true;
        }
    }
    return {};
}

std::string Describe(Arrow arrow) {
    // Indexed by the value of Side, so the order must follow the enum.
    static const char* const names[] = {"left", "right", "up", "down"};
    return std::string(names[static_cast<int>(arrow.Edge)]) + " " + std::to_string(arrow.Line);
}
