// SPDX-License-Identifier: MIT
// Helpers shared by the view tests.
#include "tests/view/view_fixtures.h"

#include "platform/graphics.h"
#include "puzzle/board.h"
#include "tests/support/board_picture.h"
#include "tests/support/main_picture_size.h"
#include "tests/support/modal_answers.h"
#include "view/board_view.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QStringList>
#include <QTest>

// Puts a known board into the program's shared state, draws it, and works out by index and fixed
// pixel sizes what a test should then find. The two board helpers reset the board, set GameActive,
// draw, and run the event loop so that pending paints are delivered before they return. A
// PaintRecorder made after that gathers only later paints, and PaintsToCome waits on it. Turned,
// ArrowBox and LineRect supply the expected cells and rectangles, and AddRowForEveryArrow feeds
// the boxes to data-driven tests.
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

void StartScrambledGame(std::int32_t n) {
    ResetBoard(n);
    // Row 0 and column 0 share the corner cell, so the second turn moves a cell the first has just
    // filled; swapping the two gives another board.
    RotateRowLeft(0);
    RotateColumnUp(0);
    GameActive = 1;
    DrawBoard();
    QCoreApplication::processEvents();
}

Cells Turned(const Cells& from, int n, ArrowKind kind, int line) {
    // Cells outside the turned line keep their copied value. Reading from the untouched original
    // keeps the wrapped cell from being overwritten before it is used.
    Cells to = from;
    for (int i = 0; i < n; ++i) {
        const int after = (i + 1) % n;
        // Adding n first keeps the left side of % from going negative: with n = 4 and i = 0 this
        // is 3, where -1 % 4 would be -1.
        const int before = (i + n - 1) % n;
        switch (kind) {
        case ArrowKind::RowLeft:
            // Cells are indexed column first, then row, so a row turn varies the first index and a
            // column turn the second.
            to[i][line] = from[after][line];
            break;
        case ArrowKind::RowRight:
            to[i][line] = from[before][line];
            break;
        case ArrowKind::ColumnUp:
            to[line][i] = from[line][after];
            break;
        case ArrowKind::ColumnDown:
            to[line][i] = from[line][before];
            break;
        }
    }
    return to;
}

PaintRecorder::PaintRecorder() {
    // Recording starts here and lasts as long as the object, so create it just before the action
    // whose paints are wanted.
    BoardWidget()->installEventFilter(this);
}

PaintRecorder::~PaintRecorder() {
    BoardWidget()->removeEventFilter(this);
}

bool PaintRecorder::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // Regions are united, so overlapping paints count once in the area while Paints counts
        // each event.
        Painted += static_cast<QPaintEvent*>(event)->region();
        ++Paints;
    }
    // False passes the event on, so the widget still paints itself; true would swallow it.
    return false;
}

QRegion PaintsToCome(const PaintRecorder& recorder) {
    // A paint comes on the event loop's next turns; this long only on a machine that is
    // very busy.
    constexpr int PaintMilliseconds = 2000;
    // The wait ends at once if the recorder already holds a paint, so a reused recorder has to be
    // cleared first.
    if (QTest::qWaitFor([&recorder] { return !recorder.Painted.isEmpty(); }, PaintMilliseconds)) {
        QCoreApplication::processEvents();
    }
    return recorder.Painted;
}

QString BoxesShown() {
    QStringList texts;
    for (const ShownBox& box : TakeShownBoxes()) {
        texts << box.Title + ": " + box.Text;
    }
    return texts.join("; ");
}

// Both pictures are expected to have the same size, since the loops follow the first one.
// Differences at (2, 3) and (5, 4) give a rectangle at (2, 3), 4 wide and 2 high.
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
    const int origin = (MainPictureSize() - 40 * n) / 2;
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

QRect LineRect(int n, ArrowKind kind, int line) {
    const int origin = (MainPictureSize() - 40 * n) / 2;
    const bool row = kind == ArrowKind::RowLeft || kind == ArrowKind::RowRight;
    // These rectangles take a width and height, not two corners as in ArrowBox. For a 420-pixel
    // picture, n = 3 and row 1, the result starts at (150, 190) and is 120 x 40.
    return row ? QRect(origin, origin + 40 * line, 40 * n, 40)
               : QRect(origin + 40 * line, origin, 40, 40 * n);
}

void AddRowForEveryArrow() {
    // QTest accepts columns only while a test's data function runs, so call this from one. The
    // values streamed below must follow the column order.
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
                // Size, direction and line together make each tag unique, such as "3x3 left 0"; a
                // board of size n adds 4n rows.
                QTest::addRow("%dx%d %s %d", n, n, name, line)
                    << n << kind << line << ArrowBox(n, kind, line);
            }
        }
    }
}
