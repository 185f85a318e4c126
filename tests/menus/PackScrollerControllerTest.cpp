/*
 * Tests how the menu's pack list groups packs into rows of three, locks them, hides completed ones
 * and paints the cards. A test puts packs into the shared state, and MakeController() then builds
 * the list from them. Results are read at two levels: Listed() looks at the controller's entries,
 * Cards() at the views the list has created. Taps end up in the fake game manager, which records
 * them.
 */
#include <gtest/gtest.h>

#include "menus/PackRowData.h"
#include "menus/PackScrollerController.h"
#include "tests/menus/PackScrollerControllerFixture.h"

namespace {

using Crossword::PuzzlePackData;
using namespace Crossword::UI;

std::shared_ptr<PuzzlePackData> Pack(std::string id, float progress,
                                     PuzzlePackData::PackType type = PuzzlePackData::PackType::Normal) {
    auto p = std::make_shared<PuzzlePackData>();
    p->id = std::move(id);
    p->packName = p->id;
    p->packProgress = progress;
    p->packType = type;
    // The colour is picked so that its darkened form gives round numbers in the card test.
    p->titleColor = {0.8f, 0.4f, 0.2f, 0.6f};
    return p;
}

struct PackListFixture : MenusTest::ListFixture {
    PackListFixture() {
        Engine::Object& row = Make("Row", templates);
        auto& rowView = row.AddComponent<PackCellViewRow>();
        for (int i = 0; i < 3; ++i) {
            Engine::Object& card = Make("Card " + std::to_string(i), &row);
            auto& item = card.AddComponent<PackCellViewItem>();
            item.packTitleText = Make("Title", &card).AddComponent<UI::Label>();
            item.buttonBg = Make("ButtonBg", &card).AddComponent<UI::Image>();
            item.progressBg = Make("ProgressBg", &card).AddComponent<UI::Image>();
            item.progress = Make("Progress", &card).AddComponent<UI::Slider>();
            item.lockedIcon = Make("Lock", &card);
            // The order of the items is the order of the columns, so "Card 0" shows the first pack
            // of a row.
            rowView.rowCellViewItems.emplace_back(item);
        }
        footer = &Make("Footer", templates).AddComponent<PackCellViewFooter>();
        rowTemplate = &rowView;
    }

    // The controller is wired while inactive and then activated, with one frame to fill the list.
    // Packs must be in the state before this call, and the switch is made first so that its stored
    // choice applies to the first build.
    PackScrollerController& MakeController(bool withSwitch = false) {
        Engine::Object& o = Make("Packs");
        o.SetActive(false);
        auto& c = o.AddComponent<PackScrollerController>();
        c.gameManager = &game;
        c.gameState = &state;
        c.scroller = list;
        c.cellViewPacksPrefab = rowTemplate;
        c.cellViewFooterPrefab = footer;
        if (withSwitch) c.hideCompletedPacksToggle = &MakeSwitch();
        o.SetActive(true);
        h.Frame();
        return c;
    }
    void Packs(std::vector<std::shared_ptr<PuzzlePackData>> packs) { state.SetPuzzlePackDataArray(std::move(packs)); }

    // The listed packs' ids and locks, row by row.
    std::vector<std::pair<std::string, bool>> Listed(const PackScrollerController& c) const {
        // Reads the entries rather than the views, so it does not depend on what is visible. The
        // footer is no PackRowData and is skipped.
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& entry : c.Entries())
            if (const auto* row = dynamic_cast<const PackRowData*>(entry.get()))
                for (const auto& e : row->entries) out.emplace_back(e.packData->id, e.packData->isLocked);
        return out;
    }
    std::vector<PackCellViewItem*> Cards() const {
        // Unused cards of a row are included, so a card's index is its row times three plus its
        // column.
        std::vector<PackCellViewItem*> out;
        for (auto* v : list->ActiveCellViews())
            if (auto* row = dynamic_cast<PackCellViewRow*>(v))
                for (auto& card : row->rowCellViewItems) out.push_back(card.Get());
        return out;
    }

    PackCellViewRow* rowTemplate = nullptr;
    PackCellViewFooter* footer = nullptr;
};

using Listing = std::vector<std::pair<std::string, bool>>;

TEST(PackScrollerController, APackOpensWhenTheOneListedBeforeReachedSeventyPercent) {
    struct Case {
        std::vector<float> progress;
        std::vector<bool> locked;
    };
    // The limit itself counts: 0.7 opens the next pack, 0.69 does not. In the first case 1.0 opens
    // p1 and 0.75 opens p2, but 0.5 leaves p3 locked. The first pack has none before it and is
    // open.
    const Case cases[] = {
        {{1.0f, 0.75f, 0.5f, 0.2f}, {false, false, false, true}},
        {{0.69f, 0.0f}, {false, true}},
        {{0.7f, 0.0f}, {false, false}},
    };
    for (const Case& c : cases) {
        PackListFixture f;
        std::vector<std::shared_ptr<PuzzlePackData>> packs;
        for (std::size_t i = 0; i < c.progress.size(); ++i)
            packs.push_back(Pack("p" + std::to_string(i), c.progress[i]));
        f.Packs(packs);
        auto& controller = f.MakeController();
        Listing expected;
        for (std::size_t i = 0; i < c.locked.size(); ++i) expected.emplace_back("p" + std::to_string(i), c.locked[i]);
        EXPECT_EQ(f.Listed(controller), expected);
    }
}

TEST(PackScrollerController, FourPacksGiveARowOfThreeARowOfOneAndTheFooter) {
    PackListFixture f;
    f.Packs({Pack("a", 1.0f), Pack("b", 0.75f), Pack("c", 0.5f), Pack("d", 0.2f)});
    f.MakeController();
    // A row is named after the three places it covers, so the second is "3 to 5" although it holds
    // one pack.
    EXPECT_EQ(f.ShownNames(), (std::vector<std::string>{"PuzzleRow 0 to 2", "PuzzleRow 3 to 5", "Footer"}));
    EXPECT_FLOAT_EQ(f.list->ContentSize(), 330 + 330 + 250);
    const auto cards = f.Cards();
    // Two rows of three cards exist; the two without a pack are switched off, not removed.
    ASSERT_EQ(cards.size(), 6u);
    EXPECT_TRUE(cards[3]->GetObject().ActiveSelf());
    EXPECT_FALSE(cards[4]->GetObject().ActiveSelf());
    EXPECT_FALSE(cards[5]->GetObject().ActiveSelf());
    // Pack "d" is locked because "c" before it has reached only 0.5.
    EXPECT_TRUE(cards[3]->IsLocked());
}

TEST(PackScrollerController, SevenPacksNameTheirRowsByRowIndex) {
    PackListFixture f;
    std::vector<std::shared_ptr<PuzzlePackData>> packs;
    // Seven packs need three rows, the last starting at index 6 with a single pack.
    for (int i = 0; i < 7; ++i) packs.push_back(Pack("p" + std::to_string(i), 1.0f));
    f.Packs(packs);
    f.MakeController();
    EXPECT_EQ(f.ShownNames(),
              (std::vector<std::string>{"PuzzleRow 0 to 2", "PuzzleRow 3 to 5", "PuzzleRow 6 to 8", "Footer"}));
    const auto cards = f.Cards();
    ASSERT_EQ(cards.size(), 9u);
    EXPECT_TRUE(cards[6]->GetObject().ActiveSelf());
    EXPECT_FALSE(cards[7]->GetObject().ActiveSelf());
    EXPECT_FALSE(cards[8]->GetObject().ActiveSelf());
}

// Locks are worked out over every pack before completed ones are hidden: hiding "done" must not lock
// "c", which was open a moment before.
TEST(PackScrollerController, HidingCompletedPacksNeverLocksAnOpenPack) {
    PackListFixture f;
    f.Packs({Pack("a", 0.5f), Pack("done", 1.0f), Pack("c", 0.2f)});
    auto& controller = f.MakeController(true);
    // "done" is itself locked, because "a" stands at 0.5, but its own 1.0 opens "c". Working out
    // the locks after hiding it would compare "c" with "a" and lock it.
    EXPECT_EQ(f.Listed(controller), (Listing{{"a", false}, {"done", true}, {"c", false}}));
    // Counted after the first build, so the check below proves that one change causes exactly one
    // reload.
    const std::size_t reloads = f.list->ReloadCount();
    controller.hideCompletedPacksToggle->mainToggle->SetIsOn(true);
    EXPECT_EQ(f.list->ReloadCount(), reloads + 1);
    EXPECT_EQ(f.Listed(controller), (Listing{{"a", false}, {"c", false}}));
    EXPECT_EQ(Engine::Preferences::GetInt("hideCompleted"), 1);
}

TEST(PackScrollerController, PacksIgnoringProgressKeepTheirLockAndDailiesNeverShow) {
    PackListFixture f;
    auto kept = Pack("kept", 0.1f);
    // By the usual rule "kept" would be locked, as "a" has only 0.3; the flag preserves the lock
    // value it came with. It still serves as the pack before "next", whose lock follows from the
    // 0.1.
    kept->ignorePackProgressOnLock = true;
    kept->isLocked = false;
    f.Packs({Pack("a", 0.3f), Pack("daily", 1.0f, PuzzlePackData::PackType::Daily), kept, Pack("next", 0.0f)});
    auto& controller = f.MakeController();
    EXPECT_EQ(f.Listed(controller), (Listing{{"a", false}, {"kept", false}, {"next", true}}));
}

TEST(PackScrollerController, ASwitchChangeWhileDisabledDoesNotRebuild) {
    PackListFixture f;
    f.Packs({Pack("a", 1.0f)});
    auto& controller = f.MakeController(true);
    controller.GetObject().SetActive(false);
    const std::size_t reloads = f.list->ReloadCount();
    // The choice is stored although the controller is disabled. Enabling it again rebuilds the
    // list, and the one completed pack is gone.
    controller.hideCompletedPacksToggle->mainToggle->SetIsOn(true);
    EXPECT_EQ(f.list->ReloadCount(), reloads);
    controller.GetObject().SetActive(true);
    EXPECT_TRUE(f.Listed(controller).empty());
    EXPECT_EQ(controller.Entries().size(), 1u);  // the footer
}

TEST(PackScrollerController, CardsShowProgressLockAndColours) {
    PackListFixture f;
    f.Packs({Pack("a", 0.05f), Pack("b", 0.6f)});
    f.MakeController();
    const auto cards = f.Cards();
    PackCellViewItem& open = *cards[0];
    PackCellViewItem& locked = *cards[1];
    EXPECT_EQ(open.packTitleText->Text(), "Paket a");
    EXPECT_EQ(open.packId, "a");
    // An open pack at 0.05 shows 0.1, so a little of the bar stays visible.
    EXPECT_FLOAT_EQ(open.progress->Value(), 0.1f);
    EXPECT_FALSE(open.lockedIcon->ActiveSelf());
    // Red, green and blue are three quarters of the title colour, 0.8 * 0.75 = 0.6 for red. Alpha
    // is not scaled: the 0.6 given becomes 0.7.
    const Engine::Color dark = open.buttonBg->Color();
    EXPECT_FLOAT_EQ(dark.r, 0.6f);
    EXPECT_FLOAT_EQ(dark.g, 0.3f);
    EXPECT_FLOAT_EQ(dark.b, 0.15f);
    EXPECT_FLOAT_EQ(dark.a, 0.7f);
    EXPECT_FLOAT_EQ(open.progressBg->Color().r, 0.6f);
    // "b" has 0.6 but is locked, as "a" is below the limit, so its bar is empty and its background
    // takes a fixed opaque colour instead of the title's.
    EXPECT_FLOAT_EQ(locked.progress->Value(), 0.0f);
    EXPECT_TRUE(locked.lockedIcon->ActiveSelf());
    EXPECT_FLOAT_EQ(locked.progressBg->Color().r, 0.345f);
    EXPECT_FLOAT_EQ(locked.progressBg->Color().a, 1.0f);

    // The open card selects its pack and the locked one asks for the popup; neither tap may cause
    // both.
    open.OnClick();
    locked.OnClick();
    EXPECT_EQ(f.game.selectedPacks, (std::vector<std::string>{"a"}));
    EXPECT_EQ(f.game.lockedPopups, 1);
}

TEST(PackScrollerController, AnEntryOfAnotherKindGetsNoView) {
    PackListFixture f;
    f.Packs({});
    auto& controller = f.MakeController();
    // With no packs the footer is the only entry, so index 0 has the footer's size.
    EXPECT_FLOAT_EQ(controller.GetCellViewSize(*f.list, 0), 250.0f);
    // Cleared after the list is built, so the direct calls below meet a missing template at index
    // 0 and an index past the end at 5. Both must return null.
    controller.cellViewFooterPrefab = nullptr;
    EXPECT_EQ(controller.GetCellView(*f.list, 0, 0), nullptr);
    EXPECT_EQ(controller.GetCellView(*f.list, 5, 0), nullptr);
}

}  // namespace
