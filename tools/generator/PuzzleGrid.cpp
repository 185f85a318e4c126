/*
 * Turns a layout and its placed words into the cells of a puzzle, then writes those cells as JSON.
 * The constructor marks the clue cells, walks the words to set letters and arrows, and attaches
 * the clue texts last, so that the order of the words does not decide the order of the clues in a
 * cell.
 */
#include "tools/generator/PuzzleGrid.h"

#include <nlohmann/json.hpp>

#include "platform/text/Utf8.h"

namespace Generator {

PuzzleGrid::PuzzleGrid(const GridLayout& layout, std::vector<PlacedWord> words)
    : cols_(layout.Cols()),
      rows_(layout.Rows()),
      cells_(static_cast<std::size_t>(layout.CellCount())),
      words_(std::move(words)) {
    // Held per cell until all words are seen, since a word with a bottom clue may come before the
    // one with the top clue.
    std::vector<std::string> top(cells_.size());
    std::vector<std::string> bottom(cells_.size());
    for (int i = 0; i < layout.CellCount(); ++i) {
        cells_[static_cast<std::size_t>(i)].isClue = layout.IsClue(i);
    }
    for (const auto& word : words_) {
        // Split by character, not by byte: "Ç" takes two bytes in UTF-8 but one cell.
        const auto letters = Text::Utf8::Characters(word.answer);
        // Where two words cross, the cell is written twice and the later letter stays, so the fill
        // must agree on it.
        for (std::size_t p = 0; p < word.slot.cells.size() && p < letters.size(); ++p) {
            cells_[static_cast<std::size_t>(word.slot.cells[p])].letter = letters[p];
        }
        // A cell starting two words lists its right word's arrow first.
        auto& arrows = cells_[static_cast<std::size_t>(word.slot.start)].arrows;
        if (word.slot.direction == Direction::Right) {
            arrows.insert(arrows.begin(), word.slot.arrow);
        } else {
            arrows.push_back(word.slot.arrow);
        }
        (word.slot.isTopClue ? top : bottom)[static_cast<std::size_t>(word.slot.clueCell)] = word.clue;
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (!cells_[i].isClue) {
            continue;
        }
        // Empty means no word took this place, so a cell with one clue lists one.
        if (!top[i].empty()) {
            cells_[i].clues.push_back(top[i]);
        }
        if (!bottom[i].empty()) {
            cells_[i].clues.push_back(bottom[i]);
        }
    }
}

std::string PuzzleGrid::ToJson() const {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const auto& cell : cells_) {
        nlohmann::ordered_json c = nlohmann::ordered_json::object();
        if (cell.isClue) {
            c["v"] = ".";
            c["cl"] = cell.clues;
        } else {
            c["v"] = cell.letter;
            if (!cell.arrows.empty()) {
                c["ar"] = cell.arrows;
            }
        }
        cells.push_back(std::move(c));
    }
    nlohmann::ordered_json description = nlohmann::ordered_json::object();
    description["cols"] = cols_;
    description["rows"] = rows_;
    description["cells"] = std::move(cells);
    return description.dump();
}

}  // namespace Generator
