/*
 * Checks a theme's lookup of colours and sprites by key and its reading from JSON text. Colours
 * are looked up in a map that the first lookup fills from the public list, so the list has to be
 * complete by then. Missing keys and unreadable entries cost a warning each and the rest carries
 * on, while a text that is no theme gives a null result and one error.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tests/toolkit/theme/ThemeFixture.h"
#include "toolkit/theme/Theme.h"

namespace {

using TavTools::TavTheme::Theme;

TEST(ThemeTest, LaterDuplicateWinsAndMissingKeyFallsBackToTransparentBlackWithAWarning) {
    Engine::Log::Capture log;
    // Key "a" is listed twice, red and then blue; filling the map in list order leaves blue, and
    // the duplicate itself is not logged.
    auto theme = ThemeTests::MakeTheme("light", {{"a", {1, 0, 0, 1}}, {"b", {0, 1, 0, 1}}, {"a", {0, 0, 1, 1}}});
    EXPECT_EQ(theme->GetColor("a"), Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(theme->GetColor("b"), Engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(theme->GetColor("missing"), Engine::Color::Clear());
    EXPECT_EQ(theme->GetSprite("missing"), nullptr);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning), (std::vector<std::string>{"Key 'missing' not found in ThemeSet.",
                                                                              "Key 'missing' not found in ThemeSet."}));
}

TEST(ThemeTest, MapIsBuiltOnceFromTheListAtFirstLookup) {
    auto theme = ThemeTests::MakeTheme("light", {{"a", {1, 0, 0, 1}}});
    EXPECT_EQ(theme->GetColor("a"), Engine::Color(1, 0, 0, 1));
    // Reaches only the list: the lookup above has already built the map, so "late" counts as
    // missing.
    theme->colors.push_back({"late", {0, 1, 0, 1}});
    Engine::Log::Capture log;
    EXPECT_EQ(theme->GetColor("late"), Engine::Color::Clear()) << "never rebuilt";
}

TEST(ThemeTest, ReadsHexAndFloatColoursAndLeavesBrokenEntriesOut) {
    Engine::Log::Capture log;
    // Three of the six entries survive. "#ff8000" has no alpha digits and becomes opaque, with
    // 0x80 = 128 giving green 128/255; in "#00000080" the last pair is the alpha. The too short
    // hex value, the nameless entry and the array of two numbers are dropped with one warning
    // each.
    const auto theme = Theme::FromJson(R"({"themeId": "dark", "colors": [
        {"name": "opaque", "value": "#ff8000"},
        {"name": "faded", "value": "#00000080"},
        {"name": "floats", "value": [0.25, 0.5, 0.75, 1]},
        {"name": "bad", "value": "#12"},
        {"value": "#ffffff"},
        {"name": "short", "value": [1, 1]}]})",
                                       "dark");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->themeId, "dark");
    ASSERT_EQ(theme->colors.size(), 3u);
    EXPECT_EQ(theme->GetColor("opaque"), Engine::Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(theme->GetColor("faded"), Engine::Color(0, 0, 0, 128 / 255.0f));
    EXPECT_EQ(theme->GetColor("floats"), Engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 3u);
}

TEST(ThemeTest, TextsThatAreNoThemeGiveNoneWithAnError) {
    Engine::Log::Capture log;
    for (const char* text : {"", "[1, 2]", "{\"colors\": []}", "{\"themeId\": 3}", "{\"themeId\": \"x\""}) {
        // Cleared for each text, so that the count of one error belongs to this text alone.
        log.Clear();
        EXPECT_FALSE(Theme::FromJson(text, "broken")) << text;
        EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1u) << text;
    }
}

}  // namespace
