// SPDX-License-Identifier: MIT
// The font settings of a form resource and the free font that stands in for each face.
#pragma once

#include <QFont>

class QWidget;
struct TFormProperty;

// Applies a "Font.*" property to the widget's font or text colour, which the controls nested in
// it take too unless they set their own; false when the name is not a font setting.
bool SetFontProperty(QWidget& widget, const TFormProperty& property);

// The face of what the forms do not set: menus, message boxes and the title bars the program
// draws. The desktop's default sans face would change their look and widths with whatever fonts
// the machine has, and a face not yet loaded costs the first menu its time to open.
QFont InterfaceFont(const QFont& desktopDefault);
