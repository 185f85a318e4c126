/*
 * Finds the ways in which one answer of a grid gives away another, and puts each into words. Check
 * walks over pairs of words, asking ClueNames about the clues and AnswersClash about the answers.
 * Both compare upper-cased text and turn to the stem table held in the object for inflected forms.
 * The detail of a breach changes its meaning with the rule, and Describe reads it by the same
 * rule, so a new rule touches Name, Describe and Check together.
 */
#include "tools/validator/GiveawayRules.h"

#include <algorithm>

#include "platform/text/Utf8.h"
#include "tools/validator/TurkishWords.h"

namespace Validator {

namespace {

// The start must be strictly shorter than the text: equal texts give false, so callers handle
// equality themselves.
bool StartsWith(std::u32string_view text, std::u32string_view start) {
    return text.size() > start.size() && text.substr(0, start.size()) == start;
}

}  // namespace

const char* GiveawayRules::Name(Rule rule) {
    switch (rule) {
        case Rule::ClueNamesAnswer:
            return "clue-names-answer";
        case Rule::SharedClue:
            return "shared-clue";
        case Rule::AnswerStartsAnswer:
            return "answer-starts-answer";
        case Rule::SharedStem:
            return "shared-stem";
        case Rule::TooManySymbols:
            return "too-many-symbols";
    }
    return "unknown";
}

// Both arguments must already be upper-case, since letters are compared as they stand. The tests
// run from equality to prefix to stems.
bool GiveawayRules::WordNames(std::u32string_view word, std::u32string_view answer) const {
    if (word == answer) {
        return true;
    }
    // The length limit keeps short answers from matching by chance: a three-letter answer is not
    // looked for at the start of longer words.
    if (answer.size() >= MinPrefixLength && StartsWith(word, answer)) {
        return true;
    }
    // Stems count once one of the two is long enough to carry a suffix of its own.
    return std::max(word.size(), answer.size()) >= MinPrefixLength && stems_.SharedStem(word, answer).has_value();
}

bool GiveawayRules::ClueNames(std::string_view clue, std::string_view answer) const {
    const std::u32string upper = TurkishWords::Upper(answer);
    const auto words = TurkishWords::ContentWords(clue);
    return std::any_of(words.begin(), words.end(), [&](const std::u32string& w) { return WordNames(w, upper); });
}

std::string GiveawayRules::AnswersClash(std::string_view a, std::string_view b) const {
    const std::u32string ua = TurkishWords::Upper(a);
    const std::u32string ub = TurkishWords::Upper(b);
    if (ua == ub) {
        return {};
    }
    // On equal lengths ua counts as the shorter; the prefix test then fails, as the two differ,
    // and only the stems can clash.
    const auto& shorter = ua.size() <= ub.size() ? ua : ub;
    const auto& longer = ua.size() <= ub.size() ? ub : ua;
    if (shorter.size() >= MinPrefixLength && StartsWith(longer, shorter)) {
        return Text::Utf8::Encode(shorter) + " starts " + Text::Utf8::Encode(longer);
    }
    // The longer answer decides here, so a two-letter answer can still clash with a four-letter
    // one, while two three-letter answers are never compared by stem.
    if (longer.size() >= MinPrefixLength) {
        if (auto stem = stems_.SharedStem(ua, ub)) {
            return "the stem " + Text::Utf8::Encode(*stem);
        }
    }
    return {};
}

bool GiveawayRules::IsSymbolClue(std::string_view answer, std::string_view clue) {
    // An answer of three or more characters is ruled out before the clue is looked at.
    if (Text::Utf8::Length(answer) > 2) {
        return false;
    }
    const std::u32string upper = TurkishWords::Upper(clue);
    // A unit's symbol ("Frekans birimi simgesi") is no element.
    return (upper.find(U"SİMGE") != std::u32string::npos || upper.find(U"SEMBOL") != std::u32string::npos) &&
           upper.find(U"BİRİM") == std::u32string::npos;
}

std::vector<GiveawayRules::Breach> GiveawayRules::Check(const std::vector<Word>& words) const {
    std::vector<Breach> breaches;
    int symbols = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        // Counted once per word, outside the pair loop, so the number of other words does not
        // inflate it.
        symbols += IsSymbolClue(w.answer, w.clue) ? 1 : 0;
        for (std::size_t j = 0; j < words.size(); ++j) {
            const Word& o = words[j];
            if (i == j || w.answer == o.answer) {
                continue;
            }
            // Runs for both orders of a pair, because the clue of the first may name the second
            // without the reverse being true.
            if (ClueNames(w.clue, o.answer)) {
                breaches.push_back({Rule::ClueNamesAnswer, w.answer, o.answer, w.clue});
            }
            // The remaining rules are symmetric. Skipping j < i reports each pair once: words 0
            // and 3 are compared at i = 0 and passed over at i = 3.
            if (j < i) {
                continue;
            }
            if (TurkishWords::Upper(w.clue) == TurkishWords::Upper(o.clue)) {
                breaches.push_back({Rule::SharedClue, w.answer, o.answer, w.clue});
            }
            const std::string clash = AnswersClash(w.answer, o.answer);
            if (!clash.empty()) {
                // The rule is recognised by the wording AnswersClash returns, so changing " starts
                // " there means changing it here too.
                const bool prefix = clash.find(" starts ") != std::string::npos;
                breaches.push_back({prefix ? Rule::AnswerStartsAnswer : Rule::SharedStem, w.answer, o.answer, clash});
            }
        }
    }
    // Two symbol clues pass; a third adds a single breach for the whole grid, with both answers
    // left empty.
    if (symbols > MaxSymbolClues) {
        breaches.push_back({Rule::TooManySymbols, {}, {}, std::to_string(symbols) + " element symbols"});
    }
    return breaches;
}

std::string GiveawayRules::Describe(const Breach& b) {
    std::string text = std::string("rule ") + Name(b.rule) + ": ";
    switch (b.rule) {
        case Rule::ClueNamesAnswer:
            return text + "the clue \"" + b.detail + "\" of " + b.answer + " names the answer " + b.other;
        case Rule::SharedClue:
            return text + b.answer + " and " + b.other + " share the clue \"" + b.detail + "\"";
        case Rule::AnswerStartsAnswer:
            return text + b.detail;
        case Rule::SharedStem:
            return text + b.answer + " and " + b.other + " share " + b.detail;
        case Rule::TooManySymbols:
            return text + b.detail + ", at most " + std::to_string(MaxSymbolClues);
    }
    return text;
}

}  // namespace Validator
