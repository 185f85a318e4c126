/*
 * Reads tab-separated word files into entries with distinct answers. A folder is loaded file by
 * file, a file as one text and a text line by line, so the checks in AddLine hold for every way
 * in. A refused line or clue leaves a message with its place, and loading goes on. An answer met
 * again, even in another file, adds to the entry it already has, so the load order decides the
 * order of entries and of their clues.
 */
#include "tools/generator/WordList.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/text/Utf8.h"
#include "tools/generator/TurkishAlphabet.h"

namespace Generator {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// The A to Z range adds Q, W and X, which the Turkish alphabet lacks; without it "WATT" would be
// cut to "ATT", a word the clue does not have.
bool IsWordChar(char32_t c) { return (c >= U'A' && c <= U'Z') || TurkishAlphabet::IndexOf(c).has_value(); }

}  // namespace

void WordList::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (item.is_regular_file() && item.path().extension() == ".tsv") {
            files.push_back(item.path());
        }
    }
    if (ec) {
        problems_.push_back(folder.string() + ": cannot list the folder: " + ec.message());
    }
    // Directory order depends on the system; sorting keeps entry indexes and sources the same from
    // run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        LoadFile(file);
    }
}

void WordList::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems_.push_back(file.string() + ": cannot be read");
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    LoadText(buffer.str(), file.filename().string());
}

void WordList::LoadText(std::string_view text, std::string_view sourceName) {
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a final newline the rest of the text is the last line; with one, no extra empty
        // line follows.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        AddLine(line, std::string(sourceName) + ":" + std::to_string(lineNumber));
    }
}

void WordList::AddLine(std::string_view line, const std::string& where) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    // Only the test looks at the trimmed line. The line itself keeps a leading tab, so a missing
    // answer stays an empty first field and is refused below, instead of the clue moving into its
    // place.
    if (Trim(line).empty() || Trim(line).front() == '#') {
        return;
    }
    if (!Text::Utf8::IsValid(line)) {
        problems_.push_back(where + ": not UTF-8");
        return;
    }
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    const std::string answer(Trim(fields[0]));
    const auto letters = TurkishAlphabet::Letters(answer);
    if (!letters) {
        problems_.push_back(where + ": answer \"" + answer + "\" is not upper-case Turkish letters");
        return;
    }
    // Counts letters, not bytes: "ÇİÇEK" has 5 letters in 8 bytes.
    if (letters->size() < MinLength || letters->size() > MaxLength) {
        problems_.push_back(where + ": answer \"" + answer + "\" has " + std::to_string(letters->size()) + " letters");
        return;
    }
    std::vector<std::string> clues;
    bool abbreviation = false;
    bool symbol = false;
    bool rareSymbol = false;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string clue(Trim(fields[i]));
        if (clue.empty()) {
            continue;
        }
        // Marks are read from the first field after the answer only; a bracketed text further on
        // is a clue. One character cannot be both brackets, so the field has at least two and
        // size() - 2 does not wrap.
        if (i == 1 && clue.front() == '[' && clue.back() == ']') {
            std::string_view marks = std::string_view(clue).substr(1, clue.size() - 2);
            while (!marks.empty()) {
                const std::size_t comma = marks.find(',');
                const std::string_view mark = Trim(marks.substr(0, comma));
                marks = comma == std::string_view::npos ? std::string_view{} : marks.substr(comma + 1);
                if (mark == "kısaltma") {
                    abbreviation = true;
                } else if (mark == "simge") {
                    symbol = true;
                } else if (mark == "nadir simge") {
                    symbol = rareSymbol = true;
                } else {
                    // An unknown mark is reported, but the line and its other marks still count.
                    problems_.push_back(where + ": unknown mark \"" + std::string(mark) + "\" of " + answer);
                }
            }
            continue;
        }
        if (Text::Utf8::Length(clue) > MaxClueLength) {
            problems_.push_back(where + ": clue \"" + clue + "\" of " + answer + " is too long");
            continue;
        }
        if (ClueGivesAnswer(clue, answer)) {
            problems_.push_back(where + ": clue \"" + clue + "\" contains its answer " + answer);
            continue;
        }
        clues.push_back(clue);
    }
    // Nothing has been merged yet, so a line without a usable clue also leaves no marks on an
    // entry that exists already.
    if (clues.empty()) {
        problems_.push_back(where + ": answer \"" + answer + "\" has no usable clue");
        return;
    }
    // The map holds an index because entries_ moves its elements as it grows. For a known answer
    // try_emplace changes nothing, and the entry keeps the source of its first line.
    auto [it, added] = byAnswer_.try_emplace(answer, entries_.size());
    if (added) {
        entries_.push_back(WordEntry{answer, *letters, {}, where});
    }
    WordEntry& entry = entries_[it->second];
    // One marked line is enough to mark the entry, whatever its other lines say.
    entry.abbreviation = entry.abbreviation || abbreviation;
    entry.symbol = entry.symbol || symbol;
    entry.rareSymbol = entry.rareSymbol || rareSymbol;
    for (auto& clue : clues) {
        if (std::find(entry.clues.begin(), entry.clues.end(), clue) == entry.clues.end()) {
            entry.clues.push_back(std::move(clue));
        }
    }
}

// Cuts the upper-cased clue into runs of letters and compares each with the answer. For ELMA,
// "Elmanın rengi" gives the run ELMANIN, which starts with the answer, so the result is true. For
// AT, shorter than four letters, "atlar" gives false and only the whole word "at" gives true.
bool WordList::ClueGivesAnswer(std::string_view clue, std::string_view answer) {
    const std::u32string upper = TurkishAlphabet::ToUpper(Text::Utf8::Decode(clue));
    const std::u32string word = Text::Utf8::Decode(answer);
    std::size_t i = 0;
    while (i < upper.size()) {
        while (i < upper.size() && !IsWordChar(upper[i])) {
            ++i;
        }
        std::size_t j = i;
        while (j < upper.size() && IsWordChar(upper[j])) {
            ++j;
        }
        const std::u32string_view token(upper.data() + i, j - i);
        if (token == word || (word.size() >= 4 && token.substr(0, word.size()) == word)) {
            return true;
        }
        i = j;
    }
    return false;
}

}  // namespace Generator
