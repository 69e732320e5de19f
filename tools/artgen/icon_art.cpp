// SPDX-License-Identifier: MIT
// The program icon: office towers on a transparent background.
#include "icon_art.h"

#include <QPainter>

#include <cmath>

namespace artgen {

namespace {

// The drawing is laid out on a 32-unit grid so that the 32-pixel icon has crisp edges.
constexpr int GridSize = 32;

// Where the grid's units fall on the picture. Scaled by the painter, a unit is a unit; laid on
// a smaller picture's own pixels, each unit goes to the nearest pixel, the first and the last
// to the picture's edges, so that outlines shared by two towers stay shared.
struct Grid {
    int Pixels = GridSize;
    // The windows' height, with one pixel of wall between two rows of them.
    int WindowHeight = 2;

    int At(int unit) const {
        return int(std::lround(double(unit) * (Pixels - 1) / (GridSize - 1)));
    }
    QRect Rect(int x, int y, int width, int height) const {
        return QRect(QPoint(At(x), At(y)), QPoint(At(x + width - 1), At(y + height - 1)));
    }
};

struct Tower {
    QRect Body;
    QColor Wall;
    QColor LitEdge;
};

void DrawWindows(QPainter& painter, const QRect& body, int windowHeight) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255));
    for (int y = body.top() + 2; y + windowHeight <= body.bottom(); y += windowHeight + 1) {
        for (int x = body.left() + 2; x + 1 <= body.right() - 1; x += 2) {
            painter.drawRect(QRect(x, y, 1, windowHeight));
        }
    }
}

void DrawTower(QPainter& painter, const Tower& tower, int windowHeight) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(tower.Body);
    const QRect wall = tower.Body.adjusted(1, 1, -1, 0);
    painter.setBrush(tower.Wall);
    painter.drawRect(wall);
    painter.setBrush(tower.LitEdge);
    painter.drawRect(QRect(wall.left(), wall.top(), 1, wall.height()));
    DrawWindows(painter, tower.Body, windowHeight);
}

void DrawTowers(QPainter& painter, const Grid& grid) {
    const QColor grey(128, 128, 128);
    const QColor navy(0, 0, 128);
    const QColor silver(192, 192, 192);
    // Back to front: the tall grey tower stands behind its two navy neighbours.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(grid.Rect(16, 0, 1, 3)); // mast
    DrawTower(painter, {grid.Rect(11, 3, 11, 29), grey, silver}, grid.WindowHeight);
    DrawTower(painter, {grid.Rect(2, 10, 10, 22), navy, grey}, grid.WindowHeight);
    DrawTower(painter, {grid.Rect(21, 14, 9, 18), navy, grey}, grid.WindowHeight);
}

} // namespace

QImage RenderIcon(int size) {
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / GridSize, double(size) / GridSize);
    DrawTowers(painter, Grid());
    painter.end();
    return picture;
}

QImage RenderSmallIcon(int size) {
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Windows two pixels tall leave too little wall between their rows below 24 pixels.
    DrawTowers(painter, Grid{size, size >= 24 ? 2 : 1});
    painter.end();
    return picture;
}

} // namespace artgen
