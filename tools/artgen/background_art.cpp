// SPDX-License-Identifier: MIT
// The main window's background picture: a camouflage frame around a white field.
#include "background_art.h"

#include "noise.h"
#include "palette.h"

#include <algorithm>
#include <array>

namespace artgen {

namespace {

// The main window's client size (MainClientSize). The frame and its shadow must stay outside
// the area the board view clears, which a board of MaxBoardSize sets: 39 pixels in from each
// edge with the shipped sprites.
constexpr int PictureSize = 420;
constexpr int FrameWidth = 20;
constexpr int BandWidth = 7;
constexpr int InnerLast = PictureSize - FrameWidth - 1;

bool InFrame(int x, int y) {
    return std::min({x, y, PictureSize - 1 - x, PictureSize - 1 - y}) < FrameWidth;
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
int ShadowDepth(int x, int y) {
    const int fromTop = y - FrameWidth;
    const int fromLeft = x - FrameWidth;
    if (fromTop < BandWidth && fromTop <= fromLeft && x <= InnerLast - fromTop) {
        return fromTop;
    }
    if (fromLeft < BandWidth && fromLeft <= fromTop && y <= InnerLast - fromLeft) {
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

QImage MakeBackground() {
    QImage picture(PictureSize, PictureSize, QImage::Format_RGB32);
    for (int y = 0; y < PictureSize; ++y) {
        for (int x = 0; x < PictureSize; ++x) {
            QRgb colour = qRgb(255, 255, 255);
            if (InFrame(x, y)) {
                colour = Camouflage(x, y);
            } else if (const int depth = ShadowDepth(x, y); depth >= 0) {
                colour = ShadowColour(depth);
            }
            picture.setPixel(x, y, colour);
        }
    }
    return Quantize(picture, LevelPalette());
}

} // namespace artgen
