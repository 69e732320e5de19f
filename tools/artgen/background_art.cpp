// SPDX-License-Identifier: MIT
// The main window's background picture: a camouflage frame around a white field.
#include "background_art.h"

#include "noise.h"
#include "palette.h"

#include <algorithm>
#include <array>

namespace artgen {

namespace {

constexpr int pictureSize = 420;
constexpr int frameWidth = 20;
constexpr int bandWidth = 7;
constexpr int innerLast = pictureSize - frameWidth - 1;

bool inFrame(int x, int y) {
    return std::min({x, y, pictureSize - 1 - x, pictureSize - 1 - y}) < frameWidth;
}

QRgb camouflage(int x, int y) {
    constexpr std::uint64_t seed = 0xCA30;
    const std::array<QRgb, 4> patches{qRgb(0, 32, 0), qRgb(32, 64, 0), qRgb(0, 96, 0),
                                      qRgb(64, 96, 64)};
    const double blob = fractalNoise(seed, x / 16.0, y / 16.0, 2);
    const auto patch =
        std::clamp(int((blob - 0.2) / 0.6 * double(patches.size())), 0, int(patches.size()) - 1);
    return patches[std::size_t(patch)];
}

// Depth 0 lies against the frame. The far ends of both strips are cut at 45 degrees, the
// shadow being shortest where it is palest.
int shadowDepth(int x, int y) {
    const int fromTop = y - frameWidth;
    const int fromLeft = x - frameWidth;
    if (fromTop < bandWidth && fromTop <= fromLeft && x <= innerLast - fromTop) {
        return fromTop;
    }
    if (fromLeft < bandWidth && fromLeft <= fromTop && y <= innerLast - fromLeft) {
        return fromLeft;
    }
    return -1;
}

QRgb shadowColour(int depth) {
    const std::array<QRgb, bandWidth> shades{
        qRgb(64, 64, 64),    qRgb(96, 96, 128),   qRgb(128, 128, 128), qRgb(128, 128, 255),
        qRgb(160, 160, 255), qRgb(192, 192, 255), qRgb(192, 192, 255)};
    return shades.at(std::size_t(depth));
}

} // namespace

QImage makeBackground() {
    QImage picture(pictureSize, pictureSize, QImage::Format_RGB32);
    for (int y = 0; y < pictureSize; ++y) {
        for (int x = 0; x < pictureSize; ++x) {
            QRgb colour = qRgb(255, 255, 255);
            if (inFrame(x, y)) {
                colour = camouflage(x, y);
            } else if (const int depth = shadowDepth(x, y); depth >= 0) {
                colour = shadowColour(depth);
            }
            picture.setPixel(x, y, colour);
        }
    }
    return quantize(picture, levelPalette());
}

} // namespace artgen
