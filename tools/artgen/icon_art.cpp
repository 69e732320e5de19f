// SPDX-License-Identifier: MIT
// The program icon: office towers on a transparent background.
#include "icon_art.h"

#include "palette.h"

#include <QPainter>

namespace artgen {

namespace {

// The drawing is laid out on a 32-unit grid so that the 32-pixel icon has crisp edges.
constexpr int gridSize = 32;

struct Tower {
    QRect body;
    QColor wall;
    QColor litEdge;
};

void drawWindows(QPainter& painter, const QRect& body) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255));
    for (int y = body.top() + 2; y + 2 <= body.bottom(); y += 3) {
        for (int x = body.left() + 2; x + 1 <= body.right() - 1; x += 2) {
            painter.drawRect(QRect(x, y, 1, 2));
        }
    }
}

void drawTower(QPainter& painter, const Tower& tower) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(tower.body);
    const QRect wall = tower.body.adjusted(1, 1, -1, 0);
    painter.setBrush(tower.wall);
    painter.drawRect(wall);
    painter.setBrush(tower.litEdge);
    painter.drawRect(QRect(wall.left(), wall.top(), 1, wall.height()));
    drawWindows(painter, tower.body);
}

void drawTowers(QPainter& painter) {
    const QColor grey(128, 128, 128);
    const QColor navy(0, 0, 128);
    const QColor silver(192, 192, 192);
    // Back to front: the tall grey tower stands behind its two navy neighbours.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRect(16, 0, 1, 3)); // mast
    drawTower(painter, {QRect(11, 3, 11, 29), grey, silver});
    drawTower(painter, {QRect(2, 10, 10, 22), navy, grey});
    drawTower(painter, {QRect(21, 14, 9, 18), navy, grey});
}

QImage drawAt(int size, bool antialiased) {
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.scale(double(size) / gridSize, double(size) / gridSize);
    drawTowers(painter);
    painter.end();
    return picture;
}

} // namespace

QImage renderIcon(int size) {
    return drawAt(size, true);
}

SixteenColourIcon makeMainIcon() {
    const QImage picture = drawAt(gridSize, false);
    SixteenColourIcon icon;
    icon.mask = QImage(picture.size(), QImage::Format_Indexed8);
    icon.mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    QImage opaque = picture;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool transparent = qAlpha(picture.pixel(x, y)) < 128;
            icon.mask.scanLine(y)[x] = transparent ? 1 : 0;
            // Transparent pixels must be black in the colour picture to show the desktop through.
            if (transparent) {
                opaque.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    icon.colours = quantize(opaque, windowsSixteenPalette());
    return icon;
}

} // namespace artgen
