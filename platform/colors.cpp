// SPDX-License-Identifier: MIT
// The named colours looked up in the application's palette, the others taken as they are.
#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

QColor ToQColor(TColor color) {
    switch (color) {
    case clBtnFace:
        return QGuiApplication::palette().color(QPalette::Button);
    case clWindow:
        return QGuiApplication::palette().color(QPalette::Base);
    case clWindowText:
        return QGuiApplication::palette().color(QPalette::WindowText);
    default:
        break;
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void SetBackgroundColor(QWidget& widget, TColor color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget.setPalette(palette);
}
