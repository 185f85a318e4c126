/*
 * Breaks a small sound puzzle in one way at a time and expects the checker to name the fault. Tiny
 * returns the JSON of a 3 by 3 grid; each case changes its own copy and hands it to
 * PuzzleChecker::Check, which returns a list of messages, empty for a sound puzzle. Further tests
 * cover the answers with their clues, the length limit of a clue, and text that can't be parsed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tools/validator/PuzzleChecker.h"

namespace Validator {
namespace {

// # Ç #      clue cell 0: "Demlenen içecek" (ÇAY, down from the top row), "Göz üstündeki kıl" (KAŞ)
// K A Ş      clue cell 2: "O değil" (ŞU)
// # Y U      clue cell 6: "Yukarı" (YU)
nlohmann::json Tiny() {
    // Parsed anew on each call, so a case can change its puzzle without touching that of the next.
    // Cells are numbered row by row: cell 4 is the middle and cell 7 the middle of the bottom row.
    return nlohmann::json::parse(
        R"({"cols":3,"rows":3,"cells":[{"v":".","cl":["Demlenen içecek","Göz üstündeki kıl"]},)"
        R"({"v":"Ç","ar":["rd"]},{"v":".","cl":["O değil"]},{"v":"K","ar":["dr"]},{"v":"A"},)"
        R"({"v":"Ş","ar":["d"]},{"v":".","cl":["Yukarı"]},{"v":"Y","ar":["r"]},{"v":"U"}]})");
}

TEST(PuzzleCheckerTest, ASoundPuzzleHasNoProblems) {
    EXPECT_TRUE(PuzzleChecker::Check(Tiny()).empty());
    // Answers come in the order of their start cells: 1, 3, 5 and 7.
    EXPECT_EQ(PuzzleChecker::Answers(Tiny()), (std::vector<std::string>{"ÇAY", "KAŞ", "ŞU", "YU"}));
}

TEST(PuzzleCheckerTest, EachBrokenRuleIsNamed) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* problem;
    };
    // Cases look for part of a message, so the wording in the checker and here must change
    // together. Turning cell 7 into Ş makes the bottom row read ŞU, which already runs down from
    // cell 5.
    const std::vector<Case> cases = {
        {"short cell list", [](nlohmann::json& d) { d["cells"].erase(8); }, "not rows x cols = 9"},
        {"no cols", [](nlohmann::json& d) { d.erase("cols"); }, "\"cols\" is not a whole number"},
        {"lower-case letter", [](nlohmann::json& d) { d["cells"][4]["v"] = "a"; }, "not one upper-case Turkish letter"},
        {"letter of no Turkish keyboard", [](nlohmann::json& d) { d["cells"][4]["v"] = "Q"; }, "not one upper-case"},
        {"two letters in a cell", [](nlohmann::json& d) { d["cells"][4]["v"] = "AA"; }, "not one upper-case"},
        {"cell without v", [](nlohmann::json& d) { d["cells"][4].erase("v"); }, "has no text \"v\""},
        {"top-left letter",
         [](nlohmann::json& d) {
             // A braced pair with a text key becomes a JSON object, so the clue cell turns into
             // the letter cell {"v":"A"}.
             d["cells"][0] = {{"v", "A"}};
         },
         "top-left cell is not a clue"},
        {"word without its arrow", [](nlohmann::json& d) { d["cells"][1].erase("ar"); }, "has no arrow \"rd\""},
        {"arrow to no word", [](nlohmann::json& d) { d["cells"][4]["ar"] = {"d"}; }, "leads to no word"},
        {"unknown arrow", [](nlohmann::json& d) { d["cells"][4]["ar"] = {"x"}; }, "unknown arrow \"x\""},
        {"rd off the top row",
         [](nlohmann::json& d) {
             // "rd" belongs to a word that runs down from the top row, and cell 7 lies in the
             // bottom row. The correct "r" is kept, so the added arrow is the fault.
             d["cells"][7]["ar"] = {"r", "rd"};
         },
         "\"rd\" off its edge"},
        {"three clues", [](nlohmann::json& d) { d["cells"][0]["cl"].push_back("Fazla"); }, "has 3 clues"},
        {"clue cell without clue", [](nlohmann::json& d) { d["cells"][6].erase("cl"); }, "has no clue"},
        {"one clue for two words", [](nlohmann::json& d) { d["cells"][0]["cl"] = {"Tek ipucu"}; },
         "is the clue of 2 words"},
        {"a clue without a word",
         [](nlohmann::json& d) {
             // With two clues, the first is for the word on the right and the second for the word
             // below. Cell 2 is at the right edge and has only ŞU below it, so "Boşta" is left
             // without a word.
             d["cells"][2]["cl"] = {"Boşta", "O değil"};
         },
         "clue 1 \"Boşta\" is the clue of 0 words"},
        {"repeated answer", [](nlohmann::json& d) { d["cells"][7]["v"] = "Ş"; }, "the answer ŞU repeats"},
        {"letter in no word",
         [](nlohmann::json& d) {
             // Clue cells at 5 and 7 close off cell 8 from above and from the left. It lies in the
             // bottom right corner, so no word can reach it.
             d["cells"][5] = {{"v", "."}, {"cl", {"Kapalı"}}};
             d["cells"][7] = {{"v", "."}, {"cl", {"Kapalı"}}};
         },
         "is a letter cell in no word"},
        {"overlong clue", [](nlohmann::json& d) { d["cells"][6]["cl"] = {"Gökyüzüne doğru olan yön, yukarı taraf"}; },
         "too long"},
        {"clue of 25 characters", [](nlohmann::json& d) { d["cells"][6]["cl"] = {"Yukarı yön, gökyüzü yanı."}; },
         "too long"},
    };
    for (const auto& c : cases) {
        auto d = Tiny();
        c.change(d);
        const auto problems = PuzzleChecker::Check(d);
        // One change can break several rules, so the expected message may stand anywhere in the
        // list.
        const bool named = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.find(c.problem) != std::string::npos; });
        EXPECT_TRUE(named) << c.what << ": " << (problems.empty() ? "no problem found" : problems.front());
    }
}

TEST(PuzzleCheckerTest, EachAnswerComesWithTheClueTheGameShowsForIt) {
    const auto words = PuzzleChecker::AnswersWithClues(Tiny());
    std::vector<std::string> pairs;
    for (const auto& w : words) {
        pairs.push_back(w.answer + "=" + w.clue);
    }
    // Cell 0 holds two clues: the first goes to ÇAY on its right and the second to KAŞ below it.
    EXPECT_EQ(pairs,
              (std::vector<std::string>{"ÇAY=Demlenen içecek", "KAŞ=Göz üstündeki kıl", "ŞU=O değil", "YU=Yukarı"}));
    auto d = Tiny();
    // The limit counts characters, not bytes: this clue takes 30 bytes in UTF-8. One more
    // character, as in the case with the full stop above, is too long.
    d["cells"][6]["cl"] = {"Yukarı yön, gökyüzü yanı"};  // 24 characters fit
    EXPECT_TRUE(PuzzleChecker::Check(d).empty());
}

TEST(PuzzleCheckerTest, TextThatIsNotJsonIsOneProblem) {
    // Broken JSON comes back as a single message and not as an exception.
    EXPECT_EQ(PuzzleChecker::CheckText("{\"cols\":3,"), std::vector<std::string>{"the description is not valid JSON"});
}

}  // namespace
}  // namespace Validator
