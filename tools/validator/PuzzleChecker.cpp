/*
 * Turns the JSON of a puzzle into cells and words, then compares what the cells say with what the
 * positions of the words demand. Parse does the reading for Check, Answers and AnswersWithClues:
 * it returns nothing when the grid's size or cell list cannot be used, but carries on past faults
 * in single cells. Check then works in passes over clue cells, words and arrows, and ends with the
 * use of clues and letters, which rests on counts gathered in the word pass. A cell is addressed
 * by one number from zero, row times columns plus column.
 */
#include "tools/validator/PuzzleChecker.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/text/Utf8.h"

namespace Validator {

namespace {

// Letters are held as strings because one such as "Ç" takes more than one byte in UTF-8. Q, W and
// X are absent and so get reported.
const std::set<std::string>& TurkishLetters() {
    static const std::set<std::string> letters = {"A", "B", "C", "Ç", "D", "E", "F", "G", "Ğ", "H",
                                                  "I", "İ", "J", "K", "L", "M", "N", "O", "Ö", "P",
                                                  "R", "S", "Ş", "T", "U", "Ü", "V", "Y", "Z"};
    return letters;
}

// A clue cell carries clues and a letter cell carries a letter and arrows; Parse stores neither
// list on the wrong kind of cell. The defaults describe a letter cell with no letter, which is how
// an unreadable cell is kept.
struct Cell {
    bool clue = false;
    std::string letter;
    std::vector<std::string> arrows;
    std::vector<std::string> clues;
};

// The start equals the first entry of cells, and right set to false means the word runs down.
struct Word {
    int start;
    bool right;
    std::vector<int> cells;
};

// The cell number counts from zero but row and column count from one: with 5 columns, cell 7 is
// row 2, column 3.
std::string At(int cell, int cols) {
    return "cell " + std::to_string(cell) + " (row " + std::to_string(cell / cols + 1) + ", column " +
           std::to_string(cell % cols + 1) + ")";
}

// All or nothing: one entry that is not a text rejects the whole list, while an empty list is
// accepted and gives an empty vector.
std::optional<std::vector<std::string>> Strings(const nlohmann::json& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const auto& item : value) {
        if (!item.is_string()) {
            return std::nullopt;
        }
        out.push_back(item.get<std::string>());
    }
    return out;
}

struct Parsed {
    int cols = 0;
    int rows = 0;
    std::vector<Cell> cells;
    std::vector<Word> words;
};

// Reads the cells and finds the words; problems with the shape of the text go to `problems`.
std::optional<Parsed> Parse(const nlohmann::json& d, std::vector<std::string>& problems) {
    if (!d.is_object()) {
        problems.push_back("the description is not a JSON object");
        return std::nullopt;
    }
    Parsed p;
    for (const char* key : {"cols", "rows"}) {
        // The value is read as a long long so that the range is tested before it is narrowed to
        // int. The limit of 64 also keeps cols * rows at 4096 or less, so the products below
        // cannot overflow.
        if (!d.contains(key) || !d[key].is_number_integer() || d[key].get<long long>() < 1 ||
            d[key].get<long long>() > 64) {
            problems.push_back(std::string("\"") + key + "\" is not a whole number from 1 to 64");
            return std::nullopt;
        }
    }
    p.cols = d["cols"].get<int>();
    p.rows = d["rows"].get<int>();
    if (!d.contains("cells") || !d["cells"].is_array()) {
        problems.push_back("\"cells\" is not a list");
        return std::nullopt;
    }
    const auto& cells = d["cells"];
    // Later code turns row and column into an index without further checks, so a list of the wrong
    // length has to end the parse here.
    if (cells.size() != static_cast<std::size_t>(p.cols * p.rows)) {
        problems.push_back("\"cells\" has " + std::to_string(cells.size()) +
                           " entries, not rows x cols = " + std::to_string(p.cols * p.rows));
        return std::nullopt;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int index = static_cast<int>(i);
        const auto& c = cells[i];
        Cell cell;
        if (!c.is_object() || !c.contains("v") || !c["v"].is_string()) {
            problems.push_back(At(index, p.cols) + " has no text \"v\"");
            // The blank cell holds the place, so that the following cells keep their index. It
            // counts as a letter cell and adds nothing to an answer.
            p.cells.push_back(cell);
            continue;
        }
        const std::string v = c["v"].get<std::string>();
        cell.clue = v == ".";
        if (!cell.clue) {
            if (TurkishLetters().count(v) == 0) {
                problems.push_back(At(index, p.cols) + " has \"v\" \"" + v + "\", not one upper-case Turkish letter");
            }
            // A wrong letter is reported but still stored, so the words through this cell are
            // found and checked as well.
            cell.letter = v;
        }
        if (c.contains("ar")) {
            auto arrows = Strings(c["ar"]);
            if (!arrows) {
                problems.push_back(At(index, p.cols) + " has an \"ar\" that is not a list of texts");
            } else if (cell.clue) {
                problems.push_back(At(index, p.cols) + " is a clue cell with arrows");
            } else {
                cell.arrows = *arrows;
            }
        }
        if (c.contains("cl")) {
            auto clues = Strings(c["cl"]);
            if (!clues) {
                problems.push_back(At(index, p.cols) + " has a \"cl\" that is not a list of texts");
            } else if (!cell.clue) {
                problems.push_back(At(index, p.cols) + " is a letter cell with clues");
            } else {
                cell.clues = *clues;
            }
        }
        p.cells.push_back(cell);
    }
    // Positions outside the grid count as no letter, so an edge ends a word just as a clue cell
    // does, and the loops below need no bounds of their own.
    auto letter = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < p.rows && c < p.cols && !p.cells[static_cast<std::size_t>(r * p.cols + c)].clue;
    };
    for (int i = 0; i < p.cols * p.rows; ++i) {
        const int r = i / p.cols;
        const int c = i % p.cols;
        if (!letter(r, c)) {
            continue;
        }
        // A word begins where the run begins, with no letter before it and one after it. In a row
        // ". A B ." the word starts at A; B has a letter to its left and starts nothing, and a
        // lone letter makes no word.
        if (!letter(r, c - 1) && letter(r, c + 1)) {
            Word w{i, true, {}};
            for (int k = c; letter(r, k); ++k) {
                w.cells.push_back(r * p.cols + k);
            }
            p.words.push_back(w);
        }
        // One cell can start a word in both directions. The right word is pushed first, which
        // fixes the word order the callers receive.
        if (!letter(r - 1, c) && letter(r + 1, c)) {
            Word w{i, false, {}};
            for (int k = r; letter(k, c); ++k) {
                w.cells.push_back(k * p.cols + c);
            }
            p.words.push_back(w);
        }
    }
    return p;
}

}  // namespace

std::vector<std::string> PuzzleChecker::CheckText(std::string_view descriptionText) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is reported as a problem.
    nlohmann::json d = nlohmann::json::parse(descriptionText, nullptr, false);
    if (d.is_discarded()) {
        return {"the description is not valid JSON"};
    }
    return Check(d);
}

std::vector<std::string> PuzzleChecker::Check(const nlohmann::json& description) {
    std::vector<std::string> problems;
    auto parsed = Parse(description, problems);
    // Without a grid there is nothing further to check, and the list already says why.
    if (!parsed) {
        return problems;
    }
    const Parsed& p = *parsed;
    const int cols = p.cols;
    const int count = cols * p.rows;
    auto cellAt = [&](int i) -> const Cell& { return p.cells[static_cast<std::size_t>(i)]; };

    // Cell 0 exists because both sides are at least 1. A word starting there would have neither a
    // cell to its left nor one above it to hold its clue.
    if (!cellAt(0).clue) {
        problems.push_back("the top-left cell is not a clue cell");
    }
    for (int i = 0; i < count; ++i) {
        const Cell& cell = cellAt(i);
        if (!cell.clue) {
            continue;
        }
        if (cell.clues.empty() || cell.clues.size() > 2) {
            problems.push_back(At(i, cols) + " has " + std::to_string(cell.clues.size()) +
                               " clues; a clue cell shows one or two");
        }
        for (const auto& clue : cell.clues) {
            // The limit applies to the length given by Text::Utf8::Length, not to the bytes, so
            // Turkish letters do not use up the allowance faster.
            if (clue.empty() || Text::Utf8::Length(clue) > PuzzleChecker::MaxClueLength || !Text::Utf8::IsValid(clue)) {
                problems.push_back(At(i, cols) + " has a clue that is empty, too long or not UTF-8: \"" + clue + "\"");
            }
        }
    }

    // Which clue the game shows for each word, found by position.
    std::map<std::pair<int, int>, int> clueUse;  // (clue cell, entry) -> words
    std::vector<int> inWords(static_cast<std::size_t>(count), 0);
    std::map<std::string, int> answers;
    for (const Word& w : p.words) {
        const int s = w.start;
        int clueCell;
        bool top;
        std::string arrow;
        // Position alone picks the clue cell. A right word takes it from the left, or from above
        // in the first column; a down word takes it from above, or from the left in the first row.
        // With 5 columns, the right word at cell 6 uses cell 5 and arrow "r", the one at cell 5
        // uses cell 0 and "dr"; the down word at cell 1 uses cell 0 and "rd", the one at cell 6
        // uses cell 1 and "d". Despite its name, top is true when the clue lies to the left.
        if (w.right) {
            top = s % cols != 0;
            clueCell = top ? s - 1 : s - cols;
            arrow = top ? "r" : "dr";
        } else {
            top = s < cols;
            clueCell = top ? s - 1 : s - cols;
            arrow = top ? "rd" : "d";
        }
        const std::string what = std::string(w.right ? "the right word" : "the down word") + " at " + At(s, cols);
        for (int cell : w.cells) {
            ++inWords[static_cast<std::size_t>(cell)];
        }
        std::string answer;
        for (int cell : w.cells) {
            answer += cellAt(cell).letter;
        }
        // Testing for exactly 2 reports a repeated answer once, however often it occurs.
        if (++answers[answer] == 2) {
            problems.push_back("the answer " + answer + " repeats");
        }
        const auto& arrows = cellAt(s).arrows;
        if (std::find(arrows.begin(), arrows.end(), arrow) == arrows.end()) {
            problems.push_back(what + " has no arrow \"" + arrow + "\"");
        }
        // The negative test has to come first, as it guards the lookups after it. A word without a
        // clue is left out of clueUse.
        if (clueCell < 0 || !cellAt(clueCell).clue || cellAt(clueCell).clues.empty()) {
            problems.push_back(what + " has no clue: the cell " + (top ? "left of" : "above") + " it holds none");
            continue;
        }
        // Of two clues, the first belongs to the word reached from the left and the second to the
        // one reached from above. A single clue serves either, so two words can land on entry 0,
        // which the last pass reports.
        const int entry = top || cellAt(clueCell).clues.size() == 1 ? 0 : 1;
        ++clueUse[{clueCell, entry}];
    }

    // Every arrow starts a word of its own direction, from the clue the arrow names.
    for (int i = 0; i < count; ++i) {
        const int r = i / cols;
        const int c = i % cols;
        for (const auto& code : cellAt(i).arrows) {
            const bool right = code == "r" || code == "dr";
            if (code != "r" && code != "d" && code != "rd" && code != "dr") {
                problems.push_back(At(i, cols) + " has the unknown arrow \"" + code + "\"");
                continue;
            }
            // "rd" belongs to the first row and "dr" to the first column; the next test covers the
            // opposite case, where "r" or "d" would need a clue from beyond the edge.
            if ((code == "rd" && r != 0) || (code == "dr" && c != 0)) {
                problems.push_back(At(i, cols) + " has the arrow \"" + code + "\" off its edge");
            }
            if ((code == "r" && c == 0) || (code == "d" && r == 0)) {
                problems.push_back(At(i, cols) + " has the arrow \"" + code +
                                   "\", whose word takes its clue from the other side");
            }
            // Start and direction must both match, since a right and a down word may share their
            // first cell.
            const bool leads = std::any_of(p.words.begin(), p.words.end(),
                                           [&](const Word& w) { return w.start == i && w.right == right; });
            if (!leads) {
                problems.push_back(At(i, cols) + " has the arrow \"" + code + "\" that leads to no word");
            }
            const bool fromLeft = code == "r" || code == "rd";
            // The column is tested before stepping left, because i - 1 in the first column would
            // be the last cell of the row above.
            const int clueCell = fromLeft ? (c > 0 ? i - 1 : -1) : (r > 0 ? i - cols : -1);
            if (clueCell < 0 || !cellAt(clueCell).clue || cellAt(clueCell).clues.empty()) {
                problems.push_back(At(i, cols) + " has the arrow \"" + code + "\" with no clue behind it");
            }
        }
    }

    for (int i = 0; i < count; ++i) {
        const Cell& cell = cellAt(i);
        if (cell.clue) {
            for (std::size_t k = 0; k < cell.clues.size() && k < 2; ++k) {
                // Indexing the map creates a zero for a clue no word uses, so unused clues (0) and
                // shared ones (2) fail the same test. This needs the word pass to be complete.
                const int used = clueUse[{i, static_cast<int>(k)}];
                if (used != 1) {
                    problems.push_back(At(i, cols) + " clue " + std::to_string(k + 1) + " \"" + cell.clues[k] +
                                       "\" is the clue of " + std::to_string(used) + " words");
                }
            }
        } else if (inWords[static_cast<std::size_t>(i)] == 0) {
            // A letter with no letter neighbour on any of its four sides ends up here, because
            // runs of one are not words.
            problems.push_back(At(i, cols) + " is a letter cell in no word");
        }
    }
    return problems;
}

// Problems are dropped, so a grid with faulty cells still yields answers, and an empty list can
// mean either no words or no usable grid.
std::vector<std::string> PuzzleChecker::Answers(const nlohmann::json& description) {
    std::vector<std::string> ignored;
    auto parsed = Parse(description, ignored);
    std::vector<std::string> answers;
    if (!parsed) {
        return answers;
    }
    for (const Word& w : parsed->words) {
        std::string answer;
        for (int cell : w.cells) {
            answer += parsed->cells[static_cast<std::size_t>(cell)].letter;
        }
        answers.push_back(answer);
    }
    return answers;
}

}  // namespace Validator

namespace Validator {

std::vector<PuzzleChecker::AnswerClue> PuzzleChecker::AnswersWithClues(const nlohmann::json& description) {
    std::vector<std::string> ignored;
    auto parsed = Parse(description, ignored);
    std::vector<AnswerClue> words;
    if (!parsed) {
        return words;
    }
    const int cols = parsed->cols;
    for (const Word& w : parsed->words) {
        AnswerClue word;
        for (int cell : w.cells) {
            word.answer += parsed->cells[static_cast<std::size_t>(cell)].letter;
        }
        const int s = w.start;
        // This is the same choice of cell and entry as in Check and has to stay in step with it,
        // or the clue returned would differ from the one checked.
        const bool top = w.right ? s % cols != 0 : s < cols;
        const int clueCell = top ? s - 1 : s - cols;
        if (clueCell >= 0) {
            const auto& clues = parsed->cells[static_cast<std::size_t>(clueCell)].clues;
            const std::size_t entry = top || clues.size() == 1 ? 0 : 1;
            // Covers a missing clue without asking what kind of cell it is: a letter cell has an
            // empty clue list, so no entry fits and the clue stays empty.
            if (entry < clues.size()) {
                word.clue = clues[entry];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace Validator
