// SPDX-License-Identifier: MIT
// What the view tests share: the shipped sprites as pixels, a board put on screen, and the
// arrows' hit boxes written out for the 420 x 420 window.
#pragma once

#include "view/board_geometry.h"

#include <QImage>
#include <QMetaType>
#include <QRect>

#include <cstdint>

Q_DECLARE_METATYPE(ArrowKind)

// The bitmap resource of that name, in the picture's pixel format, loaded afresh rather
// than taken from the program's sprite set.
QImage SpritePixels(const char* name);

// An ordered N x N board, drawn in full and shown, with or without a game in progress.
void ShowOrderedBoard(std::int32_t n, bool gameActive);

// The smallest rectangle holding every pixel in which the two pictures differ; empty if none.
QRect DifferingPixels(const QImage& before, const QImage& after);

// Where a press turns that line on an N x N board, both ends included.
QRect ArrowBox(std::int32_t n, ArrowKind kind, std::int32_t line);

// Test data: one row per arrow of every board size, with the columns "n", "kind", "line"
// and "box".
void AddRowForEveryArrow();
