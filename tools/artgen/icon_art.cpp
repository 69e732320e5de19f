// SPDX-License-Identifier: MIT
// The program icon: office towers on a transparent background.
#include "icon_art.h"

#include "palette.h"

#include <QPainter>

namespace artgen {

namespace {

// The drawing is laid out on a 32-unit grid so that the 32-pixel icon has crisp edges.
constexpr int GridSize = 32;

struct Tower {
    QRect Body;
    QColor Wall;
    QColor LitEdge;
};

void DrawWindows(QPainter& painter, const QRect& body) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255));
    for (int y = body.top() + 2; y + 2 <= body.bottom(); y += 3) {
        for (int x = body.left() + 2; x + 1 <= body.right() - 1; x += 2) {
            painter.drawRect(QRect(x, y, 1, 2));
        }
    }
}

void DrawTower(QPainter& painter, const Tower& tower) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(tower.Body);
    const QRect wall = tower.Body.adjusted(1, 1, -1, 0);
    painter.setBrush(tower.Wall);
    painter.drawRect(wall);
    painter.setBrush(tower.LitEdge);
    painter.drawRect(QRect(wall.left(), wall.top(), 1, wall.height()));
    DrawWindows(painter, tower.Body);
}

void DrawTowers(QPainter& painter) {
    const QColor grey(128, 128, 128);
    const QColor navy(0, 0, 128);
    const QColor silver(192, 192, 192);
    // Back to front: the tall grey tower stands behind its two navy neighbours.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRect(16, 0, 1, 3)); // mast
    DrawTower(painter, {QRect(11, 3, 11, 29), grey, silver});
    DrawTower(painter, {QRect(2, 10, 10, 22), navy, grey});
    DrawTower(painter, {QRect(21, 14, 9, 18), navy, grey});
}

QImage DrawAt(int size, bool antialiased) {
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.scale(double(size) / GridSize, double(size) / GridSize);
    DrawTowers(painter);
    painter.end();
    return picture;
}

} // namespace

QImage RenderIcon(int size) {
    return DrawAt(size, true);
}

SixteenColourIcon MakeMainIcon() {
    const QImage picture = DrawAt(GridSize, false);
    SixteenColourIcon icon;
    icon.Mask = QImage(picture.size(), QImage::Format_Indexed8);
    icon.Mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    QImage opaque = picture;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool transparent = qAlpha(picture.pixel(x, y)) < 128;
            icon.Mask.scanLine(y)[x] = transparent ? 1 : 0;
            // Transparent pixels must be black in the colour picture to show the desktop through.
            if (transparent) {
                opaque.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    icon.Colours = Quantize(opaque, WindowsSixteenPalette());
    return icon;
}

} // namespace artgen
