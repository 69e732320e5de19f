// SPDX-License-Identifier: MIT
// Bitmap decoding and the canvas's raster operations on 32-bit pixels.
#include "platform/graphics.h"

#include "platform/dib.h"
#include "platform/exception.h"
#include "platform/graphic_bytes.h"
#include "platform/resources.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

void TBitmap::LoadFromResourceName(std::string_view name) {
    const QByteArray bytes = LoadResource("bitmaps", name);
    LoadFromBytes(ResourceFileName("bitmaps", name), std::string_view(bytes.data(), bytes.size()));
}

void TBitmap::LoadFromBytes(std::string_view origin, std::string_view bytes) {
    constexpr std::size_t FileHeader = 14;
    if (bytes.size() < FileHeader || bytes.substr(0, 2) != "BM") {
        InvalidGraphic(origin, "не точечный рисунок");
    }
    const std::uint32_t pixelsAt = LittleEndian(bytes, 10, 4);
    if (pixelsAt < FileHeader) {
        InvalidGraphic(origin, "рисунок повреждён (начало точек)");
    }
    pixels_ = DecodeDib(origin, bytes.substr(FileHeader), pixelsAt - FileHeader, DibRows::AsHeader);
}

TCanvas::TCanvas(QImage& target, std::function<void(const QRect&)> changed)
    : target_(target), changed_(std::move(changed)) {}

void TCanvas::Draw(int X, int Y, const TBitmap& bitmap) {
    const QImage& source = bitmap.Pixels();
    const QRect area = QRect(X, Y, source.width(), source.height()) & target_.rect();
    if (area.isEmpty()) {
        return;
    }
    const int width = area.width();
    // Rows are stepped by their stride: scanLine() would check for a shared copy at every row.
    const qsizetype fromStride = source.bytesPerLine();
    const qsizetype toStride = target_.bytesPerLine();
    const uchar* from = source.constBits() + (area.top() - Y) * fromStride +
                        (area.left() - X) * qsizetype(sizeof(QRgb));
    uchar* to = target_.bits() + area.top() * toStride + area.left() * qsizetype(sizeof(QRgb));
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
    changed_(area);
}

void TCanvas::FillRect(const TRect& rect) {
    // TRect's right and bottom are outside, so its width and height are plain differences.
    const QRect area =
        QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top) & target_.rect();
    if (area.isEmpty()) {
        return;
    }
    const QRgb pixel = ToQColor(Brush.Color).rgb();
    for (int y = area.top(); y < area.top() + area.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(target_.scanLine(y)) + area.left();
        std::fill(row, row + area.width(), pixel);
    }
    changed_(area);
}
