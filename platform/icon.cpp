// SPDX-License-Identifier: MIT
// Icons: the program's is a PNG file, which QtGui decodes itself; Qt's reader of icon files is a
// plugin, and the start loads none.
#include "platform/icon.h"

#include "platform/built_in_image.h"
#include "platform/graphic_bytes.h"

#include <QBuffer>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

QImage DecodePngIcon(std::string_view origin, const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    const QImage image = ReadBuiltInImage(buffer, "png");
    if (image.isNull()) {
        InvalidGraphic(origin, "значок повреждён");
    }
    return image;
}

void ShowNoIcon(QWidget& window) {
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    window.setWindowIcon(QIcon(blank));
}
