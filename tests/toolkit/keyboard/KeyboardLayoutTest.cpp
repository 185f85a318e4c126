/*
 * Checks the keyboard layouts as data and as generated rows. The shipped ones must load without
 * warnings, hold the whole alphabet and nearly fill the keyboard's width, while hand-written JSON
 * shows which defaults the reader applies and what it rejects.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/log/Log.h"
#include "platform/text/TurkishCase.h"
#include "platform/text/Utf8.h"
#include "tests/toolkit/keyboard/KeyboardFixture.h"

namespace {

// The 29 letters of the Turkish alphabet, so a layout with Q, W or X as a character key would
// fail.
const std::set<std::string> kTurkishLetters = {"A", "B", "C", "Ç", "D", "E", "F", "G", "Ğ", "H",
                                               "I", "İ", "J", "K", "L", "M", "N", "O", "Ö", "P",
                                               "R", "S", "Ş", "T", "U", "Ü", "V", "Y", "Z"};
// Wider than what the shipped layouts use: they must hold exactly [tab] and [backspace], as
// checked per layout below.
const std::set<std::string> kControlKeys = {"[tab]",  "[backspace]", "[delete]", "[space]",
                                            "[left]", "[right]",     "[up]",     "[down]"};

TEST(KeyboardLayoutTest, ShippedLayoutsHoldTheTurkishAlphabetAndControlKeys) {
    Engine::Log::Capture log;
    const auto layouts = KeyboardLayout::LoadFolder();
    // The order counts as well as the number, since the golden test draws whichever layout comes
    // first.
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_EQ(layouts[0]->layoutId, "tr_q_compact");
    EXPECT_EQ(layouts[1]->layoutId, "tr_f");
    EXPECT_EQ(layouts[2]->layoutId, "tr_abc");
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Warning).empty());
    for (const auto& layout : layouts) {
        // A multiset keeps repeats. The set comparison below finds a missing or foreign letter,
        // and the size comparison finds a doubled one, which would make 30 against 29.
        std::multiset<std::string> letters;
        std::set<std::string> controls;
        for (const KeyboardRow& row : layout->rows) {
            for (const KeyboardKey& key : row.keys) {
                if (key.type == KeyType::character) {
                    letters.insert(key.keyValue);
                    // Length must count characters here, not bytes: İ takes two bytes in UTF-8.
                    EXPECT_EQ(Text::Utf8::Length(key.keyValue), 1u) << key.keyValue;
                    EXPECT_EQ(Text::ToUpperTr(key.keyValue), key.keyValue);
                    EXPECT_EQ(key.label, key.keyValue);
                } else if (key.type == KeyType::action) {
                    controls.insert(key.keyValue);
                    EXPECT_TRUE(kControlKeys.count(key.keyValue)) << key.keyValue;
                    EXPECT_TRUE(!key.displayIcon || key.icon) << key.keyValue << " has its icon";
                }
            }
        }
        EXPECT_EQ(std::set<std::string>(letters.begin(), letters.end()), kTurkishLetters) << layout->layoutId;
        EXPECT_EQ(letters.size(), kTurkishLetters.size()) << layout->layoutId << ": each letter once";
        EXPECT_EQ(controls, (std::set<std::string>{"[tab]", "[backspace]"})) << layout->layoutId;
    }
}

TEST(KeyboardLayoutTest, ShippedLayoutsFitTheKeyboard) {
    for (const auto& layout : KeyboardLayout::LoadFolder()) {
        KeyboardTests::KeyboardWorld w;
        w.Generate(layout);
        ASSERT_EQ(w.keyboard->actualRows.size(), layout->rows.size());
        for (const auto& row : w.keyboard->actualRows) {
            float width = 0.0f;
            for (const auto& child : row->Children()) width += child->Transform().Width();
            // The limit is the canvas width less 20, so 1060, with 0.01 for float rounding. The
            // lower bound is 954, which catches a row whose keys come out too narrow.
            EXPECT_LE(width, 1080.0f - 20.0f + 0.01f) << layout->layoutId;
            EXPECT_GE(width, 1060.0f * 0.9f) << layout->layoutId << ": rows are nearly full";
        }
    }
}

TEST(KeyboardLayoutTest, ReadsKeysAndLeavesBrokenOnesOut) {
    Engine::Log::Capture log;
    // The first key names neither type nor width and must come out as a character of width 1. The
    // second row holds three unusable keys and the third has no key list; both rows still stay in
    // the layout.
    const auto layout = KeyboardLayout::FromJson(R"({"layoutId": "x", "rows": [
        {"keys": [{"label": "A", "keyValue": "A"}, {"type": "spacer", "width": 0.5},
                  {"type": "action", "keyValue": "[tab]", "width": 2, "leftClickableOffset": 0.25,
                   "overrideSpacing": true, "leftSpace": 3}]},
        {"keys": [{"type": "key"}, {"width": "wide"}, 7]},
        {}]})",
                                                 "x");
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->rows.size(), 3u);
    ASSERT_EQ(layout->rows[0].keys.size(), 3u);
    const KeyboardKey& a = layout->rows[0].keys[0];
    EXPECT_EQ(a.type, KeyType::character);
    EXPECT_FLOAT_EQ(a.width, 1.0f);
    EXPECT_EQ(layout->rows[0].keys[1].type, KeyType::spacer);
    const KeyboardKey& tab = layout->rows[0].keys[2];
    EXPECT_EQ(tab.type, KeyType::action);
    EXPECT_FLOAT_EQ(tab.leftClickableOffset, 0.25f);
    EXPECT_TRUE(tab.overrideSpacing);
    EXPECT_FLOAT_EQ(tab.leftSpace, 3.0f);
    EXPECT_TRUE(layout->rows[1].keys.empty());
    // Counted before the loop below, whose texts are rejected as a whole and could log more.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 4u);
    for (const char* text : {"[]", "{\"rows\": 3}", "{", "{\"layoutId\": \"y\"}"}) {
        EXPECT_FALSE(KeyboardLayout::FromJson(text, "bad")) << text;
    }
}

}  // namespace
