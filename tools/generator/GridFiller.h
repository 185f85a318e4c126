#pragma once

#include <optional>
#include <vector>

#include "tools/generator/GridLayout.h"
#include "tools/generator/Random.h"
#include "tools/generator/WordIndex.h"

namespace Generator {

// What a fill must keep besides agreeing letters, by entry index: answers that may not share a grid,
// answers never used, and answers of which a grid takes at most `maxLimited`.
struct FillLimits {
    const std::vector<std::vector<int>>* conflicts = nullptr;
    const std::vector<char>* excluded = nullptr;
    const std::vector<char>* limited = nullptr;
    int maxLimited = 0;
};

// Fills the slots of a layout with distinct words so that crossing words agree on their shared
// letters. Depth-first search over the slot with the fewest fitting words; candidates are tried by
// their `cost` (by entry index, lower first), ties in an order drawn from the seed.
class GridFiller {
public:
    GridFiller(const WordIndex& index, const std::vector<WordEntry>& entries);

    // The entry index of the word of every slot, or none when the search found no fill within
    // `nodeBudget` placed words.
    std::optional<std::vector<int>> Fill(int cellCount, const std::vector<Slot>& slots, const std::vector<int>& cost,
                                         Random& random, long nodeBudget, const FillLimits& limits = {});

private:
    struct Crossing {
        int slot;
        int position;
    };
    struct Saved {
        int slot;
        WordBits bits;
    };

    bool Search();
    bool Allowed(int entry) const;
    void Mark(int entry, int step);
    void Place(int slot, int bucketWord);
    void Propagate();
    void Undo(int slot, int bucketWord, std::size_t trailMark, const std::vector<int>& setCells);

    const WordIndex& index_;
    const std::vector<WordEntry>& entries_;

    const std::vector<Slot>* slots_ = nullptr;
    const std::vector<int>* cost_ = nullptr;
    Random* random_ = nullptr;
    long budget_ = 0;
    std::vector<int> letters_;
    std::vector<std::vector<Crossing>> cellSlots_;
    std::vector<WordBits> slotBits_;
    std::vector<WordBits> used_;  // by length
    std::vector<int> assigned_;   // position in the length's word list, -1 while open
    std::vector<Saved> trail_;
    std::vector<int> touched_;  // slots narrowed by the last placed word
    FillLimits limits_;
    std::vector<int> blocked_;  // by entry: placed answers that rule it out
    int limitedCount_ = 0;
};

}  // namespace Generator
