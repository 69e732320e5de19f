// SPDX-License-Identifier: MIT
// Font settings read from form resources, mapped onto fonts that Debian ships.
#include "platform/font.h"

#include "platform/form_values.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The layouts were measured with a classic bitmap UI face. Its bold is close to DejaVu Sans
// Bold (the hint labels come out within two pixels of their designed widths), while its
// regular weight is narrow enough that only DejaVu Sans Condensed keeps the About window's
// longest lines inside the window.
QString FreeFaceFor(const std::string& name, bool bold) {
    if (name == "MS Sans Serif") {
        return bold ? QStringLiteral("DejaVu Sans") : QStringLiteral("DejaVu Sans Condensed");
    }
    return QString::fromStdString(name);
}

} // namespace

bool TFont::SetProperty(const TFormProperty& property) {
    const std::string& key = property.name;
    if (key == "Font.Name") {
        Name = AsString(property);
    } else if (key == "Font.Height") {
        Height = AsInt(property);
    } else if (key == "Font.Color") {
        Color = AsColor(property);
    } else if (key == "Font.Style") {
        const auto has = [&property](const char* style) {
            return SetHas(property, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, style);
        };
        Bold = has("fsBold");
        Italic = has("fsItalic");
        Underline = has("fsUnderline");
    } else if (key == "Font.Charset") {
        // Every text is decoded to Unicode when read, so the character set changes nothing.
        AsEnum(property, {"DEFAULT_CHARSET", "RUSSIAN_CHARSET", "ANSI_CHARSET"});
    } else {
        return false;
    }
    return true;
}

QFont TFont::ToQFont() const {
    QFont font(FreeFaceFor(Name, Bold));
    font.setPixelSize(std::max(1, std::abs(Height)));
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

QFont InterfaceFont(const QFont& desktopDefault) {
    QFont font = desktopDefault;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    return font;
}
