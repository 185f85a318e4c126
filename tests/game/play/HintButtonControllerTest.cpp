/*
 * Checks which screen state name the hint button asks for. Each table row builds a fresh world
 * with a state manager and the button, listens to the string variable the button writes, and
 * compares the recorded writes with the state the manager held at the click. The last test clicks
 * a button with nothing wired and expects a log line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/HintButtonController.h"
#include "platform/variables/Variable.h"
#include "tests/support/Harness.h"
#include "toolkit/screens/GUIStateManager.h"

namespace {

TEST(HintButtonControllerTest, TheButtonOpensThePopupOrClosesIt) {
    struct Case {
        const char* activeState;
        const char* written;
    };
    const Case cases[] = {
        {"popup_hint", "game"}, {"game", "popup_hint"}, {"loading", "popup_hint"}, {"", "popup_hint"}};
    for (const Case& c : cases) {
        TestSupport::Harness h;
        Variables::StringVariable activeUIState{"activeUIState", "game"};
        std::vector<std::string> writes;
        // The subscription lasts as long as this object. It is declared after writes and so ends
        // first, before the vector its callback appends to is gone.
        Engine::ScopedSubscription listening =
            activeUIState.OnValueChanged.Add([&](std::string v) { writes.push_back(v); });
        auto& states = h.World().CreateObject("States").AddComponent<GUIStateManager>();
        auto& button = h.World().CreateObject("Hint button").AddComponent<Crossword::HintButtonController>();
        button.activeUIState = &activeUIState;
        button.guiStateManager = states;
        states.activeState = c.activeState;

        button.ToggleHintButton();
        // Written even when the variable holds that name already: the scene is told again.
        EXPECT_EQ(writes, std::vector<std::string>{c.written}) << c.activeState;
        // The button names the state only; it changes none.
        EXPECT_EQ(states.activeState, c.activeState);
    }
}

TEST(HintButtonControllerTest, WithoutItsReferencesTheButtonLogsAndDoesNothing) {
    TestSupport::Harness h;
    auto& button = h.World().CreateObject("Hint button").AddComponent<Crossword::HintButtonController>();
    button.ToggleHintButton();
    EXPECT_TRUE(h.Log().Contains("HintButtonController needs activeUIState and guiStateManager."));
}

}  // namespace
