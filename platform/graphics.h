// SPDX-License-Identifier: MIT
// Bitmaps and the canvas the board is drawn on, with the two raster operations it uses.
#pragma once

#include "platform/colors.h"
#include "platform/rect.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <string_view>

// TRect's right and bottom are outside, so its width and height are plain differences.
inline QRect ToQRect(const TRect& rect) {
    return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

enum TCopyMode : std::uint32_t {
    SRCCOPY = 0x00CC0020,  // destination = source
    SRCPAINT = 0x00EE0086, // destination = destination OR source
};

class TBitmap {
public:
    // Looks the bitmap resource up by name, case-insensitively. Raises EResNotFound if the
    // program has none of that name, EInvalidGraphic if its bytes are not a bitmap.
    void LoadFromResourceName(std::string_view name);
    // The same decoding for the bytes of a whole .bmp file from elsewhere: uncompressed pictures
    // of 1, 4, 8, 24 and 32 bits a pixel, at most 4096 pixels a side; anything else raises
    // EInvalidGraphic naming `origin`.
    void LoadFromBytes(std::string_view origin, std::string_view bytes);

    int Width() const { return pixels_.width(); }
    int Height() const { return pixels_.height(); }
    bool Empty() const { return pixels_.isNull(); }

    // The bitmap ready to draw, the only copy kept: in the canvas's 32-bit pixels (RGB32), or for
    // a two-colour bitmap one bit a pixel (QImage::Format_Mono) with its two colours.
    const QImage& Pixels() const { return pixels_; }

private:
    QImage pixels_;
};

class TBrush {
public:
    TColor Color = clWhite;
};

// Hears of every rectangle a canvas touched: the picture on screen, which repaints it.
class TCanvasChanges {
public:
    virtual void Changed(const QRect& rect) = 0;

protected:
    ~TCanvasChanges() = default;
};

// Hand-written loops rather than QPainter's composition modes (RasterOp_SourceOrDestination for
// SRCPAINT): a QPainter begun for each drawing made a turn three times slower (bench/README.md).
class TCanvas {
public:
    // Draws into `target` (RGB32); `changes`, if any, hears of every rectangle touched.
    explicit TCanvas(QImage& target, TCanvasChanges* changes = nullptr);

    TCopyMode CopyMode = SRCCOPY;
    TBrush Brush;

    // The whole bitmap at its own size, top-left corner at (X, Y), combined by CopyMode.
    void Draw(int X, int Y, const TBitmap& bitmap);
    void FillRect(const TRect& rect);
    // The one-pixel border along the inside of `rect`, in the brush's colour.
    void FrameRect(const TRect& rect);

private:
    void Report(const QRect& touched) const;

    QImage& target_;
    TCanvasChanges* changes_;
};
