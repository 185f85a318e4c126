/*
 * Checks the conversions between numbers and text in both directions, including the inputs that
 * parsing must refuse. Formatting has to write a dot whatever the C or C++ locale says, while
 * parsing takes a dot or a comma as the decimal mark. Two tests change process-wide locale state
 * and put it back, so that later tests in the same run are not affected.
 */
#include "platform/text/Numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>

#include <gtest/gtest.h>

#include "tests/platform/text/ScopedLocale.h"

namespace {

// A C++ locale whose decimal mark is "," and whose grouping is ".", as in Turkish.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte value 3 asks for groups of three digits, so a stream using this locale would print
    // 1234 as 1.234.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Numbers, FormatsTheShortestFloatTextWithADot) {
    // The shorter of fixed and exponent notation is expected: 1e+08 takes five characters where
    // 100000000 takes nine. 0.3f must print as 0.3, without the digits of its inexact binary
    // value.
    const std::pair<float, const char*> cases[] = {
        {0.75f, "0.75"}, {0.3f, "0.3"}, {1.0f, "1"},         {0.0f, "0"},
        {-2.5f, "-2.5"}, {1e-05f, "1e-05"}, {1e8f, "1e+08"}, {0.999f, "0.999"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Text::FormatFloat(value), text);
    }
    EXPECT_EQ(Text::FormatDouble(0.1), "0.1");
}

TEST(Numbers, FloatTextIgnoresTheCppGlobalLocale) {
    // The new locale owns the facet and deletes it with its last reference, so there is no delete
    // here.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(Text::FormatFloat(0.75f), "0.75");
    EXPECT_EQ(Text::ParseFloat("0.75"), 0.75f);
    // Reached even when a check above fails, because EXPECT macros record the failure and carry
    // on.
    std::locale::global(std::locale::classic());
}

TEST(Numbers, FloatTextIgnoresATurkishProcessLocale) {
    TextTest::ScopedLocale locale({"tr_TR", "tr_TR.UTF-8"});
    // Without the installed locale the C library would keep its old decimal mark, and the checks
    // below would pass without testing anything.
    if (!locale.ProcessSet()) {
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    }
    EXPECT_EQ(Text::FormatFloat(0.75f), "0.75");
    EXPECT_EQ(Text::ParseFloat("0,75"), 0.75f);
}

TEST(Numbers, ParsesEitherDecimalMarkButNoGrouping) {
    // An empty {} means the text must be refused. One comma or one dot is a decimal mark, so 0,75
    // is 0.75, but a second mark makes the text invalid. 1e99 is refused because it exceeds the
    // largest float, about 3.4e38. Spaces, trailing letters and double signs are refused too.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"0.75", 0.75f},  {"0,75", 0.75f},  {"75", 75.0f},     {"-0,5", -0.5f},  {"+1.5", 1.5f},
        {"1e-05", 1e-05f}, {"1E+15", 1e15f}, {".5", 0.5f},     {"1,234.5", {}},   {"1.234,5", {}},
        {"1,234,5", {}},  {"", {}},          {" 1", {}},        {"1 ", {}},        {"abc", {}},
        {"nan", {}},      {"inf", {}},       {"1e99", {}},      {"--1", {}},       {"+-1", {}},
        {"+", {}},        {"0x10", {}},      {"1.5f", {}},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(Text::ParseFloat(text), value) << text;
    }
    EXPECT_EQ(Text::ParseDouble("0,1"), 0.1);
}

TEST(Numbers, FloatTextReadsBackExactly) {
    // The shortest text must still identify one float, so the comparison is exact, with no
    // tolerance, up to both ends of the normal positive range.
    const float values[] = {0.1f, 1.0f / 3.0f, 0.999f, 123456.789f, std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(), -7.25e-30f};
    for (float v : values) {
        EXPECT_EQ(Text::ParseFloat(Text::FormatFloat(v)), v) << Text::FormatFloat(v);
    }
}

TEST(Numbers, ParsesIntegersStrictly) {
    // 2147483648 is one above the 32-bit maximum and must give no value instead of wrapping.
    // Leading zeros are accepted and do not mean octal: 007 is 7.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"0", 0},     {"42", 42}, {"-7", -7},   {"+7", 7},     {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", {}},       {"12a", {}},  {"", {}},      {" 1", {}},
        {"1.0", {}},  {"0x10", {}}, {"-", {}},  {"+-1", {}},   {"007", 7},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(Text::ParseInt(text), value) << text;
    }
    EXPECT_EQ(Text::ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Text::ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(Numbers, PadsIntegers) {
    // Digits is a minimum that leaves out the sign, so -5 with 2 gives -05 and 123 stays whole.
    // The smallest 64-bit value has no positive counterpart, so code that negates it to get the
    // digits would overflow.
    const std::tuple<std::int64_t, int, const char*> cases[] = {
        {5, 2, "05"},   {12, 2, "12"},   {123, 2, "123"}, {-5, 2, "-05"}, {0, 2, "00"},
        {7, 4, "0007"}, {7, 0, "7"},     {std::numeric_limits<std::int64_t>::min(), 2, "-9223372036854775808"},
    };
    for (const auto& [value, digits, text] : cases) {
        EXPECT_EQ(Text::FormatPadded(value, digits), text);
    }
    EXPECT_EQ(Text::FormatD2(9), "09");
    EXPECT_EQ(Text::FormatInt(-42), "-42");
}

}  // namespace
