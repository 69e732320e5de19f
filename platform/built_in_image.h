// SPDX-License-Identifier: MIT
// Pictures read by the decoders QtGui holds itself (BMP and PNG among them), so that no image
// plugin is loaded: the start maps none (the lean scenario checks it).
#pragma once

#include <QImage>

class QIODevice;

// The picture in `device`, which holds a file of `format` ("bmp", "png"); null when it is not
// one. `device` is opened for reading when it is not open yet.
QImage ReadBuiltInImage(QIODevice& device, const char* format);
