/*
 * Tests the puzzle list of the selected pack: its split into rows of three cells, the progress
 * shown in a cell, the switch that hides completed puzzles, and what a tap stores. The fixture
 * holds one pack of 50 puzzles and a row template, and MakeController builds the controller on top
 * of them. Progress, preferences and pack changes have to be in place before MakeController,
 * because the list is filled while the controller starts.
 */
#include <gtest/gtest.h>

#include "menus/PuzzleScrollerController.h"
#include "tests/menus/PackScrollerControllerFixture.h"

namespace {

using Crossword::PuzzlePackData;
using namespace Crossword::UI;

struct PuzzleListFixture : MenusTest::ListFixture {
    PuzzleListFixture() {
        auto pack = std::make_shared<PuzzlePackData>();
        pack->id = "tr_pp_1";
        pack->packName = "1";
        pack->puzzleCount = 50;
        // The pack list goes in before the selection, which names its pack by id.
        state.SetPuzzlePackDataArray({pack});
        state.SetSelectedPuzzle("tr_pp_1", "tr_pp_1-1");

        Engine::Object& row = Make("Row", templates);
        auto& rowView = row.AddComponent<PuzzleCellViewRow>();
        for (int i = 0; i < 3; ++i) {
            Engine::Object& cell = Make("Cell " + std::to_string(i), &row);
            auto& item = cell.AddComponent<PuzzleCellViewItem>();
            Engine::Object& container = Make("Container", &cell);
            // The visible parts hang under a container inside the cell, so an unused cell can hide
            // them and still keep its place in the row.
            item.container = container;
            item.text = Make("Number", &container).AddComponent<UI::Label>();
            item.progressText = Make("Percent", &container).AddComponent<UI::Label>();
            item.progressSlider = Make("Bar", &container).AddComponent<UI::Slider>();
            item.completedObj = Make("Done", &container);
            rowView.puzzleCellViewItems.emplace_back(item);
        }
        rowTemplate = &rowView;
        info = &Make("CompletedInfo");
    }

    PuzzleScrollerController& MakeController() {
        Engine::Object& o = Make("Puzzles");
        o.SetActive(false);
        auto& c = o.AddComponent<PuzzleScrollerController>();
        c.gameManager = &game;
        c.scroller = list;
        c.puzzleCellViewPrefab = rowTemplate;
        c.packNameText = Make("PackName").AddComponent<UI::Label>();
        c.hideCompletedPuzzlesToggle = &MakeSwitch();
        c.completedInfo = info;
        // Activation comes after the wiring, and the frame that follows lets the controller fill
        // the list before a test looks at it.
        o.SetActive(true);
        h.Frame();
        return c;
    }
    void Saved(std::initializer_list<std::pair<const char*, float>> progress) {
        for (const auto& [key, value] : progress) save->SavePuzzleProgress("tr_pp_1", key, value, false);
    }
    // Flattens the active rows into reading order, three cells to a row and unused cells included,
    // so index 6 is the first cell of the third row.
    std::vector<PuzzleCellViewItem*> Cells() const {
        std::vector<PuzzleCellViewItem*> out;
        for (auto* v : list->ActiveCellViews())
            for (auto& cell : static_cast<PuzzleCellViewRow*>(v)->puzzleCellViewItems) out.push_back(cell.Get());
        return out;
    }

    PuzzleCellViewRow* rowTemplate = nullptr;
    Engine::Object* info = nullptr;
};

TEST(PuzzleScrollerController, FiftyPuzzlesGiveSeventeenRowsTheLastOfTwo) {
    PuzzleListFixture f;
    auto& c = f.MakeController();
    EXPECT_EQ(c.puzzleCount, 50);
    EXPECT_EQ(c.packNameText->Text(), "Paket 1");
    EXPECT_EQ(f.list->NumberOfCells(), 17);
    EXPECT_FALSE(f.info->ActiveSelf());
    // Only rows in view have cell views, so the list is scrolled to its end to reach the last one.
    f.list->SetScrollPosition(f.list->ScrollSize());
    const auto names = f.ShownNames();
    ASSERT_FALSE(names.empty());
    // Sixteen full rows take 48 puzzles and the seventeenth holds 49 and 50. The row name gives
    // zero-based positions for a full row, so it ends at 50 although the last position in use is
    // 49.
    EXPECT_EQ(names.back(), "PuzzleRow 48 to 50");
    const auto cells = f.Cells();
    EXPECT_EQ(cells[cells.size() - 2]->text->Text(), "50");
    EXPECT_TRUE(cells[cells.size() - 2]->container->ActiveSelf());
    EXPECT_FALSE(cells.back()->container->ActiveSelf());
}

TEST(PuzzleScrollerController, CellsShowStoredProgress) {
    PuzzleListFixture f;
    f.Saved({{"1", 0.5f}, {"2", 0.9995f}});
    f.MakeController();
    const auto cells = f.Cells();
    EXPECT_EQ(f.ShownNames().front(), "PuzzleRow 0 to 2");
    struct Expect {
        const char* number;
        const char* percent;
        float bar;
        bool done;
    };
    // At 0.9995 the done mark is already on while the text, cut from 99.95, still says 99. The bar
    // takes the stored value unchanged.
    const Expect expected[] = {{"1", "% 50", 0.5f, false}, {"2", "% 99", 0.9995f, true}, {"3", "% 0", 0.0f, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->text->Text(), expected[i].number);
        EXPECT_EQ(cells[i]->progressText->Text(), expected[i].percent);
        EXPECT_FLOAT_EQ(cells[i]->progressSlider->Value(), expected[i].bar);
        EXPECT_EQ(cells[i]->completedObj->ActiveSelf(), expected[i].done);
        EXPECT_EQ(cells[i]->puzzleId, "tr_pp_1-" + std::string(expected[i].number));
    }
}

TEST(PuzzleScrollerController, TheSwitchHidesPuzzlesAtOneOrMore) {
    PuzzleListFixture f;
    f.Saved({{"1", 1.0f}, {"2", 0.9995f}, {"4", 1.0f}});
    auto& c = f.MakeController();
    c.hideCompletedPuzzlesToggle->mainToggle->SetIsOn(true);
    // Puzzles 1 and 4 are at 1.0 and go; 2 stays at 0.9995 although its cell carries the done
    // mark. That leaves 48 entries in 16 rows.
    ASSERT_EQ(c.Entries().size(), 48u);
    EXPECT_EQ(c.Entries()[0].label, "2");
    // The entries now run 2, 3, 5, so the third is puzzle 5.
    EXPECT_EQ(c.Entries()[2].label, "5");
    EXPECT_EQ(f.list->NumberOfCells(), 16);
    // Row names count positions in the filtered list, not puzzle numbers.
    EXPECT_EQ(f.ShownNames()[1], "PuzzleRow 3 to 5");
    EXPECT_TRUE(f.Cells()[0]->completedObj->ActiveSelf());
}

TEST(PuzzleScrollerController, EverythingHiddenShowsTheNotice) {
    PuzzleListFixture f;
    // Cut to two puzzles, both completed, so that hiding them leaves nothing to list.
    f.state.selectedPackData->puzzleCount = 2;
    f.Saved({{"1", 1.0f}, {"2", 1.0f}});
    // Stored before the controller exists, so the list starts out filtered without a touch on the
    // switch.
    Engine::Preferences::SetInt("hideCompleted", 1);
    f.MakeController();
    EXPECT_EQ(f.list->NumberOfCells(), 0);
    EXPECT_TRUE(f.info->ActiveSelf());
}

TEST(PuzzleScrollerController, TappingACellSelectsAndSavesItThenStartsTheGame) {
    PuzzleListFixture f;
    f.MakeController();
    // With nothing hidden, index 6 is puzzle 7.
    PuzzleCellViewItem& seventh = *f.Cells()[6];
    seventh.OnClickPuzzleButton();
    EXPECT_EQ(f.state.selectedPack, "tr_pp_1");
    EXPECT_EQ(f.state.selectedPuzzleId, "tr_pp_1-7");
    EXPECT_EQ(f.state.continuePuzzleId, "tr_pp_1-7");
    // The choice must reach the save as well as the state.
    EXPECT_EQ(f.save->GetContinuePuzzleId(), "tr_pp_1-7");
    EXPECT_EQ(f.game.gamesStarted, 1);
}

TEST(PuzzleScrollerController, NoSelectedPackGivesAnEmptyListAndAnErrorLine) {
    PuzzleListFixture f;
    f.state.selectedPackData = nullptr;
    auto& c = f.MakeController();
    EXPECT_EQ(c.puzzleCount, 0);
    EXPECT_EQ(f.list->NumberOfCells(), 0);
    EXPECT_TRUE(f.h.Log().Contains("[PuzzleScrollerController] No selected pack to list"));
}

TEST(PuzzleScrollerController, PercentagesTruncateAndSurviveDamagedValues) {
    PuzzleListFixture f;
    f.Saved({{"1", 0.29f}, {"2", 0.999f}, {"3", 3e38f}, {"4", -3e38f}});
    f.MakeController();
    const auto cells = f.Cells();
    // 0.29f lies just below 0.29. Multiplied by 100 as a float it rounds to 29, whereas cutting
    // the exact product would give 28.
    EXPECT_EQ(cells[0]->progressText->Text(), "% 29");
    EXPECT_EQ(cells[1]->progressText->Text(), "% 99");
    // 3e38 times 100 is beyond the range of a float, so the text stops at an upper limit; the
    // negative value stops at 0.
    EXPECT_EQ(cells[2]->progressText->Text(), "% 1000000000000");
    EXPECT_EQ(cells[3]->progressText->Text(), "% 0");
}

TEST(PuzzleScrollerController, ZeroCellsPerRowReadsAsOne) {
    PuzzleListFixture f;
    auto& c = f.MakeController();
    c.numberOfCellsPerRow = 0;
    // Asked directly, because changing the field does not reload the list. Read as one, the zero
    // gives 50 rows instead of a division by zero.
    EXPECT_EQ(c.GetNumberOfCells(*f.list), 50);
}

}  // namespace
