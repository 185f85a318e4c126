/*
 * Runs the script command that types on the on-screen keyboard, and the check that a key exists.
 * Both answer with nullopt on success and otherwise with the message for the script's author.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/keyboard/KeyboardFixture.h"
#include "toolkit/keyboard/KeyboardScriptCommands.h"

namespace {

using namespace KeyboardTests;

struct ScriptKeyboard : KeyboardWorld {
    ScriptKeyboard() {
        // There is deliberately no A among the keys, which the failing "KAL" relies on.
        Generate(Layout({{Letter("K"), Letter("E"), Letter("L"), Letter("İ"), Spacer(1), Action("[backspace]")}}));
        harness.Frame();
    }
    std::optional<std::string> Type(const std::vector<std::string>& args) {
        // Lets the command run frames itself, as its taps go through the input system.
        const std::function<void()> step = [this] { harness.Frame(); };
        Window::ScriptCommandRegistry::Context context{harness.World(), *input, step};
        return KeyboardScriptCommands::Type(context, args);
    }
};

TEST(KeyboardScriptCommands, TypeTapsTheKeyOfEachLetterThroughThePointer) {
    ScriptKeyboard w;
    EXPECT_EQ(w.Type({"kelİ"}), std::nullopt) << "lower case is upper-cased with Turkish rules";
    EXPECT_EQ(w.values, (std::vector<std::string>{"K", "E", "L", "İ"}));

    // A disabled key is tapped as a player would tap it: the line passes and nothing is sent.
    w.Key("E").SetDisabled(true);
    w.values.clear();
    EXPECT_EQ(w.Type({"KE"}), std::nullopt);
    EXPECT_EQ(w.values, (std::vector<std::string>{"K"}));

    // K is on the keyboard, so the message must name the letter that is missing, not the whole
    // word.
    EXPECT_EQ(w.Type({"KAL"}), "A is not a key of the keyboard on screen");
    EXPECT_EQ(w.Type({}), "expects 1 argument");
}

TEST(KeyboardScriptCommands, TheKeyCheckAcceptsOnlyKeysOfTheKeyboardOnScreen) {
    ScriptKeyboard w;
    EXPECT_EQ(KeyboardScriptCommands::CheckKey(w.harness.World(), "L"), std::nullopt);
    EXPECT_EQ(KeyboardScriptCommands::CheckKey(w.harness.World(), "[backspace]"), std::nullopt);
    EXPECT_EQ(KeyboardScriptCommands::CheckKey(w.harness.World(), "XYZ"), "XYZ is not a key of the keyboard on screen");
    w.Key("E").SetDisabled(true);
    EXPECT_EQ(KeyboardScriptCommands::CheckKey(w.harness.World(), "E"), std::nullopt) << "disabled, but on screen";
    // L passed above, so the new message comes from the inactive keyboard and not from the key.
    w.keyboard->GetObject().SetActive(false);
    EXPECT_EQ(KeyboardScriptCommands::CheckKey(w.harness.World(), "L"), "no keyboard on screen");
}

}  // namespace
