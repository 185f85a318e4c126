#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Generator {

struct WordEntry {
    std::string answer;
    std::vector<std::uint8_t> letters;  // TurkishAlphabet indexes
    std::vector<std::string> clues;
    std::string source;  // "file:line" of the first line that gave the answer
    // Marks of the list: an abbreviation ("ATM"), an element symbol ("AG"), a symbol few solvers know.
    bool abbreviation = false;
    bool symbol = false;
    bool rareSymbol = false;
};

// The answer list the puzzles are filled from: lines "ANSWER<TAB>clue[<TAB>clue...]", "#" comments;
// a field in brackets after the answer marks it: "[kısaltma]", "[simge]", "[nadir simge]".
// Lines that cannot serve a fair puzzle are left out and reported, never fatal: a word file is
// being edited by hand and one bad line must not stop the build.
class WordList {
public:
    static constexpr std::size_t MinLength = 2;
    // The longest slot of any layout.
    static constexpr std::size_t MaxLength = 10;
    // Clues longer than this do not fit a clue cell.
    static constexpr std::size_t MaxClueLength = 24;

    // Every "*.tsv" of the folder, in name order.
    void LoadFolder(const std::filesystem::path& folder);
    void LoadFile(const std::filesystem::path& file);
    void LoadText(std::string_view text, std::string_view sourceName);

    const std::vector<WordEntry>& Entries() const { return entries_; }
    // One line per left-out line or clue, "file:line: reason".
    const std::vector<std::string>& Problems() const { return problems_; }

    // True when the clue names the answer itself: one of its words is the answer, or, for answers
    // of four letters or more, starts with it (a Turkish suffix does not hide the answer).
    static bool ClueGivesAnswer(std::string_view clue, std::string_view answer);

private:
    void AddLine(std::string_view line, const std::string& where);

    std::vector<WordEntry> entries_;
    std::unordered_map<std::string, std::size_t> byAnswer_;
    std::vector<std::string> problems_;
};

}  // namespace Generator
