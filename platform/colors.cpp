// SPDX-License-Identifier: MIT
// The brush's colours taken apart into Qt's, and a widget's colours set in its palette.
#include "platform/colors.h"

#include <QWidget>

QColor ToQColor(TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    // Most controls name the colour their window gives them already; a palette of their own would
    // be one more copy of every role for each, kept for the whole game.
    if (widget.palette().color(role) == color) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}
