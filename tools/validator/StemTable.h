#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Validator {

// The suffixes whose removal gives a word's stem, one per line as "pattern<TAB>note", "#" comments.
// A pattern is written in letters that follow the stem's last sounds: I is ı/i/u/ü and A is a/e by
// vowel harmony, C is c/ç and D is d/t by the stem's last consonant, and a letter in brackets,
// "(y)A", appears only after a stem ending in a vowel.
class StemTable {
public:
    // The shortest stem kept: one letter names nothing.
    static constexpr std::size_t MinStemLength = 2;

    // None, with the line at fault, when a pattern holds a sign that is no letter of the notation.
    static std::optional<StemTable> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<StemTable> Load(const std::filesystem::path& file, std::string* error = nullptr);

    std::size_t Size() const { return patterns_.size(); }

    // The stems of an upper-case word: the word less one suffix of the table, each stem once.
    std::vector<std::u32string> Stems(std::u32string_view word) const;
    // The word or one of its stems is the other word or one of its stems; none when they share
    // nothing.
    std::optional<std::u32string> SharedStem(std::u32string_view a, std::u32string_view b) const;

private:
    struct Piece {
        char32_t sign;  // an upper-case letter, or one of I A C D
        bool afterVowelOnly;
    };
    std::vector<std::vector<Piece>> patterns_;
};

}  // namespace Validator
