// SPDX-License-Identifier: MIT
// libFuzzer entry feeding arbitrary bytes to the form-resource reader.

#include "platform/exception.h"
#include "platform/form_text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        ParseFormText("fuzz.dfm", bytes);
    } catch (const EReadError&) {
        // A rejected resource is a correct answer; anything else escaping is a finding.
    }
    return 0;
}
