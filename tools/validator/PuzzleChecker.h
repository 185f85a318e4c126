#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Validator {

// Checks one puzzle description against the rules a fair arrow-word must keep, worked out from the
// cells the way the game reads them: words are the runs of two or more letter cells, a word's clue
// is found by the position of its first cell, a clue tap follows the arrows. Each problem is one
// line of text; an empty list means the puzzle is sound.
class PuzzleChecker {
public:
    static std::vector<std::string> CheckText(std::string_view descriptionText);
    static std::vector<std::string> Check(const nlohmann::json& description);

    // The answers of a sound puzzle, in word order (right words and down words by start cell).
    static std::vector<std::string> Answers(const nlohmann::json& description);

    struct AnswerClue {
        std::string answer;
        std::string clue;  // empty when the word has no clue
    };
    // The answers with the clue the game shows for each, in word order.
    static std::vector<AnswerClue> AnswersWithClues(const nlohmann::json& description);

    // Longer clues do not fit a clue cell.
    static constexpr std::size_t MaxClueLength = 24;
};

}  // namespace Validator
