// SPDX-License-Identifier: MIT
// The device-independent bitmap pieces that both .bmp and .ico files are made of.
#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace artgen {

void AppendLe16(QByteArray& out, std::uint16_t value);
void AppendLe32(QByteArray& out, std::uint32_t value);

// Indexed pictures come as Format_Indexed8 whose colour table has exactly 2^bitsPerPixel
// entries; 24-bit pictures may come in any format without alpha.
QByteArray PackRowsBottomUp(const QImage& image, int bitsPerPixel);

// A 40-byte BITMAPINFOHEADER, uncompressed, with biClrUsed set to the colour table written
// after it. Icons store their mask under the colour rows, hence the separate stored height.
void AppendInfoHeader(QByteArray& out, const QImage& image, int bitsPerPixel, int storedHeight,
                      std::uint32_t pixelBytes);
void AppendColourTable(QByteArray& out, const QImage& image, int bitsPerPixel);

int ColourTableEntries(int bitsPerPixel);

} // namespace artgen
