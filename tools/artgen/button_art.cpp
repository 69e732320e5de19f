// SPDX-License-Identifier: MIT
// The stone tile drawn under every number.
#include "button_art.h"

#include "noise.h"
#include "palette.h"

#include <algorithm>

namespace artgen {

static QRgb stoneColour(int x, int y, int size) {
    constexpr std::uint64_t mottleSeed = 0x5707E;
    constexpr std::uint64_t grainSeed = 0x6A41;
    const double mottle = fractalNoise(mottleSeed, x / 7.0, y / 7.0, 3);
    const double grain = latticeRandom(grainSeed, x, y);
    // Light falls from the top left; the far corner sinks to almost black.
    double light = 1.0 - double(x + y) / double(2 * (size - 1));
    const int edge = size - 1;
    if (x < 2 || y < 2) {
        light += 0.25;
    } else if (x > edge - 2 || y > edge - 2) {
        light -= 0.25;
    }
    light = std::clamp(light, 0.0, 1.0);
    const double strength = light * (0.55 + 0.6 * mottle + 0.25 * grain);
    const int green = std::clamp(int(10 + 140 * strength), 0, 255);
    const int red = std::clamp(int(green * (0.15 + 0.35 * mottle)), 0, 255);
    const int blue = std::clamp(int(green * 0.2 * grain), 0, 255);
    return qRgb(red, green, blue);
}

QImage makeButton() {
    constexpr int size = 40;
    QImage picture(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            picture.setPixel(x, y, stoneColour(x, y, size));
        }
    }
    return quantize(picture, levelPalette());
}

} // namespace artgen
