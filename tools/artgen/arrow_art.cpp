// SPDX-License-Identifier: MIT
// The arrow sprite in its four orientations.
#include "arrow_art.h"

#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

namespace artgen {

namespace {

QPolygonF LeftArrowOutline() {
    // A one-pixel white margin all round keeps the sprite's border the colour of the board's
    // clear area.
    return QPolygonF({{1.5, 12.0},
                      {19.5, 1.5},
                      {19.5, 7.5},
                      {39.5, 7.5},
                      {39.5, 16.5},
                      {19.5, 16.5},
                      {19.5, 22.5}});
}

QImage DrawLeftArrow() {
    QImage picture(41, 24, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient body(0, 2, 0, 22);
    body.setColorAt(0.0, QColor(176, 208, 255));
    body.setColorAt(0.42, QColor(150, 184, 240));
    body.setColorAt(0.50, QColor(150, 150, 20));
    body.setColorAt(1.0, QColor(90, 90, 0));
    painter.setBrush(body);
    painter.setPen(QPen(QColor(24, 24, 40), 1.0));
    painter.drawPolygon(LeftArrowOutline());
    painter.end();
    return Quantize(picture, LevelPalette());
}

// Qt 6.9 renamed mirroring to flipping and deprecated the old name.
QImage Flipped(const QImage& picture, Qt::Orientations across) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    return picture.flipped(across);
#else
    return picture.mirrored(across.testFlag(Qt::Horizontal), across.testFlag(Qt::Vertical));
#endif
}

} // namespace

ArrowSet MakeArrows() {
    ArrowSet arrows;
    arrows.Left = DrawLeftArrow();
    arrows.Right = Flipped(arrows.Left, Qt::Horizontal);
    arrows.Up = arrows.Left.transformed(QTransform().rotate(90));
    arrows.Down = Flipped(arrows.Up, Qt::Vertical);
    return arrows;
}

} // namespace artgen
