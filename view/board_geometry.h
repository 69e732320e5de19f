// SPDX-License-Identifier: MIT
// Where the board, its cells and its arrows stand, worked out from the sprites' sizes and
// the window's client size. Pure arithmetic: every division by 2 truncates toward zero.
#pragma once

#include "platform/rect.h"

#include <cstdint>
#include <vector>

// The gap between every arrow and the board. The background picture leaves room for it.
constexpr std::int32_t ArrowGap = 10;

struct SpriteSizes {
    std::int32_t ButtonWidth, ButtonHeight; // "Button", the tile
    std::int32_t LeftWidth, LeftHeight;     // "Left", placing both row arrows
    std::int32_t UpWidth, UpHeight;         // "Up", placing both column arrows
};

struct PixelPoint {
    std::int32_t X, Y;
};

enum class ArrowKind { RowLeft, RowRight, ColumnUp, ColumnDown };

struct ArrowHitBox {
    ArrowKind Kind;
    std::int32_t Line; // the row or column it turns
    TRect Sprite;      // where the arrow is drawn
    TRect Box;         // where a press turns its line
};

class BoardGeometry {
public:
    BoardGeometry(const SpriteSizes& sprites, std::int32_t boardSize, std::int32_t clientWidth,
                  std::int32_t clientHeight);

    // Here, not in the source file: each cell drawn asks.
    PixelPoint Cell(std::int32_t column, std::int32_t row) const {
        return {x0_ + column * s_.ButtonWidth, y0_ + row * s_.ButtonHeight};
    }
    // The tile's box of the cell: its right and bottom edges are the next cell's first pixels.
    TRect CellBox(std::int32_t column, std::int32_t row) const {
        const PixelPoint cell = Cell(column, row);
        return {cell.X, cell.Y, cell.X + s_.ButtonWidth, cell.Y + s_.ButtonHeight};
    }
    PixelPoint LeftArrow(std::int32_t row) const;
    PixelPoint RightArrow(std::int32_t row) const;
    PixelPoint UpArrow(std::int32_t column) const;
    PixelPoint DownArrow(std::int32_t column) const;
    // Laid out for a board of MaxBoardSize whatever the size, so that a smaller board drawn
    // after a larger one leaves nothing of it.
    TRect ClearArea() const;
    // In the order a press tests them: every row (left, then right) before any column (up,
    // then down). Each box is one pixel wider and taller than its sprite: a press on the
    // pixel just past the sprite's right or bottom edge still turns the line.
    std::vector<ArrowHitBox> HitBoxes() const;

private:
    SpriteSizes s_;
    std::int32_t n_, clientWidth_, clientHeight_, x0_, y0_;
};

// The layout the board is drawn with, its arrows' boxes worked out with it once.
struct BoardLayout {
    BoardGeometry Geometry;
    std::vector<ArrowHitBox> HitBoxes;
};
