// SPDX-License-Identifier: MIT
// Reading the fields of bitmap files, and refusing bytes that are not the picture they claim.
#pragma once

#include "platform/exception.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The unsigned little-endian field of `size` bytes at `at`; the caller has checked the length.
inline std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Bytes of one pixel row: rows of bitmaps are padded to whole 32-bit words.
inline std::uint64_t RowStride(std::uint64_t width, std::uint64_t bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

[[noreturn]] inline void InvalidGraphic(std::string_view origin, const std::string& what) {
    throw EInvalidGraphic(std::string(origin) + ": " + what);
}
