// The fast pack lookup against reading the whole text into a map, and the deciphering of what it finds.
// Input: one byte n, then n % 32 bytes of the puzzle id, then the pack text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/PuzzleDataDecryptor.h"
#include "game/content/PuzzleTextLookup.h"

namespace {

using Json::StringMapLookup;

StringMapLookup::Result Reference(std::string_view text, const std::string& name) {
    StringMapLookup::Result r;
    try {
        const auto map = nlohmann::json::parse(text).get<std::map<std::string, std::string>>();
        const auto it = map.find(name);
        r.status = it == map.end() ? StringMapLookup::Status::Missing : StringMapLookup::Status::Found;
        if (it != map.end()) r.value = it->second;
    } catch (const nlohmann::json::exception&) {
        r.status = StringMapLookup::Status::Malformed;
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t nameLength = std::min<std::size_t>(data[0] % 32, size - 1);
    const std::string name(reinterpret_cast<const char*>(data + 1), nameLength);
    const std::string_view text(reinterpret_cast<const char*>(data + 1 + nameLength), size - 1 - nameLength);

    const StringMapLookup::Result fast = Crossword::PuzzleTextLookup::FindStoredText(text, name);
    const StringMapLookup::Result slow = Reference(text, name);
    if (fast.status != slow.status || fast.value != slow.value) std::abort();

    const Crossword::PuzzleDataDecryptor decryptor;
    if (fast.status == StringMapLookup::Status::Found) static_cast<void>(decryptor.DecryptBase64(fast.value));
    static_cast<void>(decryptor.DecryptBase64(text));
    return 0;
}
