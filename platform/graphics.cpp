// SPDX-License-Identifier: MIT
// The canvas's raster operations on 32-bit pixels; the bitmaps' loading is in dib.cpp.
#include "platform/graphics.h"

#include <algorithm>
#include <cstring>

TCanvas::TCanvas(QImage& target, TCanvasChanges* changes) : target_(target), changes_(changes) {}

namespace {

// One row of a two-colour bitmap from its pixel `first` on, combined into 32-bit pixels, eight
// at a time from each byte of bits. Painting with black changes nothing, so a byte of black
// (most of a digit's) is skipped then.
void DrawBitsRow(const uchar* bits, int first, int width, QRgb* to, TCopyMode mode,
                 const QRgb colours[2]) {
    const bool blackIsNothing = mode == SRCPAINT && (colours[0] & 0xFFFFFF) == 0;
    int x = 0;
    for (; x < width && (first + x) % 8 != 0; ++x) {
        const int bit = first + x;
        const QRgb pixel = colours[(bits[bit / 8] >> (7 - bit % 8)) & 1];
        to[x] = mode == SRCPAINT ? to[x] | pixel : pixel;
    }
    for (const uchar* byte = bits + (first + x) / 8; x < width; ++byte) {
        const int count = std::min(8, width - x);
        if (*byte == 0 && blackIsNothing) {
            x += count;
            continue;
        }
        for (int i = 0; i < count; ++i, ++x) {
            const QRgb pixel = colours[(*byte >> (7 - i)) & 1];
            to[x] = mode == SRCPAINT ? to[x] | pixel : pixel;
        }
    }
}

} // namespace

void TCanvas::Report(const QRect& touched) const {
    if (changes_) {
        changes_->Changed(touched);
    }
}

void TCanvas::Draw(int X, int Y, const TBitmap& bitmap) {
    const QImage& source = bitmap.Pixels();
    const QRect area = QRect(X, Y, source.width(), source.height()) & target_.rect();
    if (area.isEmpty()) {
        return;
    }
    const int width = area.width();
    const int fromLeft = area.left() - X;
    // Rows are stepped by their stride: scanLine() would check for a shared copy at every row.
    const qsizetype fromStride = source.bytesPerLine();
    const qsizetype toStride = target_.bytesPerLine();
    const uchar* from = source.constBits() + (area.top() - Y) * fromStride;
    uchar* to = target_.bits() + area.top() * toStride + area.left() * qsizetype(sizeof(QRgb));
    if (source.format() == QImage::Format_Mono) {
        const QRgb colours[2] = {source.color(0), source.color(1)};
        for (int row = 0; row < area.height(); ++row, from += fromStride, to += toStride) {
            DrawBitsRow(from, fromLeft, width, reinterpret_cast<QRgb*>(to), CopyMode, colours);
        }
        Report(area);
        return;
    }
    from += fromLeft * qsizetype(sizeof(QRgb));
    for (int row = 0; row < area.height(); ++row, from += fromStride, to += toStride) {
        if (CopyMode == SRCPAINT) {
            const auto* fromPixels = reinterpret_cast<const QRgb*>(from);
            auto* toPixels = reinterpret_cast<QRgb*>(to);
            for (int x = 0; x < width; ++x) {
                toPixels[x] |= fromPixels[x];
            }
        } else {
            std::memcpy(to, from, static_cast<size_t>(width) * sizeof(QRgb));
        }
    }
    Report(area);
}

void TCanvas::FillRect(const TRect& rect) {
    const QRect area = ToQRect(rect) & target_.rect();
    if (area.isEmpty()) {
        return;
    }
    const QRgb pixel = ToQColor(Brush.Color).rgb();
    for (int y = area.top(); y < area.top() + area.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(target_.scanLine(y)) + area.left();
        std::fill(row, row + area.width(), pixel);
    }
    Report(area);
}

void TCanvas::FrameRect(const TRect& rect) {
    const QRect frame = ToQRect(rect);
    const QRect area = frame & target_.rect();
    if (area.isEmpty()) {
        return;
    }
    const QRgb pixel = ToQColor(Brush.Color).rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(target_.scanLine(y));
        if (y == frame.top() || y == frame.bottom()) {
            std::fill(row + area.left(), row + area.right() + 1, pixel);
            continue;
        }
        if (area.left() == frame.left()) {
            row[area.left()] = pixel;
        }
        if (area.right() == frame.right()) {
            row[area.right()] = pixel;
        }
    }
    // One report for the four sides: each is a repaint to ask for.
    Report(area);
}
