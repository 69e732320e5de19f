// SPDX-License-Identifier: MIT
// Input through the window system and the board in reading order.
#include "tests/app/app_fixtures.h"

#include "puzzle/board.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Keys and clicks go to the native window of the widget's top-level window, which therefore has to
// exist already. BoardCells and OrderedCells build lists in the same reading order, so comparing
// them tells whether the board is solved.
void PressKey(QWidget* window, int key) {
    QTest::keyClick(window->window()->windowHandle(), static_cast<Qt::Key>(key));
}

void ClickAt(QWidget* widget, QPoint at) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

bool IsCentredOnScreen(const QWidget* window) {
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint off = window->frameGeometry().center() - centre;
    // Both borders together are the tolerance: sides of 4 and 4 allow 8 pixels across, while a
    // frame not yet known allows none.
    const QSize frame = window->frameGeometry().size() - window->size();
    return qAbs(off.x()) <= frame.width() && qAbs(off.y()) <= frame.height();
}

int RunLoopAfter(const std::function<void()>& action) {
    QEventLoop loop;
    // Queued rather than called, since an exit requested before exec() would be lost. Both timers
    // die with the loop.
    QTimer::singleShot(0, &loop, action);
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(-1); });
    return loop.exec();
}

QList<int> BoardCells() {
    QList<int> cells;
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            cells << Board[column][row];
        }
    }
    return cells;
}

QList<int> OrderedCells(int size) {
    QList<int> cells;
    for (int value = 1; value <= size * size; ++value) {
        cells << value;
    }
    return cells;
}
