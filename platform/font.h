// SPDX-License-Identifier: MIT
// The font settings of a form resource and the free font that stands in for each face.
#pragma once

#include "platform/colors.h"

#include <QFont>

#include <string>

struct TFormProperty;

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11; // negative: pixels of the character itself, without leading
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor Color = clWindowText;

    // Applies a "Font.*" property; false when the name is not a font setting.
    bool SetProperty(const TFormProperty& property);
    QFont ToQFont() const;
};
