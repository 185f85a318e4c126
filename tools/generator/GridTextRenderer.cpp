/*
 * Draws a puzzle as text in two parts that share one numbering of the clue cells: first the grid,
 * then a line for each word. The word lines are sorted by clue cell, top clue before bottom, so
 * they follow the numbers in the picture.
 */
#include "tools/generator/GridTextRenderer.h"

#include <algorithm>
#include <map>


namespace Generator {

namespace {

std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    while (static_cast<int>(text.size()) < width) {
        text.insert(text.begin(), ' ');
    }
    return text;
}

}  // namespace

std::string GridTextRenderer::Render(const PuzzleGrid& grid, bool showAnswers) {
    std::map<int, int> clueNumber;
    for (std::size_t i = 0; i < grid.Cells().size(); ++i) {
        if (grid.Cells()[i].isClue) {
            // The number is taken from the map's size before the new entry goes in, so the first
            // clue cell in reading order gets 1.
            const int next = static_cast<int>(clueNumber.size()) + 1;
            clueNumber[static_cast<int>(i)] = next;
        }
    }
    // Four spaces match the row label, and each column below is four characters wide as well: "[
    // 7]" for a clue cell, "  _ " for a hidden letter.
    std::string out = "    ";
    for (int c = 0; c < grid.Cols(); ++c) {
        out += Padded(c + 1, 3) + " ";
    }
    out += "\n";
    for (int r = 0; r < grid.Rows(); ++r) {
        out += Padded(r + 1, 3) + " ";
        for (int c = 0; c < grid.Cols(); ++c) {
            const int i = r * grid.Cols() + c;
            const auto& cell = grid.Cells()[static_cast<std::size_t>(i)];
            if (cell.isClue) {
                out += "[" + Padded(clueNumber[i], 2) + "]";
            } else {
                out += "  " + (showAnswers ? cell.letter : std::string("_")) + " ";
            }
        }
        out += "\n";
    }
    auto words = grid.Words();
    std::sort(words.begin(), words.end(), [](const PlacedWord& a, const PlacedWord& b) {
        return a.slot.clueCell != b.slot.clueCell ? a.slot.clueCell < b.slot.clueCell : a.slot.isTopClue;
    });
    for (const auto& word : words) {
        const int r = word.slot.start / grid.Cols();
        const int c = word.slot.start % grid.Cols();
        // Positions are shown from 1: with 6 columns, start 13 is row 2, column 1 and prints as
        // r3c2.
        out += "[" + Padded(clueNumber[word.slot.clueCell], 2) + "] " + (word.slot.isTopClue ? "top    " : "bottom ") +
               (word.slot.direction == Direction::Right ? "→" : "↓") + " r" + std::to_string(r + 1) + "c" +
               std::to_string(c + 1) + " (" + std::to_string(word.slot.cells.size()) + ") " + word.clue;
        if (showAnswers) {
            out += "  = " + word.answer;
        }
        out += "\n";
    }
    return out;
}

}  // namespace Generator
