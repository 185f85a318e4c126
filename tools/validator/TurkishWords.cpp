/*
 * Brings Turkish text into the one upper-case form in which clues and answers are compared, and
 * splits clues into the words that matter. Upper has to run first, since IsVowel, IsLetter and the
 * list of function words know only upper-case forms. ContentWords follows that order itself.
 */
#include "tools/validator/TurkishWords.h"

#include <algorithm>
#include <array>

#include "platform/text/Utf8.h"

namespace Validator {

namespace {

// Conjunctions, particles and postpositions: they name nothing.
const std::array<std::u32string_view, 22> kFunctionWords = {
    U"VE",   U"İLE", U"BİR", U"DA",  U"DE",  U"Kİ",   U"Mİ",    U"MI",   U"MU",    U"MÜ",   U"GİBİ",
    U"İÇİN", U"EN",  U"YA",  U"HEM", U"İSE", U"DAHA", U"DEĞİL", U"OLAN", U"KADAR", U"VEYA", U"YAHUT"};

}  // namespace

char32_t TurkishWords::Upper(char32_t c) {
    switch (c) {
        // Must be settled before the general a to z rule, which would turn i into the dotless I, a
        // different letter in Turkish.
        case U'i':
        case U'î':
        case U'Î':
            return U'İ';
        case U'ı':
            return U'I';
        case U'ç':
            return U'Ç';
        case U'ğ':
            return U'Ğ';
        case U'ö':
            return U'Ö';
        case U'ş':
            return U'Ş';
        case U'ü':
            return U'Ü';
        case U'â':
        case U'Â':
            return U'A';
        case U'û':
        case U'Û':
            return U'U';
        default:
            break;
    }
    // Only letters without a Turkish rule of their own arrive here; capitals, digits and signs
    // pass through unchanged.
    if (c >= U'a' && c <= U'z') {
        return c - U'a' + U'A';
    }
    return c;
}

std::u32string TurkishWords::Upper(std::string_view text) {
    std::u32string upper;
    for (char32_t c : Text::Utf8::CodePoints(text)) {
        upper += Upper(c);
    }
    return upper;
}

bool TurkishWords::IsVowel(char32_t upper) {
    return std::u32string_view(U"AEIİOÖUÜ").find(upper) != std::u32string_view::npos;
}

bool TurkishWords::IsLetter(char32_t upper) {
    // Circumflexed vowels are not listed, because Upper has already replaced them with plain ones.
    return (upper >= U'A' && upper <= U'Z') || std::u32string_view(U"ÇĞİÖŞÜ").find(upper) != std::u32string_view::npos;
}

std::vector<std::u32string> TurkishWords::ContentWords(std::string_view clue) {
    const std::u32string upper = Upper(clue);
    std::vector<std::u32string> words;
    std::size_t i = 0;
    while (i < upper.size()) {
        // Digits and punctuation separate words, so "28. elementin simgesi" gives ELEMENTİN and
        // SİMGESİ.
        if (!IsLetter(upper[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < upper.size() && IsLetter(upper[j])) {
            ++j;
        }
        std::u32string word = upper.substr(i, j - i);
        // The case ending after an apostrophe belongs to the name before it.
        if (j < upper.size() && (upper[j] == U'\'' || upper[j] == U'’')) {
            // Everything up to the next space is skipped, so the ending does not become a word of
            // its own.
            while (j < upper.size() && upper[j] != U' ') {
                ++j;
            }
        }
        // The comparison is with whole words, so VE is dropped but a longer word starting with it
        // stays. Repeated words are kept.
        if (std::find(kFunctionWords.begin(), kFunctionWords.end(), word) == kFunctionWords.end()) {
            words.push_back(std::move(word));
        }
        i = j;
    }
    return words;
}

}  // namespace Validator
