/*
 * Measures a catalogue of puzzles and prints the figures: clue variety, repeats, use of short
 * answers and broken giveaway rules. AddPuzzle reduces each puzzle to an id, a kind, a number and
 * its answer-clue pairs; it must have run for the whole catalogue before a report is asked for, as
 * the reports only read that list. The daily figures go through DailyOrder first, since a repeat
 * depends on what came earlier, while the rule figures take each grid by itself.
 */
#include "tools/report/ContentReport.h"

#include <algorithm>
#include <iomanip>
#include <set>

#include "platform/text/Utf8.h"
#include "tools/validator/PuzzleChecker.h"

namespace Report {

namespace {

// Gives one decimal, and 0.0 % for a whole of 0, so an empty catalogue does not divide by zero.
// Percent(1, 8) is "12.5 %"; a share already between 0 and 1 is passed with a whole of 1.
std::string Percent(double part, double whole) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << (whole > 0 ? 100.0 * part / whole : 0.0) << " %";
    return text.str();
}

// Daily puzzles in the order a solver meets them: day by day, mini, medium, big.
std::vector<const ContentReport::Puzzle*> DailyOrder(const std::vector<ContentReport::Puzzle>& puzzles) {
    // These point into the given vector and hold only as long as it does not change.
    std::vector<const ContentReport::Puzzle*> daily;
    for (const auto& p : puzzles) {
        if (p.kind != "pack") {
            daily.push_back(&p);
        }
    }
    auto rank = [](const std::string& kind) { return kind == "ds" ? 0 : kind == "dm" ? 1 : 2; };
    // The number decides before the kind, so the ds puzzle of day 2 follows everything of day 1.
    // The sort is stable: equal puzzles keep the order they were added in.
    std::stable_sort(daily.begin(), daily.end(), [&](const auto* a, const auto* b) {
        return a->number != b->number ? a->number < b->number : rank(a->kind) < rank(b->kind);
    });
    return daily;
}

}  // namespace

// Reads kind and number out of the id: "tr_daily_ds-12" gives kind "ds" and number 12. An id
// without the prefix is a pack, and one without a dash gets number 0.
void ContentReport::AddPuzzle(const std::string& puzzleId, const nlohmann::json& description) {
    Puzzle p;
    p.id = puzzleId;
    constexpr std::string_view daily = "tr_daily_";
    p.kind = puzzleId.rfind(daily, 0) == 0 ? puzzleId.substr(daily.size(), 2) : "pack";
    const auto dash = puzzleId.rfind('-');
    p.number = dash == std::string::npos ? 0 : std::atoi(puzzleId.c_str() + dash + 1);
    for (auto& word : Validator::PuzzleChecker::AnswersWithClues(description)) {
        p.slots.push_back({std::move(word.answer), std::move(word.clue)});
    }
    puzzles_.push_back(std::move(p));
}

// Gives, for each daily kind, the share of slots whose answer-clue pair also stood in one of the
// `window` puzzles before it. With a window of 2, a pair from the first puzzle (i = 0) is a repeat
// in the third, as 2 - 0 <= 2, but not in the fourth unless it came up in between. The "all" share
// divides the summed counts, so kinds with more slots weigh more.
std::map<std::string, double> ContentReport::RepeatShare(int window) const {
    std::map<std::string, std::vector<const Puzzle*>> byKind;
    for (const auto* p : DailyOrder(puzzles_)) {
        byKind[p->kind].push_back(p);
    }
    std::map<std::string, double> share;
    long allSlots = 0;
    long allRepeats = 0;
    for (const auto& [kind, list] : byKind) {
        std::map<std::pair<std::string, std::string>, int> last;
        long slots = 0;
        long repeats = 0;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            for (const auto& s : list[static_cast<std::size_t>(i)]->slots) {
                ++slots;
                const auto found = last.find({s.answer, s.clue});
                // The distance is in puzzles of this kind, not in day numbers, so a gap in the
                // numbering does not count.
                repeats += found != last.end() && i - found->second <= window ? 1 : 0;
            }
            // A second pass, so that a pair standing twice in one grid is not taken for a repeat
            // of itself.
            for (const auto& s : list[static_cast<std::size_t>(i)]->slots) {
                last[{s.answer, s.clue}] = i;
            }
        }
        share[kind] = slots > 0 ? static_cast<double>(repeats) / static_cast<double>(slots) : 0;
        allSlots += slots;
        allRepeats += repeats;
    }
    share["all"] = allSlots > 0 ? static_cast<double>(allRepeats) / static_cast<double>(allSlots) : 0;
    return share;
}

// Check gets one grid at a time, so answers of different puzzles are not compared; a grid without
// a breach prints nothing.
void ContentReport::PrintBreaches(std::ostream& out, const Validator::GiveawayRules& rules) const {
    for (const auto& p : puzzles_) {
        std::vector<Validator::GiveawayRules::Word> grid;
        for (const auto& s : p.slots) {
            grid.push_back({s.answer, s.clue});
        }
        for (const auto& b : rules.Check(grid)) {
            out << p.id << ": " << Validator::GiveawayRules::Describe(b) << "\n";
        }
    }
}

// Prints the totals, then clue variety, short answers, the daily view and the rules. The word list
// supplies only what the puzzles do not hold, such as marks and the number of clues on offer; an
// answer missing from it still counts in the totals.
void ContentReport::Print(std::ostream& out, const Validator::GiveawayRules& rules,
                          const std::vector<Generator::WordEntry>& words, int window) const {
    std::map<std::string, const Generator::WordEntry*> byAnswer;
    for (const auto& w : words) {
        byAnswer[w.answer] = &w;
    }
    long slotCount = 0;
    std::map<std::string, int> uses;
    std::map<std::string, std::map<std::string, int>> clueUses;
    for (const auto& p : puzzles_) {
        for (const auto& s : p.slots) {
            ++slotCount;
            ++uses[s.answer];
            ++clueUses[s.answer][s.clue];
        }
    }
    out << "Catalogue: " << puzzles_.size() << " puzzles, " << slotCount << " word slots, " << uses.size()
        << " answers\n";

    int oneClue = 0;
    int repeated = 0;
    for (const auto& [answer, count] : uses) {
        if (count >= 2) {
            ++repeated;
            oneClue += clueUses[answer].size() == 1 ? 1 : 0;
        }
    }
    // Answers used once have a single clue by nature, so they are added to the first figure and
    // left out of the second. With 10 answers, 6 of them repeated and 2 of those on one clue, this
    // prints 2 + 10 - 6 = 6 of 10, then 2 of 6.
    out << "Answers that always get the same clue: " << oneClue + static_cast<int>(uses.size()) - repeated << " of "
        << uses.size() << " (" << Percent(oneClue + static_cast<double>(uses.size()) - repeated, uses.size())
        << "); of those used twice or more " << oneClue << " of " << repeated << " (" << Percent(oneClue, repeated)
        << ")\n";

    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& [answer, count] : uses) {
        // The negated count lets the plain pair sort put the most used first, -9 before -4, with
        // ties in answer order.
        ranked.emplace_back(-count, answer);
    }
    std::sort(ranked.begin(), ranked.end());
    out << "Most used answers (uses, different clues):";
    for (std::size_t i = 0; i < ranked.size() && i < 12; ++i) {
        out << " " << ranked[i].second << " " << -ranked[i].first << "/" << clueUses[ranked[i].second].size();
    }
    out << "\n";
    long shortSlots = 0;
    int shortCounted = 0;
    int shortVaried = 0;
    for (const auto& [negCount, answer] : ranked) {
        // The list is still ordered by use, so the first 150 short answers met are the most used
        // ones. Length is in characters: "ÜÇ" counts as 2.
        if (Text::Utf8::Length(answer) <= 3 && shortCounted < 150) {
            ++shortCounted;
            shortSlots += -negCount;
            const auto found = byAnswer.find(answer);
            // Looks at the clues on offer in the word list, not at those the puzzles used.
            shortVaried += found != byAnswer.end() && found->second->clues.size() >= 2 ? 1 : 0;
        }
    }
    out << "The 150 most used answers of 2 and 3 letters fill " << Percent(shortSlots, slotCount) << " of the slots; "
        << shortVaried << " of them have two clues or more in the word list\n";

    // The daily solver's view.
    const auto daily = DailyOrder(puzzles_);
    int days = 0;
    for (const auto* p : daily) {
        // The highest number serves as the count of days, which fits a numbering from 1 without
        // gaps.
        days = std::max(days, p->number);
    }
    std::map<std::string, int> dailyUses;
    long dailySlots = 0;
    long seenBefore = 0;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto* p : daily) {
        for (const auto& s : p->slots) {
            ++dailySlots;
            ++dailyUses[s.answer];
            // Unlike RepeatShare, this looks back over all earlier daily puzzles of any kind. The
            // set is extended after the grid, so a grid does not repeat itself.
            seenBefore += seen.count({s.answer, s.clue});
        }
        for (const auto& s : p->slots) {
            seen.insert({s.answer, s.clue});
        }
    }
    // Without daily slots dailyUses is empty, and max_element would return an end iterator that
    // must not be read.
    if (dailySlots > 0) {
        const auto top = std::max_element(dailyUses.begin(), dailyUses.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
        // A stream of its own keeps the one-decimal format from sticking to out. 60 days and 24
        // uses give 2.5.
        std::ostringstream every;
        every << std::fixed << std::setprecision(1) << static_cast<double>(days) / top->second;
        out << "Daily: " << days << " days, " << dailySlots << " slots; the most used answer " << top->first
            << " comes every " << every.str() << " days to a solver of all three kinds\n";
        out << "Daily slots repeating an answer-clue pair already met (all kinds, " << days
            << " days): " << Percent(seenBefore, dailySlots) << "\n";
        out << "Daily slots repeating a pair of the previous " << window << " puzzles of their kind:";
        for (const auto& [kind, share] : RepeatShare(window)) {
            out << " " << kind << " " << Percent(share, 1);
        }
        out << "\n";
    }

    // The rules, grid by grid.
    std::map<Validator::GiveawayRules::Rule, std::set<std::string>> gridsBy;
    std::map<Validator::GiveawayRules::Rule, int> casesBy;
    int mutualGrids = 0;
    int oneWay = 0;
    std::set<std::string> oneWayGrids;
    int maxSymbols = 0;
    int rareInMini = 0;
    std::map<std::string, int> abbreviationSlots;
    for (const auto& p : puzzles_) {
        std::vector<Validator::GiveawayRules::Word> grid;
        int symbols = 0;
        for (const auto& s : p.slots) {
            grid.push_back({s.answer, s.clue});
            const auto found = byAnswer.find(s.answer);
            const bool symbol = Validator::GiveawayRules::IsSymbolClue(s.answer, s.clue);
            symbols += symbol ? 1 : 0;
            if (found != byAnswer.end()) {
                // A rare symbol counts only when the clue asks for the symbol; the same answer
                // under an ordinary clue does not.
                rareInMini += symbol && p.kind == "ds" && found->second->rareSymbol ? 1 : 0;
                if (found->second->abbreviation) {
                    ++abbreviationSlots[s.answer];
                }
            }
        }
        maxSymbols = std::max(maxSymbols, symbols);
        // A set, so several breaches with the same two answers make one pair here, though casesBy
        // counts each of them.
        std::set<std::pair<std::string, std::string>> names;
        for (const auto& b : rules.Check(grid)) {
            gridsBy[b.rule].insert(p.id);
            ++casesBy[b.rule];
            if (b.rule == Validator::GiveawayRules::Rule::ClueNamesAnswer) {
                names.insert({b.answer, b.other});
            }
        }
        bool mutual = false;
        // A pair whose reverse is also present makes the grid mutual; any other is a one-way case.
        // Pairs (A, B), (B, A) and (A, C) give one mutual grid and one one-way case, so a grid can
        // appear in both figures.
        for (const auto& [a, b] : names) {
            if (names.count({b, a})) {
                mutual = true;
            } else {
                ++oneWay;
                oneWayGrids.insert(p.id);
            }
        }
        mutualGrids += mutual ? 1 : 0;
    }
    using Rule = Validator::GiveawayRules::Rule;
    out << "Giveaways: " << mutualGrids << " grids where two answers clue each other, " << oneWay
        << " one-way cases in " << oneWayGrids.size() << " grids\n";
    for (Rule rule :
         {Rule::ClueNamesAnswer, Rule::SharedClue, Rule::AnswerStartsAnswer, Rule::SharedStem, Rule::TooManySymbols}) {
        // Reading with [] adds a zero entry for a rule without breaches, so each listed rule gets
        // its line.
        out << "  rule " << Validator::GiveawayRules::Name(rule) << ": " << casesBy[rule] << " cases in "
            << gridsBy[rule].size() << " grids\n";
    }
    out << "Element symbols: at most " << maxSymbols << " in one grid; rare symbols in mini slots: " << rareInMini
        << "\n";
    std::vector<std::pair<int, std::string>> abbreviations;
    for (const auto& [answer, count] : abbreviationSlots) {
        abbreviations.emplace_back(-count, answer);
    }
    // Negated counts again, so the 12 printed are the most used abbreviations.
    std::sort(abbreviations.begin(), abbreviations.end());
    out << "Abbreviation slots:";
    for (std::size_t i = 0; i < abbreviations.size() && i < 12; ++i) {
        out << " " << abbreviations[i].second << " " << -abbreviations[i].first;
    }
    out << "\n";
}

}  // namespace Report
