// SPDX-License-Identifier: MIT
// Qt's image reader with its format detection off.
#include "platform/built_in_image.h"

#include <QImageReader>

QImage ReadBuiltInImage(QIODevice& device, const char* format) {
    QImageReader reader(&device, format);
    // Even told the format, the reader asks every image plugin whether it can read the file,
    // which loads them all; with detection off it uses the decoder QtGui has for the format.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
