/*
 * Tests the statistics list from the record to the cells on screen. StatsWorld builds the scene
 * around a given record and runs one frame, in which the controller turns the record into ten
 * entries and becomes the list's delegate. Cells() then writes each active cell as one line of
 * text, so a test can compare names, texts and icons in one go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menus/StatCellViewFooter.h"
#include "menus/StatCellViewHeader.h"
#include "menus/StatCellViewItem.h"
#include "menus/StatItemData.h"
#include "menus/StatsScrollerController.h"
#include "platform/render/Bitmap.h"
#include "tests/support/Harness.h"

namespace {

using namespace Crossword::UI;

// A statistics screen as the scene builds it: a list view, three cell templates and `icons` sprites.
struct StatsWorld {
    // The record may be null and the icon count may fall short of nine; both are cases under test.
    explicit StatsWorld(std::shared_ptr<Crossword::Stats> stats, int icons = 9) {
        Engine::World& w = h.World();
        // The references are filled in between BeginBuild and EndBuild, before the frame in which
        // the controller reads them.
        w.BeginBuild();
        Engine::Object& templates = w.CreateObject("Templates");
        // The templates sit under an inactive parent, so they stay out of the running scene
        // themselves.
        templates.SetActive(false);
        Engine::Object& header = w.CreateObject("Header", &templates);
        auto& headerView = header.AddComponent<StatCellViewHeader>();
        headerView.titleText = &w.CreateObject("Title", &header).AddComponent<::UI::Label>();
        Engine::Object& item = w.CreateObject("Item", &templates);
        auto& itemView = item.AddComponent<StatCellViewItem>();
        itemView.iconImage = &w.CreateObject("Icon", &item).AddComponent<::UI::Image>();
        itemView.titleText = &w.CreateObject("Title", &item).AddComponent<::UI::Label>();
        itemView.valueText = &w.CreateObject("Value", &item).AddComponent<::UI::Label>();
        auto& footerView = w.CreateObject("Footer", &templates).AddComponent<StatCellViewFooter>();

        Engine::Object& list = w.CreateObject("Scroller");
        // At 1920 high the view takes in the whole content of 1500, so all ten cells are active
        // and Cells() returns the full list without scrolling.
        list.Transform().SetFixed({0.5f, 0.5f}, {1080, 1920});
        scroller = &list.AddComponent<::UI::ListView>();
        controller = &w.CreateObject("Stats").AddComponent<StatsScrollerController>();
        controller->scroller = scroller;
        controller->stats = std::move(stats);
        controller->cellViewHeaderPrefab = &headerView;
        controller->cellViewItemPrefab = &itemView;
        controller->cellViewFooterPrefab = &footerView;
        for (int i = 0; i < icons; ++i)
            controller->statIcons.push_back(
                Render::Sprite::FromBitmap(Render::Bitmap(1, 1), "icon" + std::to_string(i)));
        w.EndBuild();
        h.Frame();
    }

    // Each shown cell as "name|title|value|icon".
    std::vector<std::string> Cells() const {
        std::vector<std::string> out;
        for (auto* v : scroller->ActiveCellViews()) {
            std::string line = v->GetObject().Name();
            // The casts tell the kinds of cell apart. A footer matches neither and adds nothing
            // but its name.
            if (auto* head = dynamic_cast<StatCellViewHeader*>(v)) line += "|" + head->titleText->Text();
            if (auto* row = dynamic_cast<StatCellViewItem*>(v)) {
                const auto& sprite = row->iconImage->Sprite();
                // A row without an icon holds a null sprite, written as a dash.
                line +=
                    "|" + row->titleText->Text() + "|" + row->valueText->Text() + "|" + (sprite ? sprite->Name() : "-");
            }
            out.push_back(line);
        }
        return out;
    }

    TestSupport::Harness h{0.01};
    ::UI::ListView* scroller = nullptr;
    StatsScrollerController* controller = nullptr;
};

std::shared_ptr<Crossword::Stats> Figures() {
    auto s = std::make_shared<Crossword::Stats>();
    s->totalPlayed = 12;
    s->totalCompleted = 7;
    s->completeRatio = 58;
    s->averagePlayTime = "12 dk 5 sn";
    // Left empty on purpose: the row must show the text as stored, with no dash or default put in
    // its place.
    s->shortestCompleteTime = "";
    s->totalPlayTime = "1 sa 24 dk";
    return s;
}

TEST(StatsScrollerControllerTest, ListsBothGroupsWithTheRecordsValuesAsStored) {
    StatsWorld w(Figures());
    EXPECT_EQ(w.scroller->Delegate(), w.controller);
    EXPECT_EQ(w.scroller->NumberOfCells(), 10);
    EXPECT_FLOAT_EQ(w.scroller->ScrollPosition(), 0.0f);
    // Each group is a header, three rows and a footer. The first group uses icons 0 to 2 and the
    // second 6 to 8, so icons 3 to 5 do not appear.
    EXPECT_EQ(w.Cells(), (std::vector<std::string>{
                             "[Header]|Bulmacalar",
                             "[StatItem]|Oynamaya başlanan|12 adet|icon0",
                             "[StatItem]|Tamamlanan|7 adet|icon1",
                             "[StatItem]|Tamamlama oranı|% 58|icon2",
                             "[Footer]",
                             "[Header]|Süreler",
                             "[StatItem]|Ortalama bulmaca çözme süresi|12 dk 5 sn|icon6",
                             "[StatItem]|En kısa süre||icon7",
                             "[StatItem]|Toplam bulmaca çözme süresi|1 sa 24 dk|icon8",
                             "[Footer]",
                         }));
    // The header view knows no row entry and the reverse.
    auto views = w.scroller->ActiveCellViews();
    // The general entry and the typed one must be the same object, not two copies that could drift
    // apart.
    EXPECT_EQ(dynamic_cast<StatCellViewHeader*>(views[0])->data.get(),
              dynamic_cast<StatCellViewHeader*>(views[0])->headerData.get());
    EXPECT_EQ(dynamic_cast<StatCellViewItem*>(views[1])->itemData->value, "12 adet");
}

TEST(StatsScrollerControllerTest, SizesFollowTheKindOfEntry) {
    StatsWorld w(Figures());
    std::vector<float> sizes;
    for (int i = 0; i < 10; ++i) sizes.push_back(w.controller->GetCellViewSize(*w.scroller, i));
    // Headers are 100, rows 200 and footers 50, so a group takes 100 + 3 * 200 + 50 = 750 and two
    // of them 1500.
    EXPECT_EQ(sizes, (std::vector<float>{100, 200, 200, 200, 50, 100, 200, 200, 200, 50}));
    EXPECT_FLOAT_EQ(w.scroller->ContentSize(), 1500.0f);
}

TEST(StatsScrollerControllerTest, AFigureIsReadOnceAtTheStart) {
    auto stats = Figures();
    StatsWorld w(stats);
    // The controller shares this very record, so the old text shows that the rows keep what they
    // were given at the start.
    stats->totalPlayed = 99;
    w.h.Frames(3);
    EXPECT_EQ(w.Cells()[1], "[StatItem]|Oynamaya başlanan|12 adet|icon0");
}

TEST(StatsScrollerControllerTest, ShortIconListShowsTheFiguresWithoutTheMissingIcons) {
    StatsWorld w(Figures(), 3);
    // Nine are needed because the highest icon in use has index 8. The shortage is logged once,
    // not once per row.
    EXPECT_EQ(w.h.Log().Count("[StatsScrollerController] statIcons holds 3 sprites, 9 needed"), 1u);
    const auto cells = w.Cells();
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[3], "[StatItem]|Tamamlama oranı|% 58|icon2");
    // This row wants icon 6, which three sprites do not reach; its texts still appear.
    EXPECT_EQ(cells[6], "[StatItem]|Ortalama bulmaca çözme süresi|12 dk 5 sn|-");
}

TEST(StatsScrollerControllerTest, NoRecordLogsAndShowsAnEmptyList) {
    StatsWorld w(nullptr);
    EXPECT_EQ(w.h.Log().Count("[StatsScrollerController] stats is null"), 1u);
    // Without a record the list has no cells at all, not even headers and footers.
    EXPECT_EQ(w.scroller->NumberOfCells(), 0);
}

}  // namespace
