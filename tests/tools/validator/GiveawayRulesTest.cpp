/*
 * Checks the rules that keep one answer in a grid from giving away another. Rules builds a
 * GiveawayRules from a small suffix table, and Check takes the answers of a grid with their clues
 * and returns the breaches. One test gives a grid for each way of breaking a rule and expects the
 * right rule and answers. The other holds near misses that must all pass.
 */
#include <gtest/gtest.h>

#include "tools/validator/GiveawayRules.h"

namespace Validator {
namespace {

GiveawayRules Rules() {
    // One suffix pattern a line. Capitals stand for sounds that change with the word: CI is the Cİ
    // of GAZETECİ and lIk the LİK of GAZETELİK. A bracketed sound may be absent, so (y)A covers
    // the bare E that turns ZİL into ZİLE.
    auto table = StemTable::Parse("CI\nlIk\nlI\nsIz\nlAr\n(y)I\n(y)A\nDA\nDAn\n(n)In\n(y)lA\n");
    return GiveawayRules(std::move(*table));
}

using Rule = GiveawayRules::Rule;

TEST(GiveawayRulesTest, EachGridThatBreaksARuleIsNamedByTheRuleAndItsAnswers) {
    struct Case {
        const char* what;
        std::vector<GiveawayRules::Word> words;
        Rule rule;
        const char* answer;
        const char* other;
    };
    // Where a clue names an answer, the first name is the word whose clue gives something away and
    // the second the answer it gives. VOLT has the clue "Gerilim birimi", so it comes before
    // GERİLİM. "Suyu" leads back to SU through a suffix, and "Amasya'nın" to AMASYA. Too many
    // symbols is a matter of the whole grid, so both names are empty.
    const std::vector<Case> cases = {
        {"a clue word is another answer",
         {{"VOLT", "Gerilim birimi"}, {"GERİLİM", "Voltaj"}},
         Rule::ClueNamesAnswer,
         "VOLT",
         "GERİLİM"},
        {"each clues the other", {{"ESİR", "Tutsak"}, {"TUTSAK", "Esir"}}, Rule::ClueNamesAnswer, "TUTSAK", "ESİR"},
        {"in Turkish capitals", {{"DİL", "Lisan"}, {"LİSAN", "İnsanın dili"}}, Rule::ClueNamesAnswer, "LİSAN", "DİL"},
        {"a suffixed clue word", {{"ŞIRA", "Üzüm suyu"}, {"SU", "Hayat kaynağı"}}, Rule::ClueNamesAnswer, "ŞIRA", "SU"},
        {"a proper name with its ending",
         {{"ELMA", "Amasya'nın meyvesi"}, {"AMASYA", "Bir ilimiz"}},
         Rule::ClueNamesAnswer,
         "ELMA",
         "AMASYA"},
        {"two answers with one clue", {{"DEV", "Kocaman"}, {"DEVASA", "kocaman"}}, Rule::SharedClue, "DEV", "DEVASA"},
        {"one answer starts another",
         {{"KEMAL", "Bir ad"}, {"KEMALPAŞA", "İzmir ilçesi"}},
         Rule::AnswerStartsAnswer,
         "KEMAL",
         "KEMALPAŞA"},
        {"one stem, two suffixes",
         {{"GAZETECİ", "Muhabir"}, {"GAZETELİK", "Dergi rafı"}},
         Rule::SharedStem,
         "GAZETECİ",
         "GAZETELİK"},
        {"a case ending away", {{"ZİL", "Kapı çanı"}, {"ZİLE", "Tokat ilçesi"}}, Rule::SharedStem, "ZİL", "ZİLE"},
        {"three symbols",
         {{"AG", "Gümüşün simgesi"}, {"FE", "Demirin simgesi"}, {"NA", "Sodyumun sembolü"}},
         Rule::TooManySymbols,
         "",
         ""},
    };
    const auto rules = Rules();
    for (const auto& c : cases) {
        const auto breaches = rules.Check(c.words);
        // A grid may break several rules, so one breach with the right rule and both answers in
        // this order is enough.
        const bool named = std::any_of(breaches.begin(), breaches.end(), [&](const GiveawayRules::Breach& b) {
            return b.rule == c.rule && b.answer == c.answer && b.other == c.other;
        });
        EXPECT_TRUE(named) << c.what << ": "
                           << (breaches.empty() ? "no breach" : GiveawayRules::Describe(breaches.front()));
        if (!breaches.empty()) {
            // The first breach must be of the expected rule as well, so the order in which
            // breaches are reported matters. The check for an empty list above is needed before
            // front().
            EXPECT_EQ(
                GiveawayRules::Describe(breaches.front()).rfind(std::string("rule ") + GiveawayRules::Name(c.rule), 0),
                0u)
                << c.what;
        }
    }
}

TEST(GiveawayRulesTest, AFairGridBreaksNoRule) {
    // Each near miss stays just inside a rule. AG and FE are two element symbols, where three
    // would be too many. KALEM and KALIP share KAL, and ZİL and ZİR share Zİ, but neither pair has
    // a common stem.
    const std::vector<GiveawayRules::Word> words = {
        {"ÇAY", "Demlenen içecek"},
        {"KAŞ", "Göz üstündeki kıl"},
        {"ŞU", "O değil"},  // "o" names nothing
        {"ADA", "Denizdeki kara parçası"},
        {"AG", "Gümüşün simgesi"},
        {"FE", "Demirin simgesi"},
        {"HZ", "Frekans birimi simgesi"},  // a unit's symbol is no element
        {"KALEM", "Yazı aracı"},
        {"KALIP", "Biçim veren model"},  // alike for three letters only
        {"ZİL", "Kapı çanı"},
        {"ZİR", "Alt (eski)"},
        {"ANNE", "Valide"},  // ANN + E breaks vowel harmony
    };
    const auto breaches = Rules().Check(words);
    EXPECT_TRUE(breaches.empty()) << GiveawayRules::Describe(breaches.front());
}

}  // namespace
}  // namespace Validator
