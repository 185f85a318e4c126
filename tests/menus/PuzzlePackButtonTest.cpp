/*
 * Checks the pack card and the selection button that feeds it, against a GameState with two packs
 * of which the first is the one to continue. The card fills itself from the state when it starts,
 * and a tap on a selection button swaps in another pack. A tap on the card then writes the
 * selection to the state and announces the next screen through the UI state variable.
 */
#include <gtest/gtest.h>

#include "menus/PuzzlePackButton.h"
#include "menus/PuzzlePackSelectionButton.h"
#include "platform/engine/RectTransform.h"
#include "platform/variables/Registry.h"
#include "tests/menus/PackScrollerControllerFixture.h"

namespace {

using Crossword::PuzzlePackData;

std::shared_ptr<PuzzlePackData> Pack(std::string id, float progress, int completed, int count) {
    auto p = std::make_shared<PuzzlePackData>();
    p->id = std::move(id);
    p->packName = p->id;
    p->packProgress = progress;
    p->puzzleCompletedCount = completed;
    p->puzzleCount = count;
    p->iconOffsetX = 12.0f;
    p->titleColor = {0.1f, 0.2f, 0.3f, 1.0f};
    return p;
}

struct CardFixture : MenusTest::ListFixture {
    CardFixture() {
        state.SetPuzzlePackDataArray({Pack("tr_pp_1", 0.456f, 12, 50), Pack("tr_pp_2", 0.0f, 0, 40)});
        state.SetContinuePuzzle("tr_pp_1", "tr_pp_1-13");
        Engine::Object& o = Make("PackCard");
        // The card is wired while its object is inactive, so the state and the labels are in place
        // before it starts and fills them.
        o.SetActive(false);
        card = &o.AddComponent<Crossword::PuzzlePackButton>();
        card->gameState = &state;
        card->selectedUIState = &uiState;
        card->titleText = Make("Title", &o).AddComponent<UI::Label>();
        card->puzzleStatusText = Make("Status", &o).AddComponent<UI::Label>();
        card->puzzleCompleteRatioText = Make("Ratio", &o).AddComponent<UI::Label>();
        card->titleBackground = Make("TitleBg", &o).AddComponent<UI::Image>();
        Engine::Object& icon = Make("Icon", &o);
        // The pack's iconOffsetX of 12 replaces the x of 3, while the y of 7 has to survive.
        icon.Transform().SetAnchoredPosition({3.0f, 7.0f});
        card->iconImage = icon.AddComponent<UI::Image>();
        o.SetActive(true);
        h.Frame();
    }
    Variables::StringVariable uiState{"selectedUIState", ""};
    Crossword::PuzzlePackButton* card = nullptr;
};

TEST(PuzzlePackButton, ShowsTheContinuePackWhenItStarts) {
    CardFixture f;
    // The fixture never assigns puzzlePackData; the card takes it from the state's continue pack.
    EXPECT_EQ(f.card->puzzlePackData, f.state.continuePackData);
    EXPECT_EQ(f.card->titleText->Text(), "Paket tr_pp_1");
    // The percentage is cut, not rounded: 0.456 gives 45.6 and shows as 45.
    EXPECT_EQ(f.card->puzzleCompleteRatioText->Text(), "% 45");
    EXPECT_EQ(f.card->puzzleStatusText->Text(), "12 / 50");
    EXPECT_FLOAT_EQ(f.card->titleBackground->Color().b, 0.3f);
    const Engine::Vec2 icon = f.card->iconImage->Transform().AnchoredPosition();
    EXPECT_FLOAT_EQ(icon.x, 12.0f);
    EXPECT_FLOAT_EQ(icon.y, 7.0f);
}

TEST(PuzzlePackButton, ATapOpensThePackTheCardShows) {
    CardFixture f;
    Engine::Object& o = f.Make("Pick");
    o.SetActive(false);
    auto& pick = o.AddComponent<Crossword::PuzzlePackSelectionButton>();
    pick.puzzlePackData = f.state.FindPack("tr_pp_2");
    pick.puzzlePackButton = f.card;
    pick.titleText = f.Make("PickTitle", &o).AddComponent<UI::Label>();
    o.SetActive(true);
    f.h.Frame();
    EXPECT_EQ(pick.titleText->Text(), "Paket tr_pp_2");

    pick.OnClick();
    EXPECT_EQ(f.card->titleText->Text(), "Paket tr_pp_2");
    EXPECT_EQ(f.card->puzzleStatusText->Text(), "0 / 40");

    std::vector<std::string> heard;
    // The handler writes to heard by reference; heard is declared first, so it outlives the
    // subscription.
    Engine::ScopedSubscription sub = f.uiState.OnValueChanged.Add([&](const std::string& v) { heard.push_back(v); });
    f.card->OnClick();
    EXPECT_EQ(f.state.selectedPack, "tr_pp_2");
    EXPECT_EQ(f.state.selectedPackData, f.state.FindPack("tr_pp_2"));
    // The second pack is not the one to continue, so it opens at its puzzle 1. The continue pack
    // further down opens at 13.
    EXPECT_EQ(f.state.selectedPuzzleId, "tr_pp_2-1");
    // Comparing the whole list also proves that the tap sets the variable once.
    EXPECT_EQ(heard, (std::vector<std::string>{"puzzle_select"}));

    // Back on the continue pack, the tap opens it at the puzzle to continue.
    f.card->puzzlePackData = f.state.continuePackData;
    f.card->OnClick();
    EXPECT_EQ(f.state.selectedPack, "tr_pp_1");
    EXPECT_EQ(f.state.selectedPuzzleId, "tr_pp_1-13");
}

}  // namespace
