#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "tools/generator/WordList.h"
#include "tools/validator/GiveawayRules.h"

namespace Report {

// Figures about a catalogue of puzzle descriptions: how the answers and their clues repeat, above
// all for a solver of the daily puzzles, and how often the giveaway rules are broken.
class ContentReport {
public:
    // One puzzle of the catalogue, by its id ("tr_daily_ds-12", "tr_pp_1-3").
    void AddPuzzle(const std::string& puzzleId, const nlohmann::json& description);
    // Prints the figures; the word list gives the marks (abbreviations, rare symbols).
    void Print(std::ostream& out, const Validator::GiveawayRules& rules, const std::vector<Generator::WordEntry>& words,
               int window) const;

    struct Slot {
        std::string answer;
        std::string clue;
    };
    struct Puzzle {
        std::string id;
        std::string kind;  // "ds", "dm", "db", or "pack"
        int number = 0;
        std::vector<Slot> slots;
    };
    const std::vector<Puzzle>& Puzzles() const { return puzzles_; }

    // Share of the daily slots of each kind whose answer-clue pair the same kind used in its
    // previous `window` puzzles; the key "all" for every daily slot.
    std::map<std::string, double> RepeatShare(int window) const;
    // One line per broken rule, "puzzle id: rule ...".
    void PrintBreaches(std::ostream& out, const Validator::GiveawayRules& rules) const;

private:
    std::vector<Puzzle> puzzles_;
};

}  // namespace Report
