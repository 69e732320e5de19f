// SPDX-License-Identifier: MIT
// The main window's background picture: a camouflage frame around a white field.
#include "background_art.h"

#include "noise.h"
#include "palette.h"
#include "puzzle/board.h"
#include "view/board_geometry.h"

#include <algorithm>
#include <array>

namespace artgen {

namespace {

// Around the area the board view clears for a board of MaxBoardSize: the gap the view leaves
// between the board and its arrows, then 39 pixels of white, shadow and frame on every side.
// The picture's size is the main window's client size.
constexpr int Margin = 39;
constexpr int FrameWidth = 20;
constexpr int BandWidth = 7;

bool InFrame(int size, int x, int y) {
    return std::min({x, y, size - 1 - x, size - 1 - y}) < FrameWidth;
}

QRgb Camouflage(int x, int y) {
    constexpr std::uint64_t Seed = 0xCA30;
    const std::array<QRgb, 4> patches{qRgb(0, 32, 0), qRgb(32, 64, 0), qRgb(0, 96, 0),
                                      qRgb(64, 96, 64)};
    const double blob = FractalNoise(Seed, x / 16.0, y / 16.0, 2);
    const auto patch =
        std::clamp(int((blob - 0.2) / 0.6 * double(patches.size())), 0, int(patches.size()) - 1);
    return patches[std::size_t(patch)];
}

// Depth 0 lies against the frame. The far ends of both strips are cut at 45 degrees, the
// shadow being shortest where it is palest.
int ShadowDepth(int size, int x, int y) {
    const int innerLast = size - FrameWidth - 1;
    const int fromTop = y - FrameWidth;
    const int fromLeft = x - FrameWidth;
    if (fromTop < BandWidth && fromTop <= fromLeft && x <= innerLast - fromTop) {
        return fromTop;
    }
    if (fromLeft < BandWidth && fromLeft <= fromTop && y <= innerLast - fromLeft) {
        return fromLeft;
    }
    return -1;
}

QRgb ShadowColour(int depth) {
    const std::array<QRgb, BandWidth> shades{
        qRgb(64, 64, 64),    qRgb(96, 96, 128),   qRgb(128, 128, 128), qRgb(128, 128, 255),
        qRgb(160, 160, 255), qRgb(192, 192, 255), qRgb(192, 192, 255)};
    return shades.at(std::size_t(depth));
}

} // namespace

QImage MakeBackground(const QImage& tile, const QImage& leftArrow) {
    const int size = MaxBoardSize * tile.width() + 2 * (leftArrow.width() + ArrowGap + Margin);
    QImage picture(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            QRgb colour = qRgb(255, 255, 255);
            if (InFrame(size, x, y)) {
                colour = Camouflage(x, y);
            } else if (const int depth = ShadowDepth(size, x, y); depth >= 0) {
                colour = ShadowColour(depth);
            }
            picture.setPixel(x, y, colour);
        }
    }
    return Quantize(picture, LevelPalette());
}

} // namespace artgen
