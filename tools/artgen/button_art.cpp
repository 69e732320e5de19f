// SPDX-License-Identifier: MIT
// The stone tile drawn under every number.
#include "button_art.h"

#include "noise.h"
#include "palette.h"

#include <algorithm>

namespace artgen {

namespace {

// Computes a shaded, mottled green square pixel by pixel, then reduces it to the level palette.
// Each pixel's light falls along the diagonal and is adjusted near the edges, two noise values
// vary it, and red and blue are derived from green so that green dominates. The colour depends
// only on position, size and fixed seeds, so pixels can be computed in any order.
QRgb StoneColour(int x, int y, int size) {
    constexpr std::uint64_t MottleSeed = 0x5707E;
    constexpr std::uint64_t GrainSeed = 0x6A41;
    const double mottle = FractalNoise(MottleSeed, x / 7.0, y / 7.0, 3);
    const double grain = LatticeRandom(GrainSeed, x, y);
    // Light falls from the top left; the far corner sinks to almost black.
    double light = 1.0 - double(x + y) / double(2 * (size - 1));
    const int edge = size - 1;
    // A two-pixel bevel. Where a light and a dark edge meet, this first test wins: the top right
    // corner goes from 0.5 to 0.75.
    if (x < 2 || y < 2) {
        light += 0.25;
    } else if (x > edge - 2 || y > edge - 2) {
        light -= 0.25;
    }
    light = std::clamp(light, 0.0, 1.0);
    const double strength = light * (0.55 + 0.6 * mottle + 0.25 * grain);
    // The constant 10 keeps green from reaching zero where there is no light.
    const int green = std::clamp(int(10 + 140 * strength), 0, 255);
    const int red = std::clamp(int(green * (0.15 + 0.35 * mottle)), 0, 255);
    const int blue = std::clamp(int(green * 0.2 * grain), 0, 255);
    return qRgb(red, green, blue);
}

} // namespace

QImage MakeButton() {
    constexpr int Size = 40;
    QImage picture(Size, Size, QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            picture.setPixel(x, y, StoneColour(x, y, Size));
        }
    }
    return Quantize(picture, LevelPalette());
}

} // namespace artgen
