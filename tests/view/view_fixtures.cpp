// SPDX-License-Identifier: MIT
// Helpers shared by the view tests.
#include "tests/view/view_fixtures.h"

#include "platform/graphics.h"
#include "puzzle/board.h"
#include "view/board_view.h"

#include <QCoreApplication>
#include <QTest>

QImage SpritePixels(const char* name) {
    TBitmap bitmap;
    bitmap.LoadFromResourceName(name);
    return bitmap.Pixels();
}

void ShowOrderedBoard(std::int32_t n, bool gameActive) {
    ResetBoard(n);
    GameActive = gameActive ? 1 : 0;
    DrawBoard();
    QCoreApplication::processEvents();
}

QRect DifferingPixels(const QImage& before, const QImage& after) {
    QRect bounds;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Tiles of 40 x 40; a row arrow's box is 42 x 25, a column arrow's 25 x 42, each 10 pixels
// from the board and 8 pixels into its line.
QRect ArrowBox(std::int32_t n, ArrowKind kind, std::int32_t line) {
    const int origin = (420 - 40 * n) / 2;
    const int far = origin + 40 * n;
    const int across = origin + 40 * line + 8;
    switch (kind) {
    case ArrowKind::RowLeft:
        return QRect(QPoint(origin - 51, across), QPoint(origin - 10, across + 24));
    case ArrowKind::RowRight:
        return QRect(QPoint(far + 10, across), QPoint(far + 51, across + 24));
    case ArrowKind::ColumnUp:
        return QRect(QPoint(across, origin - 51), QPoint(across + 24, origin - 10));
    case ArrowKind::ColumnDown:
        return QRect(QPoint(across, far + 10), QPoint(across + 24, far + 51));
    }
    return {};
}

void AddRowForEveryArrow() {
    QTest::addColumn<int>("n");
    QTest::addColumn<ArrowKind>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<QRect>("box");
    const std::pair<ArrowKind, const char*> kinds[] = {{ArrowKind::RowLeft, "left"},
                                                       {ArrowKind::RowRight, "right"},
                                                       {ArrowKind::ColumnUp, "up"},
                                                       {ArrowKind::ColumnDown, "down"}};
    for (int n = 3; n <= MaxBoardSize; ++n) {
        for (int line = 0; line < n; ++line) {
            for (const auto& [kind, name] : kinds) {
                QTest::addRow("%dx%d %s %d", n, n, name, line)
                    << n << kind << line << ArrowBox(n, kind, line);
            }
        }
    }
}
