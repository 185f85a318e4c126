#include <gtest/gtest.h>

#include <array>

#include "game/play/BlankTile.h"
#include "game/play/GridFXController.h"
#include "game/play/WordCluePanelController.h"
#include "tests/game/play/PlayFixture.h"
#include "toolkit/widgets/FeedbackPlayer.h"

namespace {

using Feedback::FeedbackPlayer;

// The small fixture puzzle with a feedback controller on its grid; its players count their plays.
struct FxRig {
    FxRig() {
        Engine::World& world = f.harness.World();
        world.BeginBuild();
        Engine::Object& object = world.CreateObject("Grid FX");
        for (FeedbackPlayer*& p : players) p = &world.CreateObject("Player", &object).AddComponent<FeedbackPlayer>();
        fx = &object.AddComponent<Crossword::GridFXController>();
        fx->gridManager = f.grid;
        fx->clickedGridFx = players[0];
        fx->correctLetterFx = players[1];
        fx->wrongLetterFx = players[2];
        fx->correctWordFx = players[3];
        fx->puzzleSolvedFx = players[4];
        world.EndBuild();
    }

    // Plays of: tap, right letter, wrong letter, solved word, solved puzzle.
    std::array<int, 5> Counts() const {
        std::array<int, 5> out{};
        for (std::size_t i = 0; i < players.size(); ++i) out[i] = players[i]->PlayCount();
        return out;
    }

    PlayFixture f;
    std::array<FeedbackPlayer*, 5> players{};
    Crossword::GridFXController* fx = nullptr;
};

using Counts = std::array<int, 5>;

TEST(GridFXControllerTest, EachPlayEventPlaysItsOwnFeedback) {
    FxRig rig;
    ASSERT_TRUE(rig.f.Load(SmallPuzzle()));
    // Selecting the first word at the start is the grid's own move.
    EXPECT_EQ(rig.Counts(), (Counts{0, 0, 0, 0, 0}));

    rig.f.Type("a");  // right, in 1; the cursor's move to 5 plays nothing
    EXPECT_EQ(rig.Counts(), (Counts{0, 1, 0, 0, 0}));
    rig.f.Type("x");  // wrong, in 5
    EXPECT_EQ(rig.Counts(), (Counts{0, 1, 1, 0, 0}));
    rig.f.grid->HandleKeyInput("[delete]");  // clearing a cell
    EXPECT_EQ(rig.Counts(), (Counts{0, 1, 2, 0, 0}));

    rig.f.Cell(4).blankTile->Click();  // a tap on a letter tile: the Right word 4-7
    EXPECT_EQ(rig.Counts(), (Counts{1, 1, 2, 0, 0}));
    rig.f.Type("çğiş");  // solves it; no crossing word is complete
    EXPECT_EQ(rig.Counts(), (Counts{1, 5, 2, 1, 0}));

    Crossword::WordCluePanelController& panel =
        rig.f.harness.World().CreateObject("Panel").AddComponent<Crossword::WordCluePanelController>();
    panel.gridManager = rig.f.grid;
    panel.OnClickBox(13);  // a box of the clue panel asks for the tap effect too
    EXPECT_EQ(rig.Counts(), (Counts{2, 5, 2, 1, 0}));
    EXPECT_TRUE(rig.f.harness.Log().Texts(Engine::LogLevel::Error).empty());
}

TEST(GridFXControllerTest, OnlyThePlayersTapsPlayTheTapFeedback) {
    FxRig rig;
    ASSERT_TRUE(rig.f.Load(SmallPuzzle()));
    rig.f.Cell(8).clueTile->OnClickTop();  // the player's tap on a clue: the Right word 9-11
    ASSERT_EQ(rig.f.grid->selectedCellIndex, 9);
    EXPECT_EQ(rig.players[0]->PlayCount(), 1);

    // Solving it moves on to the next word through a clue cell by itself: no tap sound, no haptic.
    rig.f.Type("öüı");
    rig.f.harness.Frames(3);
    EXPECT_EQ(rig.players[3]->PlayCount(), 1);
    EXPECT_NE(rig.f.grid->selectedCellIndex, 11);
    EXPECT_EQ(rig.players[0]->PlayCount(), 1);
}

TEST(GridFXControllerTest, ThePuzzleSolvedFeedbackPlaysOnlyWhenCalled) {
    FxRig rig;
    ASSERT_TRUE(rig.f.Load(SmallPuzzle(), "!"));
    ASSERT_TRUE(rig.f.grid->CheckIfPuzzleCompleted());
    EXPECT_EQ(rig.players[4]->PlayCount(), 0);
    rig.fx->PlayPuzzleSolvedFx();
    EXPECT_EQ(rig.players[4]->PlayCount(), 1);
}

TEST(GridFXControllerTest, ListensOnlyWhileEnabled) {
    FxRig rig;
    ASSERT_TRUE(rig.f.Load(SmallPuzzle()));
    rig.fx->SetEnabled(false);
    rig.f.Type("a");
    rig.f.Cell(4).blankTile->Click();
    EXPECT_EQ(rig.Counts(), (Counts{0, 0, 0, 0, 0}));

    rig.fx->SetEnabled(true);
    rig.f.Cell(6).blankTile->Click();
    EXPECT_EQ(rig.Counts(), (Counts{1, 0, 0, 0, 0}));
}

TEST(GridFXControllerTest, AMissingPlayerOrGridIsLoggedAndPlaysNothing) {
    FxRig rig;
    ASSERT_TRUE(rig.f.Load(SmallPuzzle()));
    rig.f.harness.World().DestroyImmediate(rig.players[1]->GetObject());
    rig.f.Type("a");
    EXPECT_TRUE(rig.f.harness.Log().Contains("GridFXController: correctLetterFx is not set."));
    rig.fx->puzzleSolvedFx = nullptr;
    rig.fx->PlayPuzzleSolvedFx();
    EXPECT_TRUE(rig.f.harness.Log().Contains("GridFXController: puzzleSolvedFx is not set."));

    rig.fx->SetEnabled(false);
    rig.fx->gridManager = nullptr;
    rig.fx->SetEnabled(true);
    EXPECT_TRUE(rig.f.harness.Log().Contains("GridFXController has no grid manager; no grid feedback plays."));
}

}  // namespace
