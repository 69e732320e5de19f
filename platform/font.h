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

// The face of what the forms do not set: menus, message boxes and the title bars the program
// draws. The desktop's default sans face would change their look and widths with whatever fonts
// the machine has, and a face not yet loaded costs the first menu its time to open.
QFont InterfaceFont(const QFont& desktopDefault);
