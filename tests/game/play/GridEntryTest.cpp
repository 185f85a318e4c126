/*
 * Checks what a key press or a reveal does to the grid: which letter is stored, which events are
 * raised and in what order, and where the cursor goes. A key changes the selected cell, the letter
 * is judged, and then either the cursor moves along the word or, when the selected word is
 * complete, input is locked. The lock ends with the move to the next word, which comes at once or
 * after the clue panel's effect, or with a tap on a letter. Tests often fill cells directly first,
 * to reach a state without typing, and start the event log only afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/IWordCluePanel.h"
#include "tests/game/play/PlayFixture.h"

namespace {

using Crossword::WordDirection;
using D = WordDirection;

// A row of five letters after one clue: the Right word 1-5 (KALEM).
constexpr const char* kFive =
    R"({"cols":6,"rows":1,"cells":[{"v":".","cl":["Beş"]},{"v":"K","ar":["r"]},{"v":"A"},{"v":"L"},{"v":"E"},{"v":"M"}]})";

// Writes the right letters straight into the cells instead of sending keys, so the cursor stays
// where it is.
void Solve(PlayFixture& f, std::initializer_list<int> cells) {
    for (int c : cells) f.Cell(c).SetUserValue(f.Cell(c).correctValue);
}

// Stands in for the clue panel: live while active and enabled; the test ends its effect.
class FakePanel : public Engine::Component, public Crossword::IWordCluePanel {
    ENGINE_COMPONENT(FakePanel)
public:
    Engine::Event<>& FxDoneEvent() override { return done; }
    // Public so that a test can raise it and decide itself when the panel's effect ends.
    Engine::Event<> done;
};

TEST(GridEntryTest, LettersAreUpperCasedTheTurkishWayAndOnlyOnePerCell) {
    struct Case {
        const char* key;
        const char* stored;  // "" when ignored
    };
    // The dotted and dotless i stay apart: "i" becomes "İ" and "ı" becomes "I". Several letters at
    // once, digits, signs, unknown key names and a byte that is not valid UTF-8 are all ignored.
    const Case cases[] = {
        {"a", "A"}, {"i", "İ"}, {"ı", "I"}, {"ş", "Ş"}, {"ğ", "Ğ"},      {"İ", "İ"}, {"I", "I"},   {"ü", "Ü"},
        {"ab", ""}, {"", ""},   {"1", ""},  {"?", ""},  {"[enter]", ""}, {"ß", ""},  {"\xff", ""},
    };
    for (const Case& c : cases) {
        // An accepted letter moves the cursor, so each key gets a new grid with cell 1 selected.
        PlayFixture f;
        ASSERT_TRUE(f.Load(SmallPuzzle()));
        EventLog events(*f.grid);
        f.grid->HandleKeyInput(c.key);
        EXPECT_EQ(f.Letter(1), c.stored) << c.key;
        if (*c.stored == '\0') {
            EXPECT_TRUE(events.events.empty()) << c.key;
        }
    }
}

TEST(GridEntryTest, ALetterMovesOnWithinTheWord) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    EventLog events(*f.grid);
    f.Type("a");
    // The order is fixed: the cell being left, the verdict on its letter, then the cell the cursor
    // moves to.
    EXPECT_EQ(events.events, (std::vector<std::string>{"selected 1", "correct letter", "selected 5"}));
    EXPECT_EQ(f.grid->selectedCellIndex, 5);
    EXPECT_EQ(f.Cell(1).blankTile->colorLinkBg->ActiveStyleKey(), "grid_cell_blank_back_correct");
    f.Type("x");
    EXPECT_EQ(f.Letter(5), "X");
    EXPECT_EQ(f.Cell(5).blankTile->colorLinkText->ActiveStyleKey(), "grid_cell_blank_text_wrong");
    EXPECT_EQ(events.Count("wrong letter"), 1u);
    // A wrong letter stays in its cell and the cursor goes on just the same.
    EXPECT_EQ(f.grid->selectedCellIndex, 9);
}

TEST(GridEntryTest, MovingSkipsCorrectCellsAndWrapsAround) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(kFive));
    // In this one-row puzzle a cell's position in the word is its index minus 1, so cells 3 and 4
    // are positions 2 and 3.
    Solve(f, {3, 4});
    f.grid->ClickTile(2, false, false, false);
    f.Type("A");  // position 1: positions 2 and 3 are correct, so position 4
    EXPECT_EQ(f.grid->selectedCellIndex, 5);
    f.grid->ClickTile(1, false, false, false);
    f.grid->HandleKeyInput("[left]");  // backwards from position 0: position 4
    EXPECT_EQ(f.grid->selectedCellIndex, 5);
    // The only open cell keeps the cursor, with a wrong letter too.
    Solve(f, {1});
    f.Type("X");
    EXPECT_EQ(f.grid->selectedCellIndex, 5);

    PlayFixture plain;
    ASSERT_TRUE(plain.Load(kFive));
    // Without skipping, each move goes exactly one cell and still wraps at both ends: 5 to 1, 1
    // back to 5.
    plain.grid->skipCorrectLetters = false;
    plain.grid->ClickTile(5, false, false, false);
    plain.grid->HandleKeyInput("[right]");
    EXPECT_EQ(plain.grid->selectedCellIndex, 1);
    plain.grid->HandleKeyInput("[left]");
    EXPECT_EQ(plain.grid->selectedCellIndex, 5);
    plain.grid->HandleKeyInput("[space]");
    EXPECT_EQ(plain.grid->selectedCellIndex, 1);
}

TEST(GridEntryTest, ArrowKeysAcrossTheWordSwitchToTheCrossingWord) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    f.grid->ClickTile(4, false, false, false);
    // Set by hand, so that the arrow below surely points across the current word.
    f.grid->selectedDirection = D::Right;
    f.grid->HandleKeyInput("[down]");  // cell 4 is in no Down word
    EXPECT_EQ(f.grid->selectedDirection, D::Right);
    f.grid->ClickTile(5, false, false, false);
    EventLog events(*f.grid);
    // The first arrow across the word only turns the direction. The cursor stays on 5 instead of
    // going up to 1, and the next arrow, now along the word, moves it.
    f.grid->HandleKeyInput("[up]");
    EXPECT_EQ(f.grid->selectedDirection, D::Down);
    EXPECT_EQ(f.grid->selectedWordCells, (std::vector<int>{1, 5, 9, 13}));
    EXPECT_EQ(events.events, (std::vector<std::string>{"selected 5"}));
    f.grid->HandleKeyInput("[down]");
    EXPECT_EQ(f.grid->selectedCellIndex, 9);
    f.grid->HandleKeyInput("[right]");
    EXPECT_EQ(f.grid->selectedDirection, D::Right);
    f.grid->HandleKeyInput("[tab]");
    EXPECT_EQ(f.grid->selectedDirection, D::Down);
    // Cell 12 is only in the Right word 12-15.
    f.grid->ClickTile(12, false, false, false);
    f.grid->selectedDirection = D::Right;
    f.grid->HandleKeyInput("[tab]");  // no crossing word: nothing changes
    EXPECT_EQ(f.grid->selectedDirection, D::Right);
}

TEST(GridEntryTest, ClearingKeys) {
    struct Case {
        const char* name;
        int cell;
        bool filled;
        const char* key;
        int cursorAfter;
    };
    // Right word 1-5 of kFive, every cell filled with a wrong letter unless said otherwise.
    const Case cases[] = {
        {"backspace on the filled first cell stays", 1, true, "[backspace]", 1},
        {"backspace on the empty first cell goes to the last", 1, false, "[backspace]", 5},
        {"backspace in the middle goes back", 3, true, "[backspace]", 2},
        {"delete stays", 3, true, "[delete]", 3},
        {"space goes on", 3, true, "[space]", 4},
    };
    for (const Case& c : cases) {
        PlayFixture f;
        ASSERT_TRUE(f.Load(kFive));
        // KALEM has no X, so every filled cell is wrong and none is skipped as correct.
        for (int i = 1; i <= 5; ++i) f.Cell(i).SetUserValue("X");
        if (!c.filled) f.Cell(c.cell).SetUserValue("");
        f.grid->ClickTile(c.cell, false, false, false);
        EventLog events(*f.grid);
        f.grid->HandleKeyInput(c.key);
        EXPECT_EQ(f.Letter(c.cell), "") << c.name;
        EXPECT_EQ(f.grid->selectedCellIndex, c.cursorAfter) << c.name;
        // This holds for the cell that was already empty too.
        EXPECT_EQ(events.Count("wrong letter"), 1u) << c.name;  // clearing counts as a wrong letter
    }
    // With correct cells skipped, backspace skips them too.
    PlayFixture f;
    ASSERT_TRUE(f.Load(kFive));
    Solve(f, {2});
    f.grid->ClickTile(3, false, false, false);
    f.grid->HandleKeyInput("[backspace]");
    EXPECT_EQ(f.grid->selectedCellIndex, 1);
}

TEST(GridEntryTest, TheLastLetterSolvesTheWordAndLocksInput) {
    PlayFixture f;
    // With autoNext off the grid stays on the solved word, so its locked state can be examined.
    f.autoNext.SetValue(false);
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    EventLog events(*f.grid);
    f.Type("AĞÖ");
    // Drops the events of the first three letters; the next check covers the last letter alone.
    events.events.clear();
    f.Type("L");
    EXPECT_EQ(events.events, (std::vector<std::string>{"selected 13", "correct letter", "correct word"}));
    EXPECT_FALSE(f.grid->userCanEditGrid);
    EXPECT_TRUE(f.grid->wordJustCompleted);
    EXPECT_EQ(f.grid->selectedCellIndex, 13);
    EXPECT_FALSE(f.Cell(13).blankTile->isSelected);
    EXPECT_TRUE(f.Cell(13).blankTile->isHighlighted);
    EXPECT_FALSE(f.Cell(13).blankTile->cursorObj->ActiveSelf());
    // Keys are ignored until a tap on a letter lifts the lock; a clue tap does not.
    f.grid->SelectTopClueWord(2, true, true, false);
    f.Type("B");
    EXPECT_EQ(f.Letter(3), "");
    f.Cell(3).blankTile->Click();
    EXPECT_FALSE(f.grid->wordJustCompleted);
    f.Type("B");
    EXPECT_EQ(f.Letter(3), "B");
}

TEST(GridEntryTest, ACrossingWordSolvedOnTheWayPlaysOnlyItsTileEffect) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    Solve(f, {4, 6, 7});
    f.grid->ClickTile(5, false, false, false);  // in Down 1-13 (open) and Right 4-7 (only 5 missing)
    f.grid->selectedDirection = D::Down;
    EventLog events(*f.grid);
    f.Type("Ğ");
    // Only the selected word counts as solved here. Down 1-13 still lacks 1, 9 and 13, so there is
    // no event and no lock, and the cursor goes on to 9.
    EXPECT_EQ(events.Count("correct word"), 0u);
    EXPECT_EQ(f.Cell(4).blankTile->tileBackground->SortingOrder(), 1);  // the effect's first tile
    EXPECT_TRUE(f.grid->userCanEditGrid);
    EXPECT_EQ(f.grid->selectedCellIndex, 9);
}

TEST(GridEntryTest, TheTileEffectStepsThroughTheWord) {
    PlayFixture f;  // 10 ms frames
    ASSERT_TRUE(f.Load(
        R"({"cols":7,"rows":1,"cells":[{"v":".","cl":["Altı"]},{"v":"K"},{"v":"A"},{"v":"L"},{"v":"E"},{"v":"M"},{"v":"E"}]})"));
    // Counts the tiles raised to sorting order 1. The selected cell is one of them even before the
    // effect starts.
    const auto played = [&] {
        int n = 0;
        for (int c = 1; c <= 6; ++c) n += f.Cell(c).blankTile->tileBackground->SortingOrder() == 1;
        return n;
    };
    EXPECT_EQ(played(), 1);  // the selected cell
    f.grid->RevealSelectedWord();
    // The effect starts at once with cell 1, which is raised already, so the count does not
    // change.
    EXPECT_EQ(played(), 1);
    // The checks fit a step of 0.07 s per tile: the second at 0.07 s, the fifth at 0.28 s, the
    // sixth at 0.35 s.
    f.harness.Frames(7);
    EXPECT_EQ(played(), 2);
    f.harness.Frames(27);  // 0.34 s
    EXPECT_EQ(played(), 5);
    f.harness.Frame();  // 0.35 s: the sixth tile
    EXPECT_EQ(played(), 6);
}

TEST(GridEntryTest, WithoutAPanelTheNextWordFollowsAtOnce) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    f.Type("AĞÖL");
    // No frame has run since the last letter: the lock was set and lifted within the same key
    // press.
    EXPECT_TRUE(f.grid->userCanEditGrid);
    // Clue 0 still has its Right word 4-7 open, but the grid moves on to clue 2.
    EXPECT_EQ(f.grid->selectedCellIndex, 3);  // the next clue cell's top word
    EXPECT_EQ(f.grid->selectedDirection, D::Down);
    f.Type("B");
    EXPECT_EQ(f.Letter(3), "B");
}

TEST(GridEntryTest, WithALivePanelTheNextWordWaitsForItsEffect) {
    PlayFixture f;
    auto& panel = f.harness.World().CreateObject("Panel").AddComponent<FakePanel>();
    // The panel has to be in place before Load, which starts the grid.
    f.grid->wordCluePanelController = &panel;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    f.Type("AĞÖL");
    // Time alone must not move the grid on; only the end of the effect does.
    f.harness.Frames(10);
    EXPECT_FALSE(f.grid->userCanEditGrid);
    EXPECT_EQ(f.grid->selectedCellIndex, 13);
    panel.done.Raise();
    EXPECT_TRUE(f.grid->userCanEditGrid);
    EXPECT_EQ(f.grid->selectedCellIndex, 3);
    panel.done.Raise();  // a second end without a solved word moves nothing
    EXPECT_EQ(f.grid->selectedCellIndex, 3);
}

TEST(GridEntryTest, APanelGivenAfterTheStartIsNotWaitedFor) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));  // started without a panel
    auto& panel = f.harness.World().CreateObject("Panel").AddComponent<FakePanel>();
    f.grid->wordCluePanelController = &panel;
    // The panel's event is never raised here, so a grid that waited for it would stay locked.
    f.Type("AĞÖL");
    EXPECT_TRUE(f.grid->userCanEditGrid);
    EXPECT_EQ(f.grid->selectedCellIndex, 3);
}

TEST(GridEntryTest, APanelSwitchedOffDuringItsEffectDoesNotStallTheGame) {
    // Two ways to switch the panel off: the component alone, or the whole object it sits on.
    for (const bool wholeObject : {false, true}) {
        PlayFixture f;
        auto& panel = f.harness.World().CreateObject("Panel").AddComponent<FakePanel>();
        f.grid->wordCluePanelController = &panel;
        int solved = 0;
        // Declared after the counter and the fixture, so the subscription ends before either of
        // them is gone.
        Engine::ScopedSubscription s = f.grid->OnPuzzleSolved.Add([&] { ++solved; });
        ASSERT_TRUE(f.Load(SmallPuzzle(), "!", false));
        // Every other letter is right, so N in cell 15 completes the puzzle, but the solved event
        // is held back until the panel's effect is over.
        f.Cell(15).SetUserValue("");
        f.grid->ClickTile(15, false, false, false);
        f.Type("N");
        EXPECT_EQ(solved, 0);
        if (wholeObject) {
            panel.GetObject().SetActive(false);
        } else {
            panel.SetEnabled(false);
        }
        f.harness.Frame();
        EXPECT_EQ(solved, 1) << wholeObject;
        // The grid has stopped waiting, so a late end of the effect must not report the puzzle as
        // solved again.
        panel.done.Raise();
        EXPECT_EQ(solved, 1) << wholeObject;
    }
}

TEST(GridEntryTest, ThePuzzleIsSolvedWhenEveryLetterIsRight) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle(), "!", false));
    int solved = 0;
    Engine::ScopedSubscription s = f.grid->OnPuzzleSolved.Add([&] { ++solved; });
    EXPECT_TRUE(f.grid->CheckIfPuzzleCompleted());
    EXPECT_TRUE(f.grid->CheckIfPuzzleCompleted());
    // The check keeps no memory: each call on a full, correct grid raises the event again.
    EXPECT_EQ(solved, 2);
    // O is not Ö, so one missing pair of dots leaves the puzzle open.
    f.Cell(9).SetUserValue("O");
    EXPECT_FALSE(f.grid->CheckIfPuzzleCompleted());
    EXPECT_EQ(solved, 2);
}

TEST(GridEntryTest, FillingEveryWordSolvesThePuzzleOnce) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    EventLog events(*f.grid);
    // The puzzle has 13 letter cells, so 20 rounds are enough, and the loop ends even if the
    // cursor gets stuck. The cell is read anew each round because the grid itself chooses the next
    // one.
    for (int guard = 0; guard < 20 && !f.grid->CheckIfPuzzleCompleted(); ++guard) {
        const auto cell = f.grid->selectedCellIndex;
        f.grid->HandleKeyInput(*f.Cell(cell).correctValue);
    }
    EXPECT_EQ(events.Count("puzzle solved"), 2u);  // the last word's check, then the loop's own
    // The six words are Down 1, 3 and 6 and Right 4, 9 and 12. A word finished only by a crossing
    // letter would raise no event, so each was the selected word when it was completed.
    EXPECT_EQ(events.Count("correct word"), 6u);
    EXPECT_EQ(events.Count("wrong letter"), 0u);
}

TEST(GridEntryTest, RevealsActLikeTypedLetters) {
    PlayFixture f;
    // Keeps the solved word selected, which the last check of this test needs.
    f.autoNext.SetValue(false);
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    EventLog events(*f.grid);
    f.grid->userCanEditGrid = false;  // reveals ignore the lock
    f.grid->RevealSelectedLetter();
    EXPECT_EQ(f.Letter(1), "A");
    EXPECT_EQ(f.grid->selectedCellIndex, 5);
    events.events.clear();
    f.grid->RevealSelectedWord();
    // All four cells count, cell 1 too, although its letter was already revealed.
    EXPECT_EQ(events.Count("correct letter"), 4u);
    EXPECT_EQ(events.events.back(), "correct word");
    // One character per cell in index order, with a dot for empty cells and clue cells alike.
    EXPECT_EQ(f.grid->GetUserValues(), ".A...Ğ...Ö...L..");
    f.grid->RevealLetter(0);   // a clue cell
    f.grid->RevealLetter(99);  // outside the grid
    EXPECT_EQ(events.Count("correct letter"), 4u);
    EXPECT_TRUE(f.grid->IsSelectedWordCorrect());
}

}  // namespace
