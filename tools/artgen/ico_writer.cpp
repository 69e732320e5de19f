// SPDX-License-Identifier: MIT
// Encodes a single 16-colour picture with its transparency mask as a Windows .ico file.
#include "ico_writer.h"

#include "dib.h"

#include <stdexcept>

namespace artgen {

QByteArray encodeIco(const QImage& colours, const QImage& mask) {
    if (colours.size() != mask.size() || colours.width() > 255 || colours.height() > 255) {
        throw std::invalid_argument("icon picture and mask do not fit one icon entry");
    }
    constexpr int colourBits = 4;
    constexpr std::uint32_t directorySize = 6 + 16;
    const QByteArray colourRows = packRowsBottomUp(colours, colourBits);
    const QByteArray maskRows = packRowsBottomUp(mask, 1);
    const auto pixelBytes = std::uint32_t(colourRows.size() + maskRows.size());

    QByteArray image;
    // The stored height counts the colour rows and the mask rows together.
    appendInfoHeader(image, colours, colourBits, 2 * colours.height(), pixelBytes);
    appendColourTable(image, colours, colourBits);
    image.append(colourRows);
    image.append(maskRows);

    QByteArray file;
    appendLe16(file, 0); // reserved
    appendLe16(file, 1); // resource type: icon
    appendLe16(file, 1); // one image
    file.append(char(colours.width()));
    file.append(char(colours.height()));
    file.append(char(colourTableEntries(colourBits)));
    file.append('\0');   // reserved
    appendLe16(file, 1); // planes
    appendLe16(file, colourBits);
    appendLe32(file, std::uint32_t(image.size()));
    appendLe32(file, directorySize);
    file.append(image);
    return file;
}

} // namespace artgen
