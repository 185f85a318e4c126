#pragma once

#include <cstdint>
#include <vector>

#include "tools/generator/WordList.h"

namespace Generator {

// A set of words of one length, one bit per word of that length.
using WordBits = std::vector<std::uint64_t>;

// The words of a list grouped by length, with one bit set per (position, letter) so that the words
// fitting a partly filled slot are the AND of a few sets.
class WordIndex {
public:
    explicit WordIndex(const std::vector<WordEntry>& entries);

    // Entry indexes of the words of a length, in list order; bit i of a set stands for entry i here.
    const std::vector<int>& WordsOfLength(std::size_t length) const;
    const WordBits& WithLetter(std::size_t length, std::size_t position, int letter) const;
    WordBits All(std::size_t length) const;

    static int Count(const WordBits& bits);

private:
    struct Bucket {
        std::vector<int> words;
        std::vector<WordBits> byPositionLetter;  // position * letters + letter
        WordBits all;
    };
    std::vector<Bucket> buckets_;
};

}  // namespace Generator
