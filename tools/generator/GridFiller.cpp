/*
 * Fills a crossword layout with words by backtracking over bitsets of candidates. Fill resets the
 * state and calls Search, which picks the tightest open slot, tries its words in order of cost
 * with Place, recurses, and calls Undo when the rest cannot be filled. Place and Propagate narrow
 * the candidates of crossing slots and save the earlier bitsets on a trail, which Undo unwinds.
 * Words are handled as positions within the bucket of their length, while costs, limits and the
 * final answer use entry indexes, so the two must not be mixed.
 */
#include "tools/generator/GridFiller.h"

#include <algorithm>
#include <bit>

#include "tools/generator/TurkishAlphabet.h"

namespace Generator {

GridFiller::GridFiller(const WordIndex& index, const std::vector<WordEntry>& entries)
    : index_(index), entries_(entries) {}

// Returns one entry index per slot, in slot order. An empty result means that a slot is too long,
// that no fill exists, or that the budget ran out; the caller cannot tell which. The arguments are
// kept as pointers during the search.
std::optional<std::vector<int>> GridFiller::Fill(int cellCount, const std::vector<Slot>& slots,
                                                 const std::vector<int>& cost, Random& random, long nodeBudget,
                                                 const FillLimits& limits) {
    limits_ = limits;
    blocked_.assign(entries_.size(), 0);
    limitedCount_ = 0;
    slots_ = &slots;
    cost_ = &cost;
    random_ = &random;
    budget_ = nodeBudget;
    letters_.assign(static_cast<std::size_t>(cellCount), -1);
    cellSlots_.assign(static_cast<std::size_t>(cellCount), {});
    slotBits_.clear();
    // Indexed by word length from 0 to MaxLength, hence the extra element.
    used_.assign(WordList::MaxLength + 1, {});
    for (std::size_t length = 0; length < used_.size(); ++length) {
        used_[length].assign(index_.All(length).size(), 0);
    }
    assigned_.assign(slots.size(), -1);
    trail_.clear();
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const auto& cells = slots[s].cells;
        // used_ and the index have nothing for words this long.
        if (cells.size() >= used_.size()) {
            return std::nullopt;
        }
        slotBits_.push_back(index_.All(cells.size()));
        if (limits.excluded) {
            // Left-out words never count as candidates, so the fewest-candidates choice stays true.
            const auto& bucket = index_.WordsOfLength(cells.size());
            auto& bits = slotBits_.back();
            for (std::size_t w = 0; w < bucket.size(); ++w) {
                if ((*limits.excluded)[static_cast<std::size_t>(bucket[w])]) {
                    // Word 70 is bit 6 of block 1, since 70 / 64 is 1 and 70 % 64 is 6.
                    bits[w / 64] &= ~(std::uint64_t{1} << (w % 64));
                }
            }
        }
        for (std::size_t p = 0; p < cells.size(); ++p) {
            // Lets Place go from a cell to the slots through it and to the position the cell has
            // in each.
            cellSlots_[static_cast<std::size_t>(cells[p])].push_back({static_cast<int>(s), static_cast<int>(p)});
        }
    }
    if (!Search()) {
        return std::nullopt;
    }
    std::vector<int> words;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const auto& bucket = index_.WordsOfLength(slots[s].cells.size());
        // Turns the position in the bucket back into an entry index.
        words.push_back(bucket[static_cast<std::size_t>(assigned_[s])]);
    }
    return words;
}

// On success the assignments are left in place for Fill to read. On failure each level has undone
// its own placements.
bool GridFiller::Search() {
    int best = -1;
    int bestCount = 0;
    WordBits bestBits;
    WordBits bits;
    for (std::size_t s = 0; s < slots_->size(); ++s) {
        if (assigned_[s] >= 0) {
            continue;
        }
        const std::size_t length = (*slots_)[s].cells.size();
        // A copy, so that masking out words already in the grid does not alter slotBits_, which
        // the trail restores without regard to used words.
        bits = slotBits_[s];
        const auto& used = used_[length];
        for (std::size_t b = 0; b < bits.size(); ++b) {
            bits[b] &= ~used[b];
        }
        const int count = WordIndex::Count(bits);
        // One open slot without candidates makes the whole branch hopeless, so it ends before any
        // word is tried.
        if (count == 0) {
            return false;
        }
        // Fewest candidates first; among equals the longer word, which constrains more cells.
        if (best < 0 || count < bestCount ||
            (count == bestCount && length > (*slots_)[static_cast<std::size_t>(best)].cells.size())) {
            best = static_cast<int>(s);
            bestCount = count;
            bestBits = bits;
        }
    }
    // No open slot is left, so the grid is full.
    if (best < 0) {
        return true;
    }
    const auto& bucket = index_.WordsOfLength((*slots_)[static_cast<std::size_t>(best)].cells.size());
    std::vector<std::pair<double, int>> order;
    order.reserve(static_cast<std::size_t>(bestCount));
    for (std::size_t b = 0; b < bestBits.size(); ++b) {
        std::uint64_t block = bestBits[b];
        while (block != 0) {
            const int bit = std::countr_zero(block);
            // Clears the lowest set bit: binary 1100 gives bit 2, becomes 1000, then gives bit 3.
            block &= block - 1;
            const int w = static_cast<int>(b * 64) + bit;
            const int entry = bucket[static_cast<std::size_t>(w)];
            // Conflicts and the limit are tested only here, so the count used to choose the slot
            // may be too high. If every word is refused, the loop below has nothing to try and the
            // search backs up.
            if (!Allowed(entry)) {
                continue;
            }
            const double base = static_cast<double>((*cost_)[static_cast<std::size_t>(entry)]);
            // The random term lets words of similar cost change places between seeds while much
            // dearer words still come late.
            order.emplace_back(base + random_->Unit() * 1.5, w);
        }
    }
    // Equal scores fall back to the bucket position, so the order is fully determined.
    std::sort(order.begin(), order.end());
    for (const auto& [score, w] : order) {
        // The budget counts placements over the whole search, not per level. Once it is negative,
        // each level returns in turn.
        if (--budget_ < 0) {
            return false;
        }
        const std::size_t mark = trail_.size();
        // Collected before Place, because afterwards the letters this word brought cannot be told
        // from those of crossing words, which Undo must leave alone.
        std::vector<int> setCells;
        for (int cell : (*slots_)[static_cast<std::size_t>(best)].cells) {
            if (letters_[static_cast<std::size_t>(cell)] < 0) {
                setCells.push_back(cell);
            }
        }
        Place(best, w);
        if (Search()) {
            return true;
        }
        Undo(best, w, mark, setCells);
        if (budget_ < 0) {
            return false;
        }
    }
    return false;
}

bool GridFiller::Allowed(int entry) const {
    const auto e = static_cast<std::size_t>(entry);
    if (blocked_[e] > 0 || (limits_.excluded && (*limits_.excluded)[e])) {
        return false;
    }
    // With maxLimited at 2, a third limited word is refused, while words outside the limited set
    // still pass.
    return !(limits_.limited && (*limits_.limited)[e] && limitedCount_ >= limits_.maxLimited);
}

// Called with 1 on placing and -1 on undoing. blocked_ holds counts rather than flags: if two
// placed words both rule out a third, removing one takes it from 2 to 1 and it stays blocked.
void GridFiller::Mark(int entry, int step) {
    const auto e = static_cast<std::size_t>(entry);
    if (limits_.conflicts) {
        for (int other : (*limits_.conflicts)[e]) {
            blocked_[static_cast<std::size_t>(other)] += step;
        }
    }
    if (limits_.limited && (*limits_.limited)[e]) {
        limitedCount_ += step;
    }
}

void GridFiller::Place(int slot, int bucketWord) {
    const auto& cells = (*slots_)[static_cast<std::size_t>(slot)].cells;
    const auto& bucket = index_.WordsOfLength(cells.size());
    Mark(bucket[static_cast<std::size_t>(bucketWord)], 1);
    const auto& letters = entries_[static_cast<std::size_t>(bucket[static_cast<std::size_t>(bucketWord)])].letters;
    assigned_[static_cast<std::size_t>(slot)] = bucketWord;
    used_[cells.size()][static_cast<std::size_t>(bucketWord) / 64] |= std::uint64_t{1} << (bucketWord % 64);
    for (std::size_t p = 0; p < cells.size(); ++p) {
        const auto cell = static_cast<std::size_t>(cells[p]);
        // A letter already there came from a crossing word, and this slot's candidates were
        // narrowed to match it at that time.
        if (letters_[cell] >= 0) {
            continue;
        }
        letters_[cell] = letters[p];
        for (const auto& crossing : cellSlots_[cell]) {
            if (crossing.slot == slot || assigned_[static_cast<std::size_t>(crossing.slot)] >= 0) {
                continue;
            }
            auto& bits = slotBits_[static_cast<std::size_t>(crossing.slot)];
            // Saved before the narrowing, so that Undo can put back exactly these bits.
            trail_.push_back({crossing.slot, bits});
            const auto& with = index_.WithLetter((*slots_)[static_cast<std::size_t>(crossing.slot)].cells.size(),
                                                 static_cast<std::size_t>(crossing.position), letters[p]);
            for (std::size_t b = 0; b < bits.size(); ++b) {
                bits[b] &= with[b];
            }
            touched_.push_back(crossing.slot);
        }
    }
    // Runs once all letters are set, so the cells of this word are skipped and only open ones are
    // examined.
    Propagate();
}

void GridFiller::Propagate() {
    // One round of letter agreement: an open cell of a narrowed slot can only hold letters that
    // some candidate of that slot has there, so the other slot through the cell keeps only the
    // words with one of those letters. This finds most dead ends a level earlier.
    WordBits allowed;
    for (int t : touched_) {
        const auto& tCells = (*slots_)[static_cast<std::size_t>(t)].cells;
        const auto& tBits = slotBits_[static_cast<std::size_t>(t)];
        for (std::size_t p = 0; p < tCells.size(); ++p) {
            const auto cell = static_cast<std::size_t>(tCells[p]);
            if (letters_[cell] >= 0) {
                continue;
            }
            for (const auto& other : cellSlots_[cell]) {
                if (other.slot == t || assigned_[static_cast<std::size_t>(other.slot)] >= 0) {
                    continue;
                }
                const std::size_t uLength = (*slots_)[static_cast<std::size_t>(other.slot)].cells.size();
                // Starts empty and gathers words letter by letter. If the narrowed slot can have
                // only A or K in this cell, the other slot keeps just its words with A or K there.
                allowed.assign(slotBits_[static_cast<std::size_t>(other.slot)].size(), 0);
                for (int letter = 0; letter < TurkishAlphabet::LetterCount; ++letter) {
                    const auto& tWith = index_.WithLetter(tCells.size(), p, letter);
                    bool any = false;
                    for (std::size_t b = 0; b < tBits.size() && !any; ++b) {
                        any = (tBits[b] & tWith[b]) != 0;
                    }
                    if (!any) {
                        continue;
                    }
                    const auto& uWith = index_.WithLetter(uLength, static_cast<std::size_t>(other.position), letter);
                    for (std::size_t b = 0; b < allowed.size(); ++b) {
                        allowed[b] |= uWith[b];
                    }
                }
                auto& uBits = slotBits_[static_cast<std::size_t>(other.slot)];
                bool narrows = false;
                for (std::size_t b = 0; b < uBits.size() && !narrows; ++b) {
                    // Saving a bitset only when a candidate would really go keeps the trail short.
                    narrows = (uBits[b] & ~allowed[b]) != 0;
                }
                if (narrows) {
                    trail_.push_back({other.slot, uBits});
                    for (std::size_t b = 0; b < uBits.size(); ++b) {
                        // If the narrowed slot has no candidates left, this empties the other one
                        // too, and the next Search sees a count of 0.
                        uBits[b] &= allowed[b];
                    }
                }
            }
        }
    }
    // Slots narrowed in this loop are not added to the list, which keeps it to one round. Clearing
    // it stops the next Place from repeating this work.
    touched_.clear();
}

// Placements must be undone in reverse order, with the trail mark and cells taken just before the
// matching Place.
void GridFiller::Undo(int slot, int bucketWord, std::size_t trailMark, const std::vector<int>& setCells) {
    const auto length = (*slots_)[static_cast<std::size_t>(slot)].cells.size();
    Mark(index_.WordsOfLength(length)[static_cast<std::size_t>(bucketWord)], -1);
    assigned_[static_cast<std::size_t>(slot)] = -1;
    used_[length][static_cast<std::size_t>(bucketWord) / 64] &= ~(std::uint64_t{1} << (bucketWord % 64));
    // A slot may be on the trail more than once. Unwinding from the newest entry makes the oldest
    // copy the last one restored, which is the state before the placement.
    while (trail_.size() > trailMark) {
        slotBits_[static_cast<std::size_t>(trail_.back().slot)] = std::move(trail_.back().bits);
        trail_.pop_back();
    }
    for (int cell : setCells) {
        letters_[static_cast<std::size_t>(cell)] = -1;
    }
}

}  // namespace Generator
