// Any text either fails to decode or decodes to flags whose encoding decodes to the same flags.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/content/CellFlagsCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Crossword::CellFlagsCodec;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto flags = CellFlagsCodec::Decode(text);
    if (flags) {
        if (flags->empty() || flags->size() % 64 != 0) std::abort();
        if (CellFlagsCodec::Decode(CellFlagsCodec::Encode(*flags)) != flags) std::abort();
    }
    // The bytes as flags: encoding never fails and always decodes back.
    std::vector<bool> bits;
    for (std::size_t i = 0; i < size; ++i)
        for (int b = 0; b < 8; ++b) bits.push_back(((data[i] >> b) & 1) != 0);
    if (!bits.empty()) {
        const auto back = CellFlagsCodec::Decode(CellFlagsCodec::Encode(bits));
        if (!back || !std::equal(bits.begin(), bits.end(), back->begin())) std::abort();
    }
    static_cast<void>(CellFlagsCodec::Reverse(text));
    return 0;
}
