/*
 * Checks what the back action does: outside the base state it returns the manager to that state,
 * and in it, or with no manager set, it runs the configured base action. Each test sends a back
 * press through the input system, runs a frame, then reads activeState and baseRuns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/InputSystem.h"
#include "tests/toolkit/screens/ScreensFixture.h"
#include "toolkit/screens/BackButtonHandler.h"

namespace {

using ScreensTest::ScreenWorld;

// The input system is installed before the handler is added, and Start comes last, when the states
// and the handler's fields are already set.
struct BackWorld : ScreenWorld {
    BackWorld() {
        input = Input::InputSystem::Install(h.World());
        auto& s1 = Screen("Home", true);
        auto& s2 = Screen("Popup", false);
        Manager({{"lobby", {s1}}, {"popup", {s2}}});
        handler = &h.World().CreateObject("Back").AddComponent<BackButtonHandler>();
        handler->guiStateManager = manager;
        handler->baseState = "lobby";
        handler->runOnBase.AddConfigured([this] { ++baseRuns; });
        Start();
    }
    void Back() {
        input->Back();
        h.Frame();
    }

    std::shared_ptr<Input::InputSystem> input;
    BackButtonHandler* handler = nullptr;
    int baseRuns = 0;
};

TEST(BackButtonHandler, ReturnsToTheBaseStateAndThereRunsTheBaseAction) {
    BackWorld w;
    w.manager->SetState("popup");
    w.Back();
    EXPECT_EQ(w.manager->activeState, "lobby");
    EXPECT_EQ(w.baseRuns, 0);

    w.Back();
    EXPECT_EQ(w.manager->activeState, "lobby");
    EXPECT_EQ(w.baseRuns, 1);
}

TEST(BackButtonHandler, WithoutAManagerRunsTheBaseAction) {
    BackWorld w;
    w.handler->guiStateManager.Reset();
    w.Back();
    EXPECT_EQ(w.baseRuns, 1);
}

TEST(BackButtonHandler, ADisabledHandlerLetsGoOfTheAction) {
    BackWorld w;
    EXPECT_TRUE(w.input->BackAction().Enabled());
    w.handler->SetEnabled(false);
    // Disabling must both switch the action off and drop the listener; enabling has to restore
    // both, or the last press would not reach the handler.
    EXPECT_FALSE(w.input->BackAction().Enabled());
    EXPECT_FALSE(w.input->BackAction().OnPerformed.HasListeners());
    w.manager->SetState("popup");
    w.Back();
    EXPECT_EQ(w.manager->activeState, "popup");
    EXPECT_EQ(w.baseRuns, 0);

    w.handler->SetEnabled(true);
    w.Back();
    EXPECT_EQ(w.manager->activeState, "lobby");
}

}  // namespace
