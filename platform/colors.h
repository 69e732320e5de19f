// SPDX-License-Identifier: MIT
// Colours as the canvas's brush takes them, and as Qt draws them.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

class QWidget;

// 0x00BBGGRR.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

QColor ToQColor(TColor color);
// One colour of the widget's palette, which the widgets inside it take too unless they set it.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);
