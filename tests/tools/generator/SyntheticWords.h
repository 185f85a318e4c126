#pragma once

#include <string>
#include <vector>

#include "tools/generator/TurkishAlphabet.h"
#include "tools/generator/WordList.h"

namespace Generator {

// Every string over a few letters up to a length: a list under which any layout fills, so that a
// test sees the generator's rules rather than the word list's gaps.
inline std::vector<WordEntry> SyntheticWords(const std::string& letters, std::size_t maxLength) {
    const auto alphabet = *TurkishAlphabet::Letters(letters);
    std::vector<WordEntry> entries;
    std::vector<std::vector<std::uint8_t>> level = {{}};
    for (std::size_t length = 1; length <= maxLength; ++length) {
        std::vector<std::vector<std::uint8_t>> next;
        for (const auto& prefix : level) {
            for (auto letter : alphabet) {
                auto word = prefix;
                word.push_back(letter);
                next.push_back(word);
            }
        }
        level = std::move(next);
        if (length < 2) {
            continue;
        }
        for (const auto& word : level) {
            const std::string answer = TurkishAlphabet::Text(word);
            entries.push_back(WordEntry{answer, word, {"İpucu " + std::to_string(entries.size())}, "synthetic"});
        }
    }
    return entries;
}

}  // namespace Generator
