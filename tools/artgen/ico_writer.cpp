// SPDX-License-Identifier: MIT
// Encodes a single 16-colour picture with its transparency mask as a Windows .ico file.
#include "ico_writer.h"

#include "dib.h"

#include <stdexcept>

namespace artgen {

QByteArray EncodeIco(const QImage& colours, const QImage& mask) {
    if (colours.size() != mask.size() || colours.width() > 255 || colours.height() > 255) {
        throw std::invalid_argument("icon picture and mask do not fit one icon entry");
    }
    constexpr int ColourBits = 4;
    constexpr std::uint32_t DirectorySize = 6 + 16;
    const QByteArray colourRows = PackRowsBottomUp(colours, ColourBits);
    const QByteArray maskRows = PackRowsBottomUp(mask, 1);
    const auto pixelBytes = std::uint32_t(colourRows.size() + maskRows.size());

    QByteArray image;
    // The stored height counts the colour rows and the mask rows together.
    AppendInfoHeader(image, colours, ColourBits, 2 * colours.height(), pixelBytes);
    AppendColourTable(image, colours, ColourBits);
    image.append(colourRows);
    image.append(maskRows);

    QByteArray file;
    AppendLe16(file, 0); // reserved
    AppendLe16(file, 1); // resource type: icon
    AppendLe16(file, 1); // one image
    file.append(char(colours.width()));
    file.append(char(colours.height()));
    file.append(char(ColourTableEntries(ColourBits)));
    file.append('\0');   // reserved
    AppendLe16(file, 1); // planes
    AppendLe16(file, ColourBits);
    AppendLe32(file, std::uint32_t(image.size()));
    AppendLe32(file, DirectorySize);
    file.append(image);
    return file;
}

} // namespace artgen
