// SPDX-License-Identifier: MIT
// Colours as form resources write them, the desktop's named ones included, and as Qt draws them.
#pragma once

#include <QColor>

#include <cstdint>

class QWidget;

// 0x00BBGGRR, or one of the desktop's named colours, which follow the widget style.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;

QColor ToQColor(TColor color);
// What the widget's background is filled with, where it is filled.
void SetBackgroundColor(QWidget& widget, TColor color);
