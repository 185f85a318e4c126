/*
 * Runs the script commands ExpectState and WaitState against a small world of screens and checks
 * their answers: no value on success, otherwise the text of the failure. StateWorld links a
 * back-button handler to one of two managers, and that link decides which manager the commands
 * read. Run gives a command a context whose step advances the world by one frame and counts it, so
 * a test can tell how long a command waited.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "tests/toolkit/screens/ScreensFixture.h"
#include "toolkit/screens/BackButtonHandler.h"
#include "toolkit/screens/StateScriptCommands.h"

namespace {

using namespace ScreensTest;

// "game" shows the board; "popup" adds a panel that appears 0.1 s after the change. The back-button
// handler drives the manager; a second manager (the mode notice's) is not the main one.
struct StateWorld : ScreenWorld {
    // The base class has already begun the build. The screens come first because the states hold
    // pointers to them, and Start ends the build once the handler is linked.
    StateWorld() {
        input = Input::InputSystem::Install(h.World());
        GUIScreen& board = Screen("Board", true);
        popup = &Screen("Popup", false);
        popup->showDelay = 0.1f;
        GUIStateManager& main = Manager({{"game", {&board}}, {"popup", {&board, popup}}});
        auto& notice = h.World().CreateObject("Notice").AddComponent<GUIStateManager>();
        notice.states = {{"display", {}}, {"no_display", {}}};
        auto& back = h.World().CreateObject("Back").AddComponent<BackButtonHandler>();
        // This link, not the order of creation or the object's name, makes it the main manager.
        back.guiStateManager = &main;
        back.baseState = "game";
        Start();
    }
    // The step function lives until the command has returned, and the frame count adds up over
    // calls unless a test sets it to 0.
    std::optional<std::string> Run(std::optional<std::string> (*command)(Window::ScriptCommandRegistry::Context&,
                                                                         const std::vector<std::string>&),
                                   const std::vector<std::string>& args) {
        const std::function<void()> step = [this] {
            ++frames;
            h.Frame();
        };
        Window::ScriptCommandRegistry::Context context{h.World(), *input, step};
        return command(context, args);
    }
    std::shared_ptr<Input::InputSystem> input;
    GUIScreen* popup = nullptr;
    int frames = 0;
};

TEST(StateScriptCommands, ExpectStateReadsTheManagerTheBackButtonDrives) {
    StateWorld w;
    EXPECT_EQ(w.Run(StateScriptCommands::ExpectState, {"game"}), std::nullopt);
    EXPECT_EQ(w.Run(StateScriptCommands::ExpectState, {"popup"}), "the screen state is \"game\"");
    EXPECT_EQ(w.Run(StateScriptCommands::ExpectState, {}), "expects 1 argument");
}

TEST(StateScriptCommands, WaitStateRunsFramesUntilEveryScreenShowsThenOneMore) {
    StateWorld w;
    w.manager->SetState("popup");
    // Five frames are 0.05 s, short of the popup's delay of 0.1 s: the state is already "popup",
    // but its panel is still hidden.
    EXPECT_EQ(w.Run(StateScriptCommands::WaitState, {"popup", "5"}),
              "screens of \"popup\" still not shown after 5 frames");
    EXPECT_FALSE(w.popup->GetObject().ActiveSelf());
    // The delay has been running since SetState, so the five frames above count towards it and
    // about five more are left, plus the extra one. The bounds leave room for rounding of the
    // time.
    w.frames = 0;
    EXPECT_EQ(w.Run(StateScriptCommands::WaitState, {"popup"}), std::nullopt);
    EXPECT_TRUE(w.popup->GetObject().ActiveSelf());
    EXPECT_FALSE(w.manager->HasScreensToShow());
    EXPECT_GE(w.frames, 2);
    EXPECT_LE(w.frames, 10) << "0.1 s at 10 ms a frame, counted from the change";

    w.frames = 0;
    EXPECT_EQ(w.Run(StateScriptCommands::WaitState, {"popup"}), std::nullopt);
    EXPECT_EQ(w.frames, 1) << "already there: one more frame only";
    // Waiting does not change the state, so the frames run out; the message names the current
    // state and not the missing screens.
    EXPECT_EQ(w.Run(StateScriptCommands::WaitState, {"game", "3"}), "still in \"popup\" after 3 frames");
    EXPECT_EQ(w.Run(StateScriptCommands::WaitState, {"game", "x"}), "not a frame count");
}

// A manager in state "game" exists, yet both commands fail: without a handler they do not fall
// back on whichever manager they could find.
TEST(StateScriptCommands, WithoutABackButtonHandlerThereIsNoMainManager) {
    ScreenWorld w;
    auto input = Input::InputSystem::Install(w.h.World());
    w.Manager({{"game", {}}});
    w.Start();
    const std::function<void()> step = [&] { w.h.Frame(); };
    Window::ScriptCommandRegistry::Context context{w.h.World(), *input, step};
    EXPECT_EQ(StateScriptCommands::ExpectState(context, {"game"}),
              "no screen-state manager is driven by a back-button handler");
    EXPECT_EQ(StateScriptCommands::WaitState(context, {"game", "2"}),
              "no screen-state manager is driven by a back-button handler");
}

}  // namespace
