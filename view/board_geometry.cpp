// SPDX-License-Identifier: MIT
// The board's layout: the board centred in the client area, its arrows ArrowGap from it.
#include "view/board_geometry.h"

#include "puzzle/board.h"

#include <cstddef>

namespace {
// A press on the pixel just past an arrow's right or bottom edge still turns its line.
constexpr std::int32_t HitBoxOverhang = 1;
} // namespace

// Half of the free space goes before the board: four 50-pixel tiles in a client width of 401 give
// x0_ = 201 / 2 = 100, and the odd pixel falls on the far side. A client area smaller than the
// board gives a negative origin. s_ must stay declared before x0_ and y0_, which are computed from
// it.
BoardGeometry::BoardGeometry(const SpriteSizes& sprites, std::int32_t boardSize,
                             std::int32_t clientWidth, std::int32_t clientHeight)
    : s_(sprites), n_(boardSize), clientWidth_(clientWidth), clientHeight_(clientHeight),
      x0_((clientWidth - s_.ButtonWidth * boardSize) / 2),
      y0_((clientHeight - s_.ButtonHeight * boardSize) / 2) {}

PixelPoint BoardGeometry::LeftArrow(std::int32_t row) const {
    return {x0_ - (s_.LeftWidth + ArrowGap),
            y0_ + row * s_.ButtonHeight + (s_.ButtonHeight - s_.LeftHeight) / 2};
}

PixelPoint BoardGeometry::RightArrow(std::int32_t row) const {
    const PixelPoint left = LeftArrow(row);
    // Going right from the left arrow: its own width and a gap reach the board, n_ tiles cross it,
    // and a second gap follows. With x0_ = 100, four 50-pixel tiles and a 20-pixel arrow, left.X
    // is 70 and the result 310, ten past the board's edge at 300.
    return {left.X + s_.ButtonWidth * n_ + s_.LeftWidth + 2 * ArrowGap, left.Y};
}

PixelPoint BoardGeometry::UpArrow(std::int32_t column) const {
    return {x0_ + column * s_.ButtonWidth + (s_.ButtonWidth - s_.UpWidth) / 2,
            y0_ - (s_.UpHeight + ArrowGap)};
}

PixelPoint BoardGeometry::DownArrow(std::int32_t column) const {
    const PixelPoint up = UpArrow(column);
    return {up.X, up.Y + s_.ButtonHeight * n_ + s_.UpHeight + 2 * ArrowGap};
}

TRect BoardGeometry::ClearArea() const {
    const std::int32_t left =
        (clientWidth_ - MaxBoardSize * s_.ButtonWidth) / 2 - (s_.LeftWidth + ArrowGap);
    const std::int32_t top =
        (clientHeight_ - MaxBoardSize * s_.ButtonHeight) / 2 - (s_.UpHeight + ArrowGap);
    // Measured from left and top rather than halved again, so rounding cannot make the area
    // narrower than the largest board with both its arrows.
    return {left, top, left + MaxBoardSize * s_.ButtonWidth + 2 * (s_.LeftWidth + ArrowGap),
            top + MaxBoardSize * s_.ButtonHeight + 2 * (s_.UpHeight + ArrowGap)};
}

std::vector<ArrowHitBox> BoardGeometry::HitBoxes() const {
    std::vector<ArrowHitBox> boxes;
    // Two arrows for each row and two for each column: a board of 4 gets 16 boxes.
    boxes.reserve(static_cast<std::size_t>(4 * n_));
    const auto arrow = [&boxes](ArrowKind kind, std::int32_t line, PixelPoint at,
                                std::int32_t width, std::int32_t height) {
        const TRect sprite{at.X, at.Y, at.X + width, at.Y + height};
        boxes.push_back({kind, line, sprite,
                         TRect{sprite.Left, sprite.Top, sprite.Right + HitBoxOverhang,
                               sprite.Bottom + HitBoxOverhang}});
    };
    for (std::int32_t r = 0; r < n_; ++r) {
        arrow(ArrowKind::RowLeft, r, LeftArrow(r), s_.LeftWidth, s_.LeftHeight);
        // Sized by the Left sprite, as RightArrow places it, so position and box agree.
        arrow(ArrowKind::RowRight, r, RightArrow(r), s_.LeftWidth, s_.LeftHeight);
    }
    for (std::int32_t c = 0; c < n_; ++c) {
        arrow(ArrowKind::ColumnUp, c, UpArrow(c), s_.UpWidth, s_.UpHeight);
        arrow(ArrowKind::ColumnDown, c, DownArrow(c), s_.UpWidth, s_.UpHeight);
    }
    return boxes;
}
