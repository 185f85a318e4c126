/*
 * Checks a button that names the puzzle to continue, shows its progress and starts it when tapped.
 * ButtonFixture makes "tr_pp_1-1" the puzzle to continue and leaves the button disabled, so a test
 * can either call UpdateButton directly or enable the object and run a frame to go through its
 * start. A tap makes the continue puzzle the active one, switches to the loading screen and
 * changes the scene a little later.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/content/GameState.h"
#include "menus/ContinueButton.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/Harness.h"
#include "toolkit/screens/GUIStateManager.h"

namespace {

using Crossword::ContinueButton;
using Crossword::PuzzlePackData;

struct ButtonFixture {
    ButtonFixture() {
        auto pack = std::make_shared<PuzzlePackData>();
        pack->id = "tr_pp_1";
        pack->packName = "1";
        pack->puzzleCount = 12;
        state.SetPuzzlePackDataArray({pack});
        state.continuePack = "tr_pp_1";
        state.continuePackData = pack;
        state.continuePuzzleId = "tr_pp_1-1";
        // Registers "Game" as a scene with a single object, so a tap can change the scene without
        // the real game content.
        h.World().RegisterScene("Game", [](Engine::World& w) { w.CreateObject("GameRoot"); });
        states = &h.World().CreateObject("States").AddComponent<GUIStateManager>();
        states->states = {{"home", {}}, {"loading", {}}};
        Engine::Object& o = h.World().CreateObject("Continue");
        o.SetActive(false);
        button = &o.AddComponent<ContinueButton>();
        button->gameState = &state;
        button->guiStateManager = states;
        button->puzzleText = h.World().CreateObject("Text", &o).AddComponent<UI::Label>();
        button->progressFill = h.World().CreateObject("Fill", &o).AddComponent<UI::Image>();
        button->puzzleAvailablePanel = h.World().CreateObject("Available", &o);
        button->puzzleCompletedPanel = h.World().CreateObject("Completed", &o);
    }

    TestSupport::Harness h{0.01};
    Crossword::GameState state;
    GUIStateManager* states = nullptr;
    ContinueButton* button = nullptr;
};

TEST(ContinueButton, StartNamesTheContinuePuzzleWithoutProgress) {
    ButtonFixture f;
    // Starting from 0.7 makes the final 0 meaningful: a puzzle without a progress entry has its
    // fill written as empty, not left as it was.
    f.button->progressFill->SetFillAmount(0.7f);
    f.button->GetObject().SetActive(true);
    f.h.Frame();
    EXPECT_EQ(f.button->puzzleText->Text(), "Paket 1 - Bulmaca 1");
    EXPECT_FLOAT_EQ(f.button->progressFill->FillAmount(), 0.0f);
}

TEST(ContinueButton, FillShowsTheStoredProgressOfThatPuzzle) {
    ButtonFixture f;
    // The part after the dash, "4", is both the number in the text and the key in
    // puzzleProgressList. The list also holds "1" with 0.9, so picking the wrong entry would not
    // give 0.35.
    f.state.continuePuzzleId = "tr_pp_1-4";
    f.state.continuePackData->puzzleProgressList = {{"4", 0.35f}, {"1", 0.9f}};
    f.button->UpdateButton();
    EXPECT_EQ(f.button->puzzleText->Text(), "Paket 1 - Bulmaca 4");
    EXPECT_FLOAT_EQ(f.button->progressFill->FillAmount(), 0.35f);
}

TEST(ContinueButton, BrokenInputLogsInsteadOfFailing) {
    ButtonFixture f;
    // Without a dash there is no puzzle number, and the text simply ends after "Bulmaca ".
    f.state.continuePuzzleId = "tr_pp_1";
    f.button->UpdateButton();
    EXPECT_EQ(f.button->puzzleText->Text(), "Paket 1 - Bulmaca ");
    // With no pack the call logs the pack id and leaves the label with the text of the previous
    // call.
    f.state.continuePackData = nullptr;
    f.button->UpdateButton();
    EXPECT_TRUE(f.h.Log().Contains("[ContinueButton] no continue pack: tr_pp_1"));
    EXPECT_EQ(f.button->puzzleText->Text(), "Paket 1 - Bulmaca ");
}

TEST(ContinueButton, CompletedStateSwapsThePanels) {
    ButtonFixture f;
    // The two panels are opposites: after either call exactly one of them is on.
    f.button->SetCompletedState(true);
    EXPECT_TRUE(f.h.Log().Contains("All Completed"));
    EXPECT_FALSE(f.button->puzzleAvailablePanel->ActiveSelf());
    EXPECT_TRUE(f.button->puzzleCompletedPanel->ActiveSelf());
    f.button->SetCompletedState(false);
    EXPECT_TRUE(f.h.Log().Contains("None Completed"));
    EXPECT_TRUE(f.button->puzzleAvailablePanel->ActiveSelf());
    EXPECT_FALSE(f.button->puzzleCompletedPanel->ActiveSelf());
}

TEST(ContinueButton, ATapStartsTheContinuePuzzle) {
    ButtonFixture f;
    f.button->GetObject().SetActive(true);
    f.h.Frame();
    // The id changes after the button was drawn and no UpdateButton follows, so the tap has to
    // read the state at the moment it happens.
    f.state.continuePuzzleId = "tr_pp_1-5";
    f.button->OnClick();
    EXPECT_EQ(f.state.activePackId, "tr_pp_1");
    EXPECT_EQ(f.state.activePuzzleId, "tr_pp_1-5");
    EXPECT_EQ(f.states->activeState, "loading");
    // The loading screen is already up while the scene is still the old one; the change follows
    // within the next three frames.
    EXPECT_NE(f.h.World().ActiveSceneName(), "Game");
    f.h.Frames(3);
    EXPECT_EQ(f.h.World().ActiveSceneName(), "Game");
}

TEST(ContinueButton, ATapWhileCompletedStartsNothing) {
    ButtonFixture f;
    f.button->GetObject().SetActive(true);
    f.h.Frame();
    // Set after the first frame, when the button's start has already run and cannot replace it.
    f.button->SetCompletedState(true);
    f.button->OnClick();
    // As many frames as the successful tap gets in the test above, so a scene change would have
    // shown by now.
    f.h.Frames(3);
    EXPECT_TRUE(f.state.activePuzzleId.empty());
    EXPECT_NE(f.states->activeState, "loading");
    EXPECT_NE(f.h.World().ActiveSceneName(), "Game");
}

}  // namespace
