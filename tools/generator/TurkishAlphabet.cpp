/*
 * Maps between Turkish upper-case text and small letter indexes through one table, whose order
 * defines the index values. Reading can fail and then returns nothing, while writing expects
 * indexes that came from this table.
 */
#include "tools/generator/TurkishAlphabet.h"

#include <array>

#include "platform/text/Utf8.h"
#include "tools/validator/TurkishWords.h"

namespace Generator {

namespace {

constexpr std::array<char32_t, TurkishAlphabet::LetterCount> kLetters = {
    U'A', U'B', U'C', U'Ç', U'D', U'E', U'F', U'G', U'Ğ', U'H', U'I', U'İ', U'J', U'K', U'L',
    U'M', U'N', U'O', U'Ö', U'P', U'R', U'S', U'Ş', U'T', U'U', U'Ü', U'V', U'Y', U'Z'};

}  // namespace

std::optional<int> TurkishAlphabet::IndexOf(char32_t letter) {
    for (int i = 0; i < LetterCount; ++i) {
        if (kLetters[static_cast<std::size_t>(i)] == letter) {
            return i;
        }
    }
    return std::nullopt;
}

// at() throws for an index outside 0 to 28.
char32_t TurkishAlphabet::Letter(int index) { return kLetters.at(static_cast<std::size_t>(index)); }

std::string TurkishAlphabet::LetterText(int index) { return Text::Utf8::Encode(Letter(index)); }

// All or nothing: "AT" gives {0, 23}, while one lower-case letter, space or Q refuses the whole
// answer. Empty text gives an empty list, so callers must check the length themselves.
std::optional<std::vector<std::uint8_t>> TurkishAlphabet::Letters(std::string_view answer) {
    if (!Text::Utf8::IsValid(answer)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> letters;
    for (char32_t c : Text::Utf8::CodePoints(answer)) {
        auto index = IndexOf(c);
        if (!index) {
            return std::nullopt;
        }
        letters.push_back(static_cast<std::uint8_t>(*index));
    }
    return letters;
}

std::string TurkishAlphabet::Text(const std::vector<std::uint8_t>& letters) {
    std::string text;
    for (auto letter : letters) {
        text += LetterText(letter);
    }
    return text;
}

char32_t TurkishAlphabet::ToUpper(char32_t c) { return Validator::TurkishWords::Upper(c); }

std::u32string TurkishAlphabet::ToUpper(std::u32string_view text) {
    std::u32string upper;
    upper.reserve(text.size());
    for (char32_t c : text) {
        upper += ToUpper(c);
    }
    return upper;
}

}  // namespace Generator
