/*
 * Checks Turkish upper and lower casing of UTF-8 text, where i pairs with İ and ı with I. The
 * parameterised test repeats the same tables under several pairs of ICU default and process
 * locale, since neither may change the result. A separate test covers bytes that are not valid
 * UTF-8.
 */
#include "platform/text/TurkishCase.h"

#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/text/ScopedLocale.h"

namespace {

using TextTest::Environment;
using TextTest::ScopedLocale;

// Each parameter is one locale pair; the test body applies it through ScopedLocale, so the fixture
// needs no state.
class TurkishCase : public testing::TestWithParam<Environment> {};

TEST_P(TurkishCase, UsesTurkishRulesWhateverTheLocale) {
    ScopedLocale locale(GetParam());
    if (!locale.ProcessSet()) {
        GTEST_SKIP() << "locale " << GetParam().processLocale << " is not installed";
    }
    // Text already in capitals, such as İI, must come back unchanged, and digits and spaces pass
    // through.
    const std::pair<std::string, std::string> upper[] = {
        {"istanbul", "İSTANBUL"}, {"ılık", "ILIK"},   {"çğöşü", "ÇĞÖŞÜ"},
        {"İI", "İI"},             {"kedi 12", "KEDİ 12"}, {"", ""},
    };
    for (const auto& [in, out] : upper) {
        EXPECT_EQ(Text::ToUpperTr(in), out) << in;
    }
    const std::pair<std::string, std::string> lower[] = {
        {"ISPARTA", "ısparta"}, {"İZMİR", "izmir"}, {"ÇĞÖŞÜ", "çğöşü"}, {"iı", "iı"},
    };
    for (const auto& [in, out] : lower) {
        EXPECT_EQ(Text::ToLowerTr(in), out) << in;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, TurkishCase,
                         testing::Values(Environment{"en_US", "C"}, Environment{"en_US", "C.UTF-8"},
                                         Environment{"en_US", "en_US.UTF-8"}, Environment{"tr_TR", "tr_TR.UTF-8"},
                                         Environment{"tr_TR", "C.UTF-8"}),
                         [](const testing::TestParamInfo<Environment>& info) {
                             std::string name = std::string("icu_") + info.param.icuDefault + "_process_" +
                                                info.param.processLocale;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so C.UTF-8 ends up as C_UTF_8.
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// 0xFF cannot occur in UTF-8. It is replaced by U+FFFD, the three bytes EF BF BD, while the a
// before it is still upper-cased.
TEST(TurkishCaseDamage, ReplacesBadBytes) { EXPECT_EQ(Text::ToUpperTr("a\xFF"), "A\xEF\xBF\xBD"); }

}  // namespace
