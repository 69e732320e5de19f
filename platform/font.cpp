// SPDX-License-Identifier: MIT
// Font settings read from form resources, mapped onto fonts that Debian ships.
#include "platform/font.h"

#include "platform/colors.h"
#include "platform/form_values.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>

// The forms' one face, named in their files.
constexpr const char* DesignedFace = "MS Sans Serif";

bool SetFontProperty(QWidget& widget, const TFormProperty& property) {
    const std::string& key = property.name;
    QFont font = widget.font();
    if (key == "Font.Name") {
        if (AsString(property) != DesignedFace) {
            WrongValue(property, DesignedFace);
        }
    } else if (key == "Font.Height") {
        // Negative: pixels of the character itself, without leading.
        font.setPixelSize(std::max(1, std::abs(AsInt(property))));
    } else if (key == "Font.Color") {
        const QColor color = AsColor(property);
        SetPaletteColor(widget, QPalette::WindowText, color);
        SetPaletteColor(widget, QPalette::ButtonText, color);
        return true;
    } else if (key == "Font.Style") {
        font.setBold(SetHas(property, {"fsBold", "fsUnderline"}, "fsBold"));
        font.setUnderline(SetHas(property, {"fsBold", "fsUnderline"}, "fsUnderline"));
    } else if (key == "Font.Charset") {
        // Every text is decoded to Unicode when read, so the character set changes nothing.
        AsEnum(property, {"DEFAULT_CHARSET", "RUSSIAN_CHARSET", "ANSI_CHARSET"});
    } else {
        return false;
    }
    // The layouts were measured with a classic bitmap UI face. Its bold is close to DejaVu Sans
    // Bold (the hint labels come out within two pixels of their designed widths), while its
    // regular weight is narrow enough that only DejaVu Sans Condensed keeps the About window's
    // longest lines inside the window. The face goes with the weight, whichever of the two a
    // control sets and whichever it takes from its container.
    font.setFamily(font.bold() ? QStringLiteral("DejaVu Sans")
                               : QStringLiteral("DejaVu Sans Condensed"));
    font.setStyleStrategy(QFont::PreferDefault);
    widget.setFont(font);
    return true;
}

QFont InterfaceFont(const QFont& desktopDefault) {
    QFont font = desktopDefault;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    return font;
}
