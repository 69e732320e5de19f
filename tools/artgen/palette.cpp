// SPDX-License-Identifier: MIT
// The palettes the shipped pictures are limited to, and mapping drawn colours onto them.
#include "palette.h"

#include <QHash>

#include <array>

namespace artgen {

// Builds a fixed colour table and converts pictures to indices into a given table. Quantize looks
// up each distinct colour once through NearestEntry, a linear search by squared RGB distance, and
// remembers the answer for the rest of that picture.
QList<QRgb> LevelPalette() {
    constexpr std::array RedGreenLevels{0, 32, 64, 96, 128, 160, 192, 255};
    constexpr std::array BlueLevels{0, 64, 128, 255};
    QList<QRgb> palette;
    for (const int red : RedGreenLevels) {
        for (const int green : RedGreenLevels) {
            for (const int blue : BlueLevels) {
                // The nesting fixes the index as 32 * red level + 4 * green level + blue level:
                // (32, 0, 64) is entry 33.
                palette.append(qRgb(red, green, blue));
            }
        }
    }
    return palette;
}

namespace {

int SquaredDistance(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

uchar NearestEntry(QRgb colour, const QList<QRgb>& palette) {
    int best = 0;
    for (int i = 1; i < palette.size(); ++i) {
        // The strict comparison keeps the lowest index on a tie. The result is returned as a
        // uchar, so a palette may have at most 256 entries.
        if (SquaredDistance(colour, palette[i]) < SquaredDistance(colour, palette[best])) {
            best = i;
        }
    }
    return uchar(best);
}

} // namespace

QImage Quantize(const QImage& picture, const QList<QRgb>& palette) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    QHash<QRgb, uchar> known;
    for (int y = 0; y < source.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* indices = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // The top byte of an RGB32 pixel carries no colour; setting it gives equal colours one
            // hash key.
            const QRgb colour = pixels[x] | 0xFF000000u;
            auto found = known.constFind(colour);
            if (found == known.constEnd()) {
                found = known.insert(colour, NearestEntry(colour, palette));
            }
            indices[x] = *found;
        }
    }
    return indexed;
}

} // namespace artgen
