#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Generator {

// The 29 upper-case letters of the Turkish alphabet, in alphabet order. Answers are kept as letter
// indexes so that the filler compares small integers; I and İ are different letters.
class TurkishAlphabet {
public:
    static constexpr int LetterCount = 29;

    static std::optional<int> IndexOf(char32_t letter);
    static char32_t Letter(int index);
    static std::string LetterText(int index);

    // The letters of an upper-case answer, or none when any code point is not one of the 29.
    static std::optional<std::vector<std::uint8_t>> Letters(std::string_view answer);
    static std::string Text(const std::vector<std::uint8_t>& letters);

    // Upper-cases with Turkish rules (i -> İ, ı -> I); circumflexed vowels lose the circumflex.
    // Code points outside the Turkish and ASCII letters are kept.
    static char32_t ToUpper(char32_t c);
    static std::u32string ToUpper(std::u32string_view text);
};

}  // namespace Generator
