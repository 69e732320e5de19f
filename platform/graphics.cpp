// SPDX-License-Identifier: MIT
// Bitmap decoding and the canvas's raster operations on 32-bit pixels.
#include "platform/graphics.h"

#include "platform/builtin_reader.h"
#include "platform/exception.h"
#include "platform/graphic_bytes.h"
#include "platform/resources.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Far beyond any picture of the game; keeps a hostile header from asking for gigabytes.
constexpr int MaxBitmapEdge = 4096;

// Qt's reader quietly returns a partial picture when an uncompressed bitmap's rows are cut
// off; a sprite with missing rows must not pass for a good one.
void CheckUncompressedLength(std::string_view origin, std::string_view bytes) {
    constexpr std::size_t FileHeader = 14;
    constexpr std::size_t InfoHeader = 40;
    if (bytes.size() < FileHeader + InfoHeader || bytes.substr(0, 2) != "BM") {
        return; // left to the reader, which refuses it
    }
    constexpr std::uint32_t Uncompressed = 0;
    if (LittleEndian(bytes, FileHeader + 16, 4) != Uncompressed) {
        return;
    }
    const std::uint64_t pixelsAt = LittleEndian(bytes, 10, 4);
    const auto width = static_cast<std::int32_t>(LittleEndian(bytes, FileHeader + 4, 4));
    const auto height = static_cast<std::int32_t>(LittleEndian(bytes, FileHeader + 8, 4));
    const std::uint64_t bitsPerPixel = LittleEndian(bytes, FileHeader + 14, 2);
    if (width <= 0 || width > MaxBitmapEdge || height == 0 || std::abs(height) > MaxBitmapEdge) {
        return;
    }
    const std::uint64_t stride = RowStride(static_cast<std::uint64_t>(width), bitsPerPixel);
    if (bytes.size() < pixelsAt + stride * static_cast<std::uint64_t>(std::abs(height))) {
        InvalidGraphic(origin, "рисунок обрезан");
    }
}

} // namespace

void TBitmap::LoadFromResourceName(std::string_view name) {
    const QByteArray bytes = LoadResource("bitmaps", name);
    LoadFromBytes(ResourceFileName("bitmaps", name), std::string_view(bytes.data(), bytes.size()));
}

void TBitmap::LoadFromBytes(std::string_view origin, std::string_view bytes) {
    CheckUncompressedLength(origin, bytes);
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "BMP");
    UseBuiltInDecoder(reader);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid()) {
        InvalidGraphic(origin, "не точечный рисунок");
    }
    if (size.width() > MaxBitmapEdge || size.height() > MaxBitmapEdge) {
        InvalidGraphic(origin, "слишком большой рисунок");
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        InvalidGraphic(origin, "рисунок повреждён (" + reader.errorString().toStdString() + ")");
    }
    pixels_ = image.convertToFormat(QImage::Format_RGB32);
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
