#pragma once

#include <string>
#include <string_view>

namespace Text {

// Turkish casing whatever the process or ICU default locale: i <-> İ, ı <-> I, and ç ğ ö ş ü as usual.
// Damaged UTF-8 comes back with U+FFFD in place of the bad bytes.
std::string ToUpperTr(std::string_view text);
std::string ToLowerTr(std::string_view text);

}  // namespace Text
