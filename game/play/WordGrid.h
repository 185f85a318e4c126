#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/play/Grid2D.h"
#include "game/play/WordDirection.h"

namespace Crossword {

// The crossword's cells with its words: maximal runs of at least two letter cells to the `Right` or
// `Down`, found from the layout of letter cells alone. Built once; every lookup that returns a word
// returns a copy the caller owns. Only `Right` and `Down` have words: a lookup in another direction
// finds none.
template <typename T>
class WordGrid : public Grid2D<T> {
public:
    using IndexCondition = typename Grid2D<T>::IndexCondition;
    // Predicate on a stored cell value.
    using ValueCondition = std::function<bool(const T&)>;
    using Word = std::vector<int>;

    std::vector<int> rightWordStarts;
    std::vector<int> downWordStarts;
    int minWordLength = 2;
    // Start cell -> the word's cells, start first; ascending start order is reading order.
    std::map<WordDirection, std::map<int, Word>> wordsByDirection;

    WordGrid(int rows, int cols) : Grid2D<T>(rows, cols) {
        wordsByDirection[WordDirection::Right];
        wordsByDirection[WordDirection::Down];
    }

    // Call once: a second build would append every start again.
    void BuildWords(const IndexCondition& isLetterCell) {
        for (int i = 0; i < this->CellCount(); ++i) {
            for (WordDirection d : {WordDirection::Right, WordDirection::Down}) {
                if (!IsWordStart(i, d, isLetterCell)) continue;
                Starts(d).push_back(i);
                if (auto word = FindWordCells(i, d, isLetterCell)) wordsByDirection[d][i] = std::move(*word);
            }
        }
    }

    bool IsWordStart(int cellIndex, WordDirection direction, const IndexCondition& isLetterCell) const {
        if (!isLetterCell(cellIndex)) return false;
        const int before = this->GetNeighbour(cellIndex, Grid2D<T>::GetOppositeDirection(direction));
        if (before != -1 && isLetterCell(before)) return false;
        return FindWordCells(cellIndex, direction, isLetterCell).has_value();
    }

    // The run of letter cells through the cell, when it has at least two cells.
    std::optional<Word> FindWordCells(int cellIndex, WordDirection direction,
                                      const IndexCondition& isLetterCell) const {
        const int first =
            this->GetLastCellInDirection(cellIndex, Grid2D<T>::GetOppositeDirection(direction), isLetterCell);
        if (first == -1) return std::nullopt;
        Word run = this->GetCellsInDirection(first, direction, isLetterCell);
        if (run.size() < 2) return std::nullopt;
        return run;
    }

    // A copy of the first stored word of the direction that holds the cell.
    std::optional<Word> GetWordCells(int cellIndex, WordDirection direction) const {
        const auto* words = WordsOf(direction);
        if (!words) return std::nullopt;
        for (const auto& [start, word] : *words)
            if (Holds(word, cellIndex)) return word;
        return std::nullopt;
    }

    static WordDirection GetOtherDirection(WordDirection direction) {
        return direction == WordDirection::Right ? WordDirection::Down : WordDirection::Right;
    }

    // Switches to the other direction when a word of at least `minWordLength` cells crosses the cell so.
    bool TryToggleDirection(int cellIndex, WordDirection& direction) const {
        const WordDirection other = GetOtherDirection(direction);
        const auto word = GetWordCells(cellIndex, other);
        if (!word || static_cast<int>(word->size()) < minWordLength) return false;
        direction = other;
        return true;
    }

    // The nearest start of the direction at or behind the cell on its row or column, or -1; it need not
    // be the start of a word that holds the cell.
    int FindWordStart(int cellIndex, WordDirection direction) const {
        const auto* words = WordsOf(direction);
        if (!words) return -1;
        const WordDirection back = Grid2D<T>::GetOppositeDirection(direction);
        for (int i = cellIndex; i != -1; i = this->GetNeighbour(i, back))
            if (words->contains(i)) return i;
        return -1;
    }

    // The direction in which the cell lies nearer the start of its word; a tie keeps the current one and
    // a direction without a word through the cell never wins.
    WordDirection ChooseDirection(int cellIndex, WordDirection current) const {
        const int p = PositionInWordOf(cellIndex, current);
        const WordDirection other = GetOtherDirection(current);
        const int q = PositionInWordOf(cellIndex, other);
        if (q == -1) return current;
        if (p == -1 || q < p) return other;
        return current;
    }

    // The next word after the cell's own in the direction with a cell meeting the condition, then with
    // `switchDirection` every word of the other direction from its first. Sets the direction only
    // when a word is returned.
    std::optional<Word> GetNextWord(int cellIndex, WordDirection& direction,
                                    const ValueCondition& cellValueAnyCondition, bool switchDirection) const {
        const WordDirection begin = direction;
        WordDirection e = direction;
        const auto* words = WordsOf(e);
        if (!words) return std::nullopt;
        std::size_t i = 0;
        {
            std::size_t position = 0;
            for (const auto& [start, word] : *words) {
                if (Holds(word, cellIndex)) {
                    i = position + 1;
                    break;
                }
                ++position;
            }
        }
        for (;;) {
            std::size_t position = 0;
            for (const auto& [start, word] : *words) {
                if (position++ < i) continue;
                if (AnyMeets(word, cellValueAnyCondition)) {
                    direction = e;
                    return word;
                }
            }
            if (!switchDirection) return std::nullopt;
            e = GetOtherDirection(e);
            words = WordsOf(e);
            if (!words || words->empty()) return std::nullopt;
            i = 0;
            if (e == begin) return std::nullopt;
        }
    }

    // The mirror image: the words before the cell's own, backwards, then every word of the other
    // direction from its last, backwards.
    std::optional<Word> GetPreviousWord(int cellIndex, WordDirection& direction,
                                        const ValueCondition& cellValueAnyCondition, bool switchDirection) const {
        const WordDirection begin = direction;
        WordDirection e = direction;
        const auto* words = WordsOf(e);
        if (!words) return std::nullopt;
        std::vector<const Word*> list = Ordered(*words);
        int i = -1;
        for (int k = static_cast<int>(list.size()) - 1; k >= 0; --k) {
            if (Holds(*list[static_cast<std::size_t>(k)], cellIndex)) {
                i = k - 1;
                break;
            }
        }
        for (;;) {
            for (int k = i; k >= 0; --k) {
                const Word& word = *list[static_cast<std::size_t>(k)];
                if (AnyMeets(word, cellValueAnyCondition)) {
                    direction = e;
                    return word;
                }
            }
            if (!switchDirection) return std::nullopt;
            e = GetOtherDirection(e);
            words = WordsOf(e);
            if (!words || words->empty()) return std::nullopt;
            list = Ordered(*words);
            i = static_cast<int>(list.size()) - 1;
            if (e == begin) return std::nullopt;
        }
    }

private:
    std::vector<int>& Starts(WordDirection d) { return d == WordDirection::Right ? rightWordStarts : downWordStarts; }

    const std::map<int, Word>* WordsOf(WordDirection d) const {
        const auto it = wordsByDirection.find(d);
        return it == wordsByDirection.end() ? nullptr : &it->second;
    }

    static bool Holds(const Word& word, int cellIndex) {
        return std::find(word.begin(), word.end(), cellIndex) != word.end();
    }

    bool AnyMeets(const Word& word, const ValueCondition& condition) const {
        return std::any_of(word.begin(), word.end(), [&](int c) { return condition(this->GetCell(c)); });
    }

    static std::vector<const Word*> Ordered(const std::map<int, Word>& words) {
        std::vector<const Word*> list;
        list.reserve(words.size());
        for (const auto& [start, word] : words) list.push_back(&word);
        return list;
    }

    // The cell's position in the stored word that FindWordStart gives for it, or -1.
    int PositionInWordOf(int cellIndex, WordDirection direction) const {
        const int start = FindWordStart(cellIndex, direction);
        if (start == -1) return -1;
        const Word& word = wordsByDirection.at(direction).at(start);
        const auto it = std::find(word.begin(), word.end(), cellIndex);
        return it == word.end() ? -1 : static_cast<int>(it - word.begin());
    }
};

}  // namespace Crossword
