// SPDX-License-Identifier: MIT
// The Windows Cyrillic code page, in which the form resources are stored, read by Qt's decoder.
#pragma once

#include <string>
#include <string_view>

struct TCp1251Text {
    std::string utf8;
    // The line (from 1) of the first byte the code page leaves without a character, 0x98;
    // 0 when there is none.
    int undefinedByteLine = 0;
};

TCp1251Text DecodeCp1251(std::string_view bytes);
