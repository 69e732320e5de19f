// SPDX-License-Identifier: MIT
// libFuzzer entry feeding arbitrary bytes to TBitmap's loading, and drawing what it accepts.
#include "platform/exception.h"
#include "platform/graphics.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view Origin = "fuzz.bmp";

// Both raster operations, with the bitmap hanging over the canvas's edges.
void DrawAround(const TBitmap& bitmap) {
    QImage target(64, 64, QImage::Format_RGB32);
    target.fill(0);
    TCanvas canvas(target);
    for (TCopyMode mode : {SRCCOPY, SRCPAINT}) {
        canvas.CopyMode = mode;
        canvas.Draw(-bitmap.Width() / 2, 60, bitmap);
        canvas.Draw(3, -bitmap.Height() + 1, bitmap);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBitmap bitmap;
    try {
        bitmap.LoadFromBytes(Origin, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EInvalidGraphic& error) {
        // A rejected bitmap is a correct answer when the message says which one it was.
        if (std::string(error.what()).rfind(std::string(Origin) + ": ", 0) != 0) {
            std::abort();
        }
        return 0;
    }
    // Within the edge the header checks allow, and ready to draw.
    const QImage::Format format = bitmap.Pixels().format();
    if (bitmap.Empty() || (format != QImage::Format_RGB32 && format != QImage::Format_Mono) ||
        bitmap.Width() > 4096 || bitmap.Height() > 4096) {
        std::abort();
    }
    DrawAround(bitmap);
    return 0;
}
