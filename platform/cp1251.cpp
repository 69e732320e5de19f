// SPDX-License-Identifier: MIT
// Decoding of the Windows Cyrillic code page, in which the form resources are stored.

#include "platform/form_text.h"

#include <array>
#include <string>

namespace {

// UTF-8 of the bytes 0x80..0xFF; the code page leaves 0x98 without a character.
constexpr std::array<const char*, 128> UpperHalf = {
    "\u0402", "\u0403", "\u201A", "\u0453", "\u201E", "\u2026", "\u2020", "\u2021", // 0x80
    "\u20AC", "\u2030", "\u0409", "\u2039", "\u040A", "\u040C", "\u040B", "\u040F", // 0x88
    "\u0452", "\u2018", "\u2019", "\u201C", "\u201D", "\u2022", "\u2013", "\u2014", // 0x90
    nullptr,  "\u2122", "\u0459", "\u203A", "\u045A", "\u045C", "\u045B", "\u045F", // 0x98
    "\u00A0", "\u040E", "\u045E", "\u0408", "\u00A4", "\u0490", "\u00A6", "\u00A7", // 0xA0
    "\u0401", "\u00A9", "\u0404", "\u00AB", "\u00AC", "\u00AD", "\u00AE", "\u0407", // 0xA8
    "\u00B0", "\u00B1", "\u0406", "\u0456", "\u0491", "\u00B5", "\u00B6", "\u00B7", // 0xB0
    "\u0451", "\u2116", "\u0454", "\u00BB", "\u0458", "\u0405", "\u0455", "\u0457", // 0xB8
    "\u0410", "\u0411", "\u0412", "\u0413", "\u0414", "\u0415", "\u0416", "\u0417", // 0xC0
    "\u0418", "\u0419", "\u041A", "\u041B", "\u041C", "\u041D", "\u041E", "\u041F", // 0xC8
    "\u0420", "\u0421", "\u0422", "\u0423", "\u0424", "\u0425", "\u0426", "\u0427", // 0xD0
    "\u0428", "\u0429", "\u042A", "\u042B", "\u042C", "\u042D", "\u042E", "\u042F", // 0xD8
    "\u0430", "\u0431", "\u0432", "\u0433", "\u0434", "\u0435", "\u0436", "\u0437", // 0xE0
    "\u0438", "\u0439", "\u043A", "\u043B", "\u043C", "\u043D", "\u043E", "\u043F", // 0xE8
    "\u0440", "\u0441", "\u0442", "\u0443", "\u0444", "\u0445", "\u0446", "\u0447", // 0xF0
    "\u0448", "\u0449", "\u044A", "\u044B", "\u044C", "\u044D", "\u044E", "\u044F", // 0xF8
};

} // namespace

std::string DecodeCp1251(std::string_view resourceName, std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    int line = 1;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
            if (c == '\n') {
                ++line;
            }
            continue;
        }
        const char* utf8 = UpperHalf[byte - 0x80];
        if (utf8 == nullptr) {
            throw FormReadError(resourceName, line, "недопустимый символ 0x98");
        }
        text += utf8;
    }
    return text;
}
