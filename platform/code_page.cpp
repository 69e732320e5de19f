// SPDX-License-Identifier: MIT
// Decoding code page 1251 with QStringDecoder: Qt's ICU codec knows windows-1251.
#include "platform/code_page.h"

#include <QStringDecoder>

namespace {
// Windows leaves 0x98 undefined; ICU passes it on as this control character.
constexpr char16_t UndefinedByte = 0x98;
} // namespace

TCp1251Text DecodeCp1251(std::string_view bytes) {
    QStringDecoder decoder("windows-1251");
    const QString text = decoder.decode(QByteArrayView(bytes.data(), bytes.size()));
    TCp1251Text decoded{text.toStdString()};
    if (const qsizetype at = text.indexOf(QChar(UndefinedByte)); at >= 0) {
        decoded.undefinedByteLine = static_cast<int>(QStringView(text).first(at).count(u'\n')) + 1;
    }
    return decoded;
}
