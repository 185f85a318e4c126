/*
 * Makes a whole puzzle from a seed: a layout, an answer for every slot and a clue for every
 * answer. The constructor works out once which answers may not share a grid and which answers a
 * clue gives away, and generation reads those tables on each attempt. An attempt runs layout, fill
 * and clue choice in that order; a failure in one of them drops it, and the next goes on with the
 * same random stream. Answers and clues are known by their index in the entry list, so the tables
 * fit only that list in that order.
 */
#include "tools/generator/PuzzleGenerator.h"

#include <algorithm>
#include <map>

#include "tools/validator/TurkishWords.h"

namespace Generator {

namespace {

// A pair the kind used lately costs more than any other choice; a symbol clue more than a word.
constexpr double kRecentClueCost = 1000;
constexpr double kSymbolClueCost = 50;
// An answer whose every clue the kind used lately, when one must be taken.
constexpr int kStaleAnswerCost = 40;
// When fresh pairs are asked for, attempts 1 to 300 bar stale answers, 301 to 550 admit those of
// up to three letters, and from 551 on longer ones may return too.
constexpr int kFreshAttempts = 300;
constexpr int kShortStaleAttempts = 550;
constexpr std::size_t kShortAnswer = 3;
constexpr int kMaxSymbols = Validator::GiveawayRules::MaxSymbolClues;

void AddUnique(std::vector<int>& list, int value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

}  // namespace

// The two length limits are equal, so no run above 7 letters is let through and longer ones are
// cut. A technical answer adds 8 to its cost, as much as a usage of 2 at 4 each.
SizeClass SizeClass::Mini() {
    SizeClass size{"mini", 6, 7, 7, 9, {}, 2000};
    size.layout.maxWordLength = 7;
    size.layout.longWordLength = 7;
    size.layout.interiorClueChance = 0.2;
    size.layout.maxTwoLetterWords = 3;
    size.technicalPenalty = 8;
    size.rareSymbols = false;
    return size;
}

// Up to two words may have 8 or 9 letters; further runs above 7 are cut.
SizeClass SizeClass::Medium() {
    SizeClass size{"medium", 8, 9, 10, 12, {}, 2000};
    size.layout.maxWordLength = 9;
    size.layout.longWordLength = 7;
    size.layout.maxLongWords = 2;
    size.layout.interiorClueChance = 0.24;
    size.layout.maxTwoLetterWords = 4;
    size.technicalPenalty = 4;
    return size;
}

// Up to two words may have 9 or 10 letters; further runs above 8 are cut.
SizeClass SizeClass::Big() {
    SizeClass size{"big", 10, 11, 13, 15, {}, 2000};
    size.layout.maxWordLength = 10;
    size.layout.longWordLength = 8;
    size.layout.maxLongWords = 2;
    size.layout.interiorClueChance = 0.27;
    size.layout.maxTwoLetterWords = 6;
    size.technicalPenalty = 2;
    return size;
}

// The filler keeps references to `index_` and to the caller's entries, so that list must outlive
// the generator. Without rules the conflict and clue-name lists stay empty, and no answer or clue
// is held back for giving another away.
PuzzleGenerator::PuzzleGenerator(const std::vector<WordEntry>& entries, const Validator::GiveawayRules* rules)
    : entries_(entries),
      index_(entries),
      filler_(index_, entries),
      conflicts_(entries.size()),
      clueNames_(entries.size()),
      symbolClue_(entries.size()),
      symbolOnly_(entries.size(), 0),
      rareOnly_(entries.size(), 0) {
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        const auto& entry = entries_[e];
        penalty_.push_back(IsTechnical(entry) ? 1 : 0);
        clueNames_[e].resize(entry.clues.size());
        // An entry without clues starts as false, so it is not counted as symbol-only.
        bool allSymbols = !entry.clues.empty();
        for (const auto& clue : entry.clues) {
            const bool symbol = entry.symbol && Validator::GiveawayRules::IsSymbolClue(entry.answer, clue);
            symbolClue_[e].push_back(symbol ? 1 : 0);
            allSymbols = allSymbols && symbol;
        }
        symbolOnly_[e] = allSymbols ? 1 : 0;
        rareOnly_[e] = allSymbols && entry.rareSymbol ? 1 : 0;
    }
    if (rules) {
        FindConflicts(*rules);
    }
}

bool PuzzleGenerator::IsTechnical(const WordEntry& entry) {
    if (entry.abbreviation) {
        return true;
    }
    static const char* const marks[] = {"simge", "sembol", "kısaltma", "kısaca", "(kısa)", "elementin"};
    // One clue without a mark makes the answer an ordinary word, while an empty clue list passes
    // the test and counts as technical. The search compares exact bytes, so a capitalised mark
    // does not match.
    return std::all_of(entry.clues.begin(), entry.clues.end(), [](const std::string& clue) {
        return std::any_of(std::begin(marks), std::end(marks),
                           [&](const char* mark) { return clue.find(mark) != std::string::npos; });
    });
}

const std::vector<int>& PuzzleGenerator::ClueNames(int entry, std::size_t clue) const {
    return clueNames_.at(static_cast<std::size_t>(entry)).at(clue);
}

void PuzzleGenerator::FindConflicts(const Validator::GiveawayRules& rules) {
    // Candidates come from indexes of answers and of their stems; the rules decide.
    std::map<std::u32string, int> byAnswer;
    std::map<std::u32string, std::vector<int>> byForm;
    std::vector<std::u32string> upper;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        upper.push_back(Validator::TurkishWords::Upper(entries_[e].answer));
        byAnswer[upper.back()] = static_cast<int>(e);
        byForm[upper.back()].push_back(static_cast<int>(e));
        for (const auto& stem : rules.Stems().Stems(upper.back())) {
            byForm[stem].push_back(static_cast<int>(e));
        }
    }
    // Finds the entries whose answer is a prefix of the word, from `MinPrefixLength` letters up to
    // the whole word, or shares a form with it. A short answer may miss the longer one that begins
    // with it, but the longer one finds the short one, and `conflict` records both sides.
    auto candidatesOf = [&](const std::u32string& word) {
        std::vector<int> found;
        for (std::size_t p = Validator::GiveawayRules::MinPrefixLength; p <= word.size(); ++p) {
            if (auto it = byAnswer.find(word.substr(0, p)); it != byAnswer.end()) {
                AddUnique(found, it->second);
            }
        }
        auto forms = rules.Stems().Stems(word);
        forms.push_back(word);
        for (const auto& form : forms) {
            if (auto it = byForm.find(form); it != byForm.end()) {
                for (int e : it->second) {
                    AddUnique(found, e);
                }
            }
        }
        return found;
    };
    auto conflict = [&](int a, int b) {
        AddUnique(conflicts_[static_cast<std::size_t>(a)], b);
        AddUnique(conflicts_[static_cast<std::size_t>(b)], a);
    };
    std::map<std::u32string, std::vector<int>> onlyClue;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        const int self = static_cast<int>(e);
        for (int other : candidatesOf(upper[e])) {
            if (other != self &&
                !rules.AnswersClash(entries_[e].answer, entries_[static_cast<std::size_t>(other)].answer).empty()) {
                conflict(self, other);
            }
        }
        const auto& clues = entries_[e].clues;
        for (std::size_t k = 0; k < clues.size(); ++k) {
            auto& names = clueNames_[e][k];
            for (const auto& word : Validator::TurkishWords::ContentWords(clues[k])) {
                for (int other : candidatesOf(word)) {
                    if (other != self && rules.ClueNames(clues[k], entries_[static_cast<std::size_t>(other)].answer)) {
                        AddUnique(names, other);
                    }
                }
            }
        }
        // An answer that every clue of this one names can never stand beside it.
        for (int other : clues.empty() ? std::vector<int>{} : clueNames_[e][0]) {
            // A name in every list must also be in the first, so scanning that one is enough. With
            // the lists {4, 9}, {9} and {2, 9}, only 9 becomes a conflict.
            const bool always = std::all_of(clueNames_[e].begin(), clueNames_[e].end(), [&](const std::vector<int>& n) {
                return std::find(n.begin(), n.end(), other) != n.end();
            });
            if (always) {
                conflict(self, other);
            }
        }
        // Entries with one and the same single clue cannot share a grid, because ChooseClues does
        // not use a clue text twice.
        if (clues.size() == 1) {
            onlyClue[Validator::TurkishWords::Upper(clues[0])].push_back(self);
        }
    }
    for (const auto& [clue, owners] : onlyClue) {
        for (std::size_t i = 0; i < owners.size(); ++i) {
            for (std::size_t j = i + 1; j < owners.size(); ++j) {
                conflict(owners[i], owners[j]);
            }
        }
    }
    for (auto& list : conflicts_) {
        std::sort(list.begin(), list.end());
    }
    for (auto& byClue : clueNames_) {
        for (auto& list : byClue) {
            std::sort(list.begin(), list.end());
        }
    }
}

// Gives each slot the index of a clue, in the order of `fill`. The choice is greedy and does not
// go back on a slot, so an empty result says that this order ran out of clues, not that no other
// choice exists.
std::optional<std::vector<std::size_t>> PuzzleGenerator::ChooseClues(const std::vector<int>& fill,
                                                                     const SizeClass& size, const ClueHistory* history,
                                                                     int kind, Random& random) const {
    std::vector<int> sorted = fill;
    std::sort(sorted.begin(), sorted.end());
    auto inGrid = [&](int entry) { return std::binary_search(sorted.begin(), sorted.end(), entry); };
    // The clues each slot may take at all, and a score for each (lower is better).
    std::vector<std::vector<std::pair<double, std::size_t>>> options(fill.size());
    for (std::size_t s = 0; s < fill.size(); ++s) {
        const auto e = static_cast<std::size_t>(fill[s]);
        for (std::size_t k = 0; k < entries_[e].clues.size(); ++k) {
            const auto& names = clueNames_[e][k];
            // A clue that names an answer of this grid would give it away, so it is dropped for
            // this fill only.
            if (std::any_of(names.begin(), names.end(), inGrid)) {
                continue;
            }
            const bool symbol = symbolClue_[e][k] != 0;
            if (symbol && !size.rareSymbols && entries_[e].rareSymbol) {
                continue;
            }
            // With two uses and nothing recent, a word clue scores 2 plus the random part; a
            // symbol clue with one use that is also recent scores 1051 plus that part. Recent
            // clues are thus a last resort rather than barred, and the random part varies the pick
            // between equals.
            double score = random.Unit() * 0.5 + (symbol ? kSymbolClueCost : 0);
            if (history) {
                score += history->Uses(fill[s], k) + (history->Recent(kind, fill[s], k) ? kRecentClueCost : 0);
            }
            options[s].emplace_back(score, k);
        }
        std::sort(options[s].begin(), options[s].end());
    }
    // The slots with the fewest choices choose first.
    std::vector<std::size_t> order(fill.size());
    for (std::size_t s = 0; s < order.size(); ++s) {
        order[s] = s;
    }
    // A slot with no option comes first and ends the choice at once. Ties keep slot order, so the
    // outcome does not depend on how the sort treats equals.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return options[a].size() < options[b].size(); });
    std::vector<std::size_t> chosen(fill.size(), 0);
    std::vector<std::u32string> taken;
    int symbols = 0;
    for (std::size_t s : order) {
        const auto e = static_cast<std::size_t>(fill[s]);
        bool found = false;
        for (const auto& [score, k] : options[s]) {
            const bool symbol = symbolClue_[e][k] != 0;
            std::u32string text = Validator::TurkishWords::Upper(entries_[e].clues[k]);
            // Texts are compared in upper case, so the same clue written in a different case still
            // counts as taken.
            if ((symbol && symbols >= kMaxSymbols) || std::find(taken.begin(), taken.end(), text) != taken.end()) {
                continue;
            }
            symbols += symbol ? 1 : 0;
            taken.push_back(std::move(text));
            chosen[s] = k;
            found = true;
            break;
        }
        if (!found) {
            return std::nullopt;
        }
    }
    return chosen;
}

// Afterwards `lastAttempts_` holds the number of the attempt that succeeded, or `attempts` + 1
// when none did.
std::optional<PuzzleGrid> PuzzleGenerator::Generate(const SizeClass& size, std::uint64_t seed,
                                                    const UsageTracker& usage, const ClueHistory* history, int kind,
                                                    bool freshPairsOnly, int attempts) {
    // A word seen in a recent puzzle costs more than a technical one.
    std::vector<int> cost(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        cost[i] = 4 * usage.Answers()[i] + penalty_[i] * size.technicalPenalty;
    }
    // Rare symbols stay out of the small grids; an answer whose every clue the kind used lately
    // stays out until one of them is old enough.
    // When no layout fills so within a few attempts, the next ones take stale short answers, whose
    // pool is small, and the last ones any stale answer, each at a high cost.
    std::vector<char> freshOnly(entries_.size(), 0);
    std::vector<char> freshLong(entries_.size(), 0);
    std::vector<char> rareOnly(entries_.size(), 0);
    std::vector<int> staleCost = cost;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        rareOnly[i] = !size.rareSymbols && rareOnly_[i];
        // Without a history or without `freshPairsOnly` nothing is stale, and all three exclusion
        // lists come out equal.
        const bool stale = freshPairsOnly && history && history->Stale(kind, static_cast<int>(i));
        freshOnly[i] = rareOnly[i] || stale;
        freshLong[i] = rareOnly[i] || (stale && entries_[i].letters.size() > kShortAnswer);
        staleCost[i] += stale ? kStaleAnswerCost : 0;
    }
    FillLimits limits;
    limits.conflicts = &conflicts_;
    // An answer with symbol clues alone is sure to use up one of the allowed symbol clues, so the
    // fill already keeps to the cap that ChooseClues applies later.
    limits.limited = &symbolOnly_;
    limits.maxLimited = kMaxSymbols;

    Random random(seed);
    // The size is drawn once, so every attempt works on the same columns and rows.
    const int cols = random.Between(size.minCols, size.maxCols);
    const int rows = random.Between(size.minRows, size.maxRows);
    for (lastAttempts_ = 1; lastAttempts_ <= attempts; ++lastAttempts_) {
        const bool fallback = freshPairsOnly && lastAttempts_ > kFreshAttempts;
        limits.excluded = !fallback ? &freshOnly : lastAttempts_ <= kShortStaleAttempts ? &freshLong : &rareOnly;
        auto layout = GridLayout::Generate(cols, rows, size.layout, random);
        if (!layout) {
            continue;
        }
        auto slots = layout->Slots(size.layout.maxWordLength);
        if (!slots) {
            continue;
        }
        auto fill =
            filler_.Fill(layout->CellCount(), *slots, fallback ? staleCost : cost, random, size.nodeBudget, limits);
        if (!fill) {
            continue;
        }
        auto clues = ChooseClues(*fill, size, history, kind, random);
        if (!clues) {
            continue;
        }
        std::vector<PlacedWord> words;
        // The fill, the slots and the chosen clues run parallel: position s in each speaks of the
        // same word, which is why none of them may be reordered before this point.
        for (std::size_t s = 0; s < slots->size(); ++s) {
            const int entry = (*fill)[s];
            const auto& word = entries_[static_cast<std::size_t>(entry)];
            words.push_back(PlacedWord{(*slots)[s], entry, word.answer, word.clues[(*clues)[s]], (*clues)[s]});
        }
        return PuzzleGrid(*layout, std::move(words));
    }
    return std::nullopt;
}

}  // namespace Generator
