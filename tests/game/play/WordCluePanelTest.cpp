/*
 * Checks how the clue panel follows the grid's selection, letters and correct-word event. A change
 * on the grid only marks the panel for an update, which runs at the end of the frame, so the tests
 * change the grid, run a frame and then read the boxes. The boxes form a pool that grows with the
 * longest word and hides what it does not need. The timing tests count in the fixture's 10 ms
 * frames.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/game/play/WordCluePanelFixture.h"

namespace {

using CluePanelTests::PanelWorld;
using Crossword::WordDirection;
using Letters = std::vector<std::string>;

std::string BackKey(const Crossword::WordPanelCell& box) { return box.colorLinkBg->ActiveStyleKey(); }

TEST(WordCluePanelTest, SelectionChangesOfOneFrameGiveOneUpdateWithTheLastSelection) {
    PanelWorld w;
    w.grid->SelectCellInDirection(1, WordDirection::Right);
    EXPECT_TRUE(w.panel->awaitingUpdate);
    // Taken after the first selection, so it already includes the scheduled update; an equal count
    // later means that the second selection joined it.
    const std::size_t routines = w.harness.World().RunningRoutineCount();
    w.grid->SelectCellInDirection(1, WordDirection::Down);
    EXPECT_EQ(w.harness.World().RunningRoutineCount(), routines) << "no second update scheduled";
    EXPECT_EQ(w.panel->clueText->Text(), "") << "nothing before the end of the frame";
    w.harness.Frame();
    EXPECT_FALSE(w.panel->awaitingUpdate);
    // The number of boxes tells which selection won: the Right word from cell 1 has two cells, the
    // Down word three. The clue could not tell, as it reads "Kısa yol" for both.
    EXPECT_EQ(w.ShownLetters(), (Letters{"", "", ""})) << "the Down word 1, 4, 7";
    EXPECT_EQ(w.panel->clueText->Text(), w.grid->GetClueText(1, WordDirection::Down));
    EXPECT_EQ(w.panel->clueText->Text(), "Kısa yol");
}

TEST(WordCluePanelTest, BoxesAreCopiedForLongerWordsAndHiddenForShorterOnes) {
    PanelWorld w;
    // The template brings a single box, from which the others are copied.
    ASSERT_EQ(w.panel->wordPanelCells.size(), 1u);
    w.grid->SetCellValue(4, "A");
    w.grid->SetCellValue(5, "X");
    w.grid->SelectCellInDirection(3, WordDirection::Right);
    w.harness.Frame();
    ASSERT_EQ(w.panel->wordPanelCells.size(), 3u);
    EXPECT_EQ(w.panel->wordPanel->ChildCount(), 3u);
    EXPECT_EQ(w.ShownLetters(), (Letters{"", "A", "X"}));
    // Three different addresses prove that no copy still writes to the label of the box it was
    // made from.
    std::set<const void*> labels;
    for (auto* box : w.ShownBoxes()) {
        EXPECT_TRUE(box->letterValueText->GetObject().IsDescendantOf(box->GetObject())) << "its own label";
        EXPECT_TRUE(box->cursor->IsDescendantOf(box->GetObject()));
        EXPECT_EQ(&box->colorLinkBg->GetObject(), &box->GetObject());
        EXPECT_EQ(box->panelController.Get(), w.panel);
        labels.insert(box->letterValueText.Get());
    }
    EXPECT_EQ(labels.size(), 3u);
    EXPECT_EQ(w.ShownBoxes()[2]->cellIndex, 5);

    // The word 1, 2 needs one box less than the word before.
    w.grid->SelectCellInDirection(1, WordDirection::Right);
    w.harness.Frame();
    EXPECT_EQ(w.ShownLetters(), (Letters{"", ""}));
    EXPECT_EQ(w.panel->wordPanelCells.size(), 3u) << "the third box is kept, hidden";
    EXPECT_EQ(w.panel->clueText->Text(), "Kısa yol");
}

TEST(WordCluePanelTest, BoxColoursAndTheCursorFollowTheLetters) {
    PanelWorld w;
    w.grid->SetCellValue(4, "A");  // right
    w.grid->SetCellValue(5, "K");  // wrong
    w.grid->SelectCellInDirection(3, WordDirection::Right);
    w.harness.Frame();
    auto boxes = w.ShownBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    // Cell 3 was left empty, so the three boxes cover the three states in one word.
    EXPECT_EQ(BackKey(*boxes[0]), "word_cells_cell_back_blank");
    EXPECT_EQ(BackKey(*boxes[1]), "word_cells_cell_back_correct");
    EXPECT_EQ(BackKey(*boxes[2]), "word_cells_cell_back_wrong");
    EXPECT_TRUE(boxes[0]->cursor->ActiveSelf()) << "the selected cell";
    EXPECT_FALSE(boxes[1]->cursor->ActiveSelf());
    EXPECT_FALSE(boxes[2]->cursor->ActiveSelf());

    w.grid->SelectCellInDirection(5, WordDirection::Right);
    w.harness.Frame();
    boxes = w.ShownBoxes();
    EXPECT_FALSE(boxes[0]->cursor->ActiveSelf());
    EXPECT_TRUE(boxes[2]->cursor->ActiveSelf()) << "a wrong letter keeps the cursor";
    // No new selection here: a changed letter alone must refresh the panel. `boxes` stays usable
    // because the update reuses the same boxes.
    w.grid->SetCellValue(5, "L");
    w.harness.Frame();
    EXPECT_FALSE(boxes[2]->cursor->ActiveSelf()) << "never on a correct letter, selected or not";
    EXPECT_EQ(BackKey(*boxes[2]), "word_cells_cell_back_correct");
}

TEST(WordCluePanelTest, AnEmptySelectionLeavesThePanelAsItWas) {
    PanelWorld w;
    w.grid->SelectCellInDirection(1, WordDirection::Right);
    w.harness.Frame();
    w.grid->DeselectGrid(true);
    w.harness.Frame();
    EXPECT_EQ(w.ShownLetters(), (Letters{"", ""}));
    EXPECT_EQ(w.panel->clueText->Text(), "Kısa yol");
    // Without a grid manager both calls must simply return. No expectation follows, as reaching
    // the end of the test is the check.
    w.panel->gridManager = nullptr;
    w.panel->UpdateWordPanel();
    w.panel->OnClickBox(4);
}

TEST(WordCluePanelTest, TappingABoxSelectsItsCellAndKeepsTheDirection) {
    PanelWorld w;
    w.grid->SelectCellInDirection(3, WordDirection::Right);
    w.harness.Frame();
    int tapEffects = 0;
    auto sub = w.grid->OnRunTileClickFx.Add([&] { ++tapEffects; });
    // The second box of the word 3, 4, 5 stands for cell 4. That cell also lies in the Down word
    // 1, 4, 7, so a tap that toggled the direction would show.
    w.ShownBoxes()[1]->OnClick();
    EXPECT_EQ(w.grid->selectedCellIndex, 4);
    EXPECT_EQ(w.grid->selectedDirection, WordDirection::Right) << "cell 4 also starts no Down word here";
    EXPECT_EQ(tapEffects, 1);
    // -1 is no cell, and the selection stays where it was.
    w.panel->OnClickBox(-1);
    EXPECT_EQ(w.grid->selectedCellIndex, 4);
}

TEST(WordCluePanelTest, CorrectWordEffectPopsEveryBoxAndEndsOnceAfterTheStagger) {
    PanelWorld w;  // 10 ms frames
    w.grid->SelectCellInDirection(3, WordDirection::Right);
    w.harness.Frame();
    ASSERT_EQ(w.panel->wordPanelCells.size(), 3u);
    // Raised by hand, so the effect runs without a solved word in the grid.
    w.grid->OnCorrectWord.Raise();
    EXPECT_TRUE(w.panel->isCorrectWordFXRunning);
    w.grid->OnCorrectWord.Raise();  // ignored while the effect runs
    Engine::Object& last = w.panel->wordPanelCells[2]->GetObject();
    w.harness.Seconds(0.1 + 0.1);  // the last box starts at 0.1 s and is fully up 0.1 s later
    EXPECT_NEAR(last.Transform().LocalScale().x, 1.35f, 0.02f);
    EXPECT_EQ(w.fxDoneCount, 1) << "0.05 s per box: done after 0.15 s";
    // The effect counts as done while the last box is still large: its end follows the stagger,
    // not the way back to normal size. The boxes start at 0, 0.05 and 0.1 s, and 3 * 0.05 = 0.15
    // s.
    EXPECT_FALSE(w.panel->isCorrectWordFXRunning);
    w.harness.Seconds(0.2);
    EXPECT_FLOAT_EQ(last.Transform().LocalScale().x, 1.0f);
    EXPECT_EQ(w.fxDoneCount, 1);
}

TEST(WordCluePanelTest, BoxesCopiedDuringAPopStartAtTheirNormalSize) {
    PanelWorld w;
    w.grid->SelectCellInDirection(1, WordDirection::Right);
    w.harness.Frame();
    ASSERT_EQ(w.panel->wordPanelCells.size(), 2u);
    w.panel->RunCorrectWordFX();
    w.harness.Seconds(0.1);  // the first box is popped up
    // Makes sure that the next selection really copies a box in the middle of a pop; otherwise the
    // test would prove nothing.
    ASSERT_GT(w.panel->wordPanelCells[0]->GetObject().Transform().LocalScale().x, 1.2f);
    w.grid->SelectCellInDirection(3, WordDirection::Right);
    w.harness.Frame();
    ASSERT_EQ(w.panel->wordPanelCells.size(), 3u);
    EXPECT_FLOAT_EQ(w.panel->wordPanelCells[2]->GetObject().Transform().LocalScale().x, 1.0f);
    w.harness.Seconds(0.5);
    // The boxes that were popping must also come back to 1, although the word changed under them.
    for (const auto& box : w.panel->wordPanelCells) EXPECT_FLOAT_EQ(box->GetObject().Transform().LocalScale().x, 1.0f);
}

TEST(WordCluePanelTest, TheEffectEndsExactlyAfterTheStaggerOfAllBoxesHiddenOnesIncluded) {
    PanelWorld w;
    w.grid->SelectCellInDirection(3, WordDirection::Right);
    w.harness.Frame();
    w.grid->SelectCellInDirection(1, WordDirection::Right);  // 2 shown, 3 in the list
    w.harness.Frame();
    w.panel->RunCorrectWordFX();
    // Three boxes in the list give 3 * 0.05 = 0.15 s; counting only the two shown would end at 0.1
    // s. So nothing has come at 0.14 s, and one more frame brings the event.
    w.harness.Seconds(0.14);
    EXPECT_EQ(w.fxDoneCount, 0);
    w.harness.Seconds(0.01);
    EXPECT_EQ(w.fxDoneCount, 1);
}

TEST(WordCluePanelTest, DisablingThePanelMidEffectClearsItsRunningFlagAndItsPendingUpdate) {
    PanelWorld w;
    w.grid->SelectCellInDirection(1, WordDirection::Right);
    w.harness.Frame();
    w.panel->RunCorrectWordFX();
    // Leaves an update pending while the effect runs, so that disabling has to deal with both at
    // once.
    w.grid->SelectCellInDirection(3, WordDirection::Right);
    w.panel->SetEnabled(false);
    // Both flags hold back new work while set. If they outlived the stopped routines, later
    // correct words would be ignored and later selections would schedule no update.
    EXPECT_FALSE(w.panel->isCorrectWordFXRunning);
    EXPECT_FALSE(w.panel->awaitingUpdate);
    w.harness.Seconds(0.5);
    EXPECT_EQ(w.fxDoneCount, 0) << "a stopped effect reports nothing late";
    w.panel->SetEnabled(true);
    // The second half shows that both paths work again: one effect is reported and the panel grows
    // to the three-letter word.
    w.grid->OnCorrectWord.Raise();
    w.grid->SelectCellInDirection(3, WordDirection::Right);
    w.harness.Seconds(0.5);
    EXPECT_EQ(w.fxDoneCount, 1);
    EXPECT_EQ(w.ShownBoxes().size(), 3u);
}

TEST(WordCluePanelTest, FillListsTheBoxesOfActiveObjectsAndShowFadesIn) {
    PanelWorld w;
    w.grid->SelectCellInDirection(3, WordDirection::Right);
    w.harness.Frame();
    // With the middle child inactive the list skips it, so entry 1 is child 2 and list positions
    // no longer match child positions.
    w.panel->wordPanel->Child(1)->SetActive(false);
    w.panel->FillWordPanelCells();
    ASSERT_EQ(w.panel->wordPanelCells.size(), 2u);
    EXPECT_EQ(&w.panel->wordPanelCells[1]->GetObject(), w.panel->wordPanel->Child(2));

    w.panel->HideWordCluePanel();
    // Hiding takes effect at once, with no frame in between, while showing takes time.
    EXPECT_FLOAT_EQ(w.panel->wordCluePanelCanvasGroup->Alpha(), 0.0f);
    w.panel->ShowWordCluePanel();
    w.harness.Seconds(0.1);
    // The bounds are wide because only a fade in progress matters here, not its curve. By 0.22 s
    // it must be complete.
    EXPECT_GT(w.panel->wordCluePanelCanvasGroup->Alpha(), 0.2f);
    EXPECT_LT(w.panel->wordCluePanelCanvasGroup->Alpha(), 0.9f);
    w.harness.Seconds(0.12);
    EXPECT_FLOAT_EQ(w.panel->wordCluePanelCanvasGroup->Alpha(), 1.0f);
}

}  // namespace
