/*
 * Reads suffix patterns from text and uses them to strip endings from Turkish words. Parse turns
 * each line into pieces, and Load is the same with a file in front. Stems cuts a word at each
 * allowed place, spells out what every pattern would look like after that stem, and keeps the stem
 * when the spelling equals the rest of the word. SharedStem compares two words through those
 * results. No dictionary is consulted, so a stem need not be a real word.
 */
#include "tools/validator/StemTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/text/Utf8.h"
#include "tools/validator/TurkishWords.h"

namespace Validator {

namespace {

// After one of these consonants a suffix hardens: C becomes Ç and D becomes T.
bool IsVoiceless(char32_t c) { return std::u32string_view(U"FSTKÇŞHP").find(c) != std::u32string_view::npos; }

// The letter a sign of the notation stands for after `stem`; 0 when the stem has no vowel to
// harmonise with.
char32_t Surface(char32_t sign, std::u32string_view stem) {
    char32_t vowel = 0;
    for (auto it = stem.rbegin(); it != stem.rend(); ++it) {
        if (TurkishWords::IsVowel(*it)) {
            vowel = *it;
            break;
        }
    }
    const bool back = vowel == U'A' || vowel == U'I' || vowel == U'O' || vowel == U'U';
    const bool round = vowel == U'O' || vowel == U'U' || vowel == U'Ö' || vowel == U'Ü';
    switch (sign) {
        case U'I':
            if (vowel == 0) {
                return 0;
            }
            return back ? (round ? U'U' : U'I') : (round ? U'Ü' : U'İ');
        case U'A':
            if (vowel == 0) {
                return 0;
            }
            return back ? U'A' : U'E';
        case U'C':
            // Reads the last letter, so the stem must not be empty; Stems passes at least
            // MinStemLength letters.
            return IsVoiceless(stem.back()) ? U'Ç' : U'C';
        case U'D':
            return IsVoiceless(stem.back()) ? U'T' : U'D';
        default:
            return sign;
    }
}

}  // namespace

std::optional<StemTable> StemTable::Parse(std::string_view text, std::string* error) {
    StemTable table;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The rest is moved on before the line is examined, so the continue below cannot loop on
        // the same line. A last line without a newline leaves the rest empty.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        // Cutting at the first tab or carriage return removes the note and the end of a Windows
        // line in one step.
        line = line.substr(0, line.find_first_of("\t\r"));
        while (!line.empty() && line.back() == ' ') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<Piece> pattern;
        bool bracket = false;
        bool bad = !Text::Utf8::IsValid(line);
        // Invalid UTF-8 is not decoded at all; the loop runs over nothing and the line is rejected
        // below.
        for (char32_t c : bad ? std::u32string{} : Text::Utf8::Decode(line)) {
            // Brackets do not nest: a second opening one, or a closing one without a start, falls
            // through to the last branch and spoils the line.
            if (c == U'(' && !bracket) {
                bracket = true;
            } else if (c == U')' && bracket) {
                bracket = false;
            } else if (c == U'I' || c == U'A' || c == U'C' || c == U'D') {
                pattern.push_back({c, bracket});
            } else if (c >= U'a' && c <= U'z') {
                pattern.push_back({c - U'a' + U'A', bracket});
            } else {
                bad = true;
            }
        }
        // One bad line refuses the whole table, including a bracket left open or a pattern with no
        // letters in it.
        if (bad || bracket || pattern.empty()) {
            if (error) {
                *error =
                    "line " + std::to_string(lineNumber) + ": \"" + std::string(line) + "\" is not a suffix pattern";
            }
            return std::nullopt;
        }
        table.patterns_.push_back(std::move(pattern));
    }
    return table;
}

std::optional<StemTable> StemTable::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) {
            *error = file.string() + ": cannot be read";
        }
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The text is read as raw bytes; Parse deals with the line ends. On failure the file name is
    // put before its message about the line.
    auto table = Parse(text.str(), error);
    if (!table && error) {
        *error = file.string() + ": " + *error;
    }
    return table;
}

std::vector<std::u32string> StemTable::Stems(std::u32string_view word) const {
    std::vector<std::u32string> stems;
    // The length stops short of the whole word, so a suffix has at least one letter and a
    // two-letter word has no stems.
    for (std::size_t length = MinStemLength; length < word.size(); ++length) {
        const std::u32string_view stem = word.substr(0, length);
        const bool endsInVowel = TurkishWords::IsVowel(stem.back());
        for (const auto& pattern : patterns_) {
            std::u32string expected;
            bool possible = true;
            for (std::size_t k = 0; k < pattern.size() && possible; ++k) {
                const Piece& piece = pattern[k];
                // With "(y)A", EVE splits into EV and E because Y is skipped after a consonant,
                // while ARABAYA splits into ARABA and YA because Y is kept after a vowel.
                if (piece.afterVowelOnly && !endsInVowel) {
                    continue;
                }
                // A suffix that opens with a vowel needs its bridging letter after a vowel.
                if (expected.empty() && endsInVowel && (piece.sign == U'I' || piece.sign == U'A')) {
                    possible = false;
                    break;
                }
                const char32_t letter = Surface(piece.sign, stem);
                // A stem without a vowel cannot harmonise, so a pattern needing it is given up for
                // this stem.
                possible = letter != 0;
                expected += letter;
            }
            // Several patterns may fit the same cut, hence the search before adding. Stems come
            // out from shortest to longest.
            if (possible && word.substr(length) == expected &&
                std::find(stems.begin(), stems.end(), stem) == stems.end()) {
                stems.emplace_back(stem);
            }
        }
    }
    return stems;
}

std::optional<std::u32string> StemTable::SharedStem(std::u32string_view a, std::u32string_view b) const {
    if (a == b) {
        return std::u32string(a);
    }
    auto forms = [&](std::u32string_view word) {
        auto stems = Stems(word);
        // The word itself goes last, so the shortest form in common is returned: EV for EVE and
        // EVDE, if the table has "(y)A" and "DA".
        stems.emplace_back(word);
        return stems;
    };
    const auto fa = forms(a);
    const auto fb = forms(b);
    for (const auto& x : fa) {
        if (std::find(fb.begin(), fb.end(), x) != fb.end()) {
            return x;
        }
    }
    return std::nullopt;
}

}  // namespace Validator
