/*
 * Groups the words by length and builds the bit sets for each group once, in the constructor;
 * afterwards everything is read-only. A bit number is a rank within its length group, not an entry
 * index: bit 3 of a set for length 5 means the entry WordsOfLength(5)[3].
 */
#include "tools/generator/WordIndex.h"

#include <bit>

#include "tools/generator/TurkishAlphabet.h"

namespace Generator {

WordIndex::WordIndex(const std::vector<WordEntry>& entries) : buckets_(WordList::MaxLength + 1) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t length = entries[i].letters.size();
        if (length < buckets_.size()) {
            buckets_[length].words.push_back(static_cast<int>(i));
        }
    }
    for (std::size_t length = 0; length < buckets_.size(); ++length) {
        Bucket& bucket = buckets_[length];
        // Rounds up to whole blocks: 64 words need 1, 65 need 2, none need 0. The sets of one
        // length share this size, so they can be combined block by block.
        const std::size_t blocks = (bucket.words.size() + 63) / 64;
        bucket.all.assign(blocks, 0);
        bucket.byPositionLetter.assign(length * TurkishAlphabet::LetterCount, WordBits(blocks, 0));
        for (std::size_t w = 0; w < bucket.words.size(); ++w) {
            const auto bit = std::uint64_t{1} << (w % 64);
            bucket.all[w / 64] |= bit;
            const auto& letters = entries[static_cast<std::size_t>(bucket.words[w])].letters;
            for (std::size_t p = 0; p < length; ++p) {
                // Position 2 with letter 5 is set 2 * 29 + 5 = 63.
                bucket.byPositionLetter[p * TurkishAlphabet::LetterCount + letters[p]][w / 64] |= bit;
            }
        }
    }
}

const std::vector<int>& WordIndex::WordsOfLength(std::size_t length) const {
    // Static, so that the returned reference stays valid for a length outside the index.
    static const std::vector<int> none;
    return length < buckets_.size() ? buckets_[length].words : none;
}

const WordBits& WordIndex::WithLetter(std::size_t length, std::size_t position, int letter) const {
    return buckets_.at(length).byPositionLetter.at(position * TurkishAlphabet::LetterCount +
                                                   static_cast<std::size_t>(letter));
}

WordBits WordIndex::All(std::size_t length) const {
    return length < buckets_.size() ? buckets_[length].all : WordBits{};
}

int WordIndex::Count(const WordBits& bits) {
    int count = 0;
    for (auto block : bits) {
        count += std::popcount(block);
    }
    return count;
}

}  // namespace Generator
