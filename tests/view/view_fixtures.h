// SPDX-License-Identifier: MIT
// What the view tests share: the shipped sprites as pixels, a board put on screen, the turns
// worked out by hand, what reaches the screen, and the arrows' hit boxes and lines written out
// for the main window.
#pragma once

#include "tests/support/board_cells.h"
#include "view/board_geometry.h"

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QString>

#include <cstdint>

Q_DECLARE_METATYPE(ArrowKind)

// The bitmap resource of that name, in the picture's pixel format, loaded afresh rather
// than taken from the program's sprite set.
QImage SpritePixels(const char* name);

// An ordered N x N board, drawn in full and shown, with or without a game in progress.
void ShowOrderedBoard(std::int32_t n, bool gameActive);

// A game that no single turn solves: two crossing lines out of place, drawn and shown.
void StartScrambledGame(std::int32_t n);

// The board after one turn of a line, worked out by index: a line turned left or up takes
// each number from its neighbour after it, wrapping round.
Cells Turned(const Cells& from, int n, ArrowKind kind, int line);

// Everything of the main picture that reaches the screen while it records.
class PaintRecorder : public QObject {
public:
    PaintRecorder();
    ~PaintRecorder() override;

    QRegion Painted;
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// What the recorder has seen once the paints asked for have come: waits for the first paint, then
// takes the paints queued with it. Empty if nothing was painted within two seconds.
QRegion PaintsToCome(const PaintRecorder& recorder);

// The boxes that came up since the last look, as a failure message; empty if none.
QString BoxesShown();

// The smallest rectangle holding every pixel in which the two pictures differ; empty if none.
QRect DifferingPixels(const QImage& before, const QImage& after);

// Where a press turns that line on an N x N board, both ends included.
QRect ArrowBox(std::int32_t n, ArrowKind kind, std::int32_t line);

// The cells of one line, in picture coordinates.
QRect LineRect(int n, ArrowKind kind, int line);

// Test data: one row per arrow of every board size, with the columns "n", "kind", "line"
// and "box".
void AddRowForEveryArrow();
