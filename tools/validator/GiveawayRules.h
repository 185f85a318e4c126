#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/validator/StemTable.h"

namespace Validator {

// The rules an editor keeps inside one grid, so that no answer hands the solver another:
// no content word of a clue is another answer of the grid (or its stem), no two answers share a
// clue, no answer of four letters or more starts another answer or shares its stem, and no more
// than two clues ask for an element symbol.
class GiveawayRules {
public:
    static constexpr std::size_t MinPrefixLength = 4;
    static constexpr int MaxSymbolClues = 2;

    enum class Rule { ClueNamesAnswer, SharedClue, AnswerStartsAnswer, SharedStem, TooManySymbols };

    struct Word {
        std::string answer;
        std::string clue;
    };
    struct Breach {
        Rule rule;
        std::string answer;
        std::string other;  // the answer it gives away or clashes with; empty for a count rule
        std::string detail;
    };

    explicit GiveawayRules(StemTable stems) : stems_(std::move(stems)) {}

    static const char* Name(Rule rule);

    // A content word of `clue` is `answer`, one of its stems, or (for answers of four letters or
    // more) starts with it.
    bool ClueNames(std::string_view clue, std::string_view answer) const;
    // The two answers may not stand in one grid whatever their clues; the reason, or empty.
    std::string AnswersClash(std::string_view a, std::string_view b) const;
    // An element symbol asked for by the clue: "Gümüşün simgesi", "28. elementin simgesi".
    static bool IsSymbolClue(std::string_view answer, std::string_view clue);

    std::vector<Breach> Check(const std::vector<Word>& words) const;
    // "rule <name>: ..." naming the answers.
    static std::string Describe(const Breach& breach);

    const StemTable& Stems() const { return stems_; }

private:
    bool WordNames(std::u32string_view word, std::u32string_view answer) const;

    StemTable stems_;
};

}  // namespace Validator
