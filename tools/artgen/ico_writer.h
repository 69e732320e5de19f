// SPDX-License-Identifier: MIT
// Encodes a single 16-colour picture with its transparency mask as a Windows .ico file.
#pragma once

#include <QByteArray>
#include <QImage>

namespace artgen {

// colours: Format_Indexed8 with a 16-entry table. mask: Format_Indexed8 of the same size with
// a 2-entry table, index 1 where the icon is transparent.
QByteArray EncodeIco(const QImage& colours, const QImage& mask);

} // namespace artgen
