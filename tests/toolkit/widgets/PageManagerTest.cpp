/*
 * Checks a pager that shows one page and changes it by a slide or instantly. A slide changes the
 * index and raises the deselect event at once, but the changed and select events wait for the end
 * of the movement. An instant change raises all three during the call. PageWorld writes page
 * events and OnPageChanged into one log, so the tests can check the order between them.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/widgets/WidgetFixture.h"
#include "toolkit/widgets/PageManager.h"

namespace {

using namespace WidgetTests;
using Tarvel::TavUI::PageItem;
using Tarvel::TavUI::PageManager;

// A page is shown at x = 0 and waits one width to the left or right of it, so the tests expect 0,
// Width or -Width at rest.
constexpr float Width = 1000.0f;

struct PageWorld : WidgetWorld {
    explicit PageWorld(int count, bool looped = false) {
        Begin();
        Engine::Object& o = Make("Pages");
        o.Transform().SetSizeDelta({Width, 1600.0f});
        manager = &o.AddComponent<PageManager>();
        manager->isLooped = looped;
        // The first frame shows page 0 and logs "sel0" and "changed0"; tests about later changes
        // take these out first.
        manager->initiatePageAtStart = true;
        for (int i = 0; i < count; ++i) {
            Engine::Object& p = Make("P" + std::to_string(i), &o);
            // Differs from 0 so that a placement that overwrites y along with x is noticed.
            p.Transform().SetAnchoredY(7.0f);
            auto& page = p.AddComponent<PageItem>();
            events.Wire(page.onPageSelected, "sel" + std::to_string(i));
            events.Wire(page.onPageDeselected, "desel" + std::to_string(i));
            pages.push_back(&page);
            manager->pageItems.emplace_back(&page);
        }
        sub = manager->OnPageChanged.Add(
            [this](std::int32_t i) { events.names.push_back("changed" + std::to_string(i)); });
        End();
        h.Frame();
    }
    float X(int i) const { return pages[static_cast<std::size_t>(i)]->Transform().AnchoredPosition().x; }
    bool Active(int i) const { return pages[static_cast<std::size_t>(i)]->GetObject().ActiveSelf(); }

    PageManager* manager = nullptr;
    std::vector<PageItem*> pages;
    EventLog events;
    // Declared last and so destroyed first, before the log that its callback writes to.
    Engine::ScopedSubscription sub;
};

TEST(PageManagerTest, TheStartShowsTheStartPageAlone) {
    PageWorld w(3);
    EXPECT_EQ(w.events.Take(), (Names{"sel0", "changed0"}));
    EXPECT_TRUE(w.Active(0));
    EXPECT_FALSE(w.Active(1));
    EXPECT_FALSE(w.Active(2));
    EXPECT_FLOAT_EQ(w.X(0), 0.0f);
    EXPECT_FLOAT_EQ(w.pages[0]->Transform().AnchoredPosition().y, 7.0f) << "the anchored y is kept";
}

TEST(PageManagerTest, NextPageSlidesBothPagesAndEndsWithTwoCompletions) {
    PageWorld w(3);
    w.events.Take();
    w.manager->PreviousPage();
    EXPECT_TRUE(w.events.Take().empty()) << "not looped: no page before the first";
    w.manager->NextPage();
    EXPECT_EQ(w.events.Take(), (Names{"desel0"}));
    EXPECT_EQ(w.manager->CurrentIndex(), 1);
    EXPECT_TRUE(w.manager->IsChanging());
    EXPECT_FLOAT_EQ(w.X(1), Width) << "enters from the right";
    EXPECT_TRUE(w.Active(1));
    // A slide lasts 0.3 s: at 0.15 s both pages are on their way, at 0.31 s they have arrived and
    // the old page is switched off.
    w.h.Seconds(0.15);
    EXPECT_LT(w.X(0), 0.0f);
    EXPECT_GT(w.X(0), -Width);
    EXPECT_TRUE(w.events.Take().empty());
    w.h.Seconds(0.16);
    EXPECT_FLOAT_EQ(w.X(0), -Width);
    EXPECT_FLOAT_EQ(w.X(1), 0.0f);
    EXPECT_FALSE(w.Active(0));
    EXPECT_FALSE(w.manager->IsChanging());
    // The page going out and the page coming in each run the same completion when they arrive, so
    // the pair comes twice. Listeners have to cope with repeated calls.
    EXPECT_EQ(w.events.Take(), (Names{"changed1", "sel1", "changed1", "sel1"}));
}

TEST(PageManagerTest, LoopedPagesWrapAroundBothWays) {
    PageWorld w(3, true);
    w.events.Take();
    // Wraps from index 0 to 2. The side follows the direction of the call and not the index: page
    // 2 enters from the left although its number is higher.
    w.manager->PreviousPage();
    EXPECT_EQ(w.manager->CurrentIndex(), 2);
    EXPECT_FLOAT_EQ(w.X(2), -Width) << "enters from the left";
    w.h.Seconds(0.35);
    EXPECT_FLOAT_EQ(w.X(0), Width) << "left to the right";
    EXPECT_FLOAT_EQ(w.X(2), 0.0f);
    w.manager->NextPage();
    EXPECT_EQ(w.manager->CurrentIndex(), 0);
    w.h.Seconds(0.35);
    EXPECT_TRUE(w.Active(0));
    EXPECT_FALSE(w.Active(2));
}

TEST(PageManagerTest, GoToPageIsRefusedDuringASlideButGoToPageInstantGoesThrough) {
    PageWorld w(3);
    w.events.Take();
    w.manager->GoToPage(2);
    EXPECT_FLOAT_EQ(w.X(2), Width);
    w.h.Seconds(0.1);
    w.manager->GoToPage(1);
    EXPECT_EQ(w.manager->CurrentIndex(), 2) << "refused while sliding";
    EXPECT_EQ(w.events.Take(), (Names{"desel0"}));

    // Deselects page 2, which became current when its slide began, and raises "sel1" before
    // "changed1", while a slide's completion raises them the other way round.
    w.manager->GoToPageInstant(1);
    EXPECT_EQ(w.manager->CurrentIndex(), 1);
    EXPECT_EQ(w.events.Take(), (Names{"desel2", "sel1", "changed1"}));
    EXPECT_TRUE(w.Active(1));
    EXPECT_FALSE(w.Active(0));
    EXPECT_FALSE(w.Active(2));
    EXPECT_FALSE(w.manager->instantChange) << "restored";
    // Now 0.35 s have passed since the slide to page 2 began, so its two completions have run.
    // They report the index that is current at that time, 1, and not the page the slide was
    // heading for.
    w.h.Seconds(0.25);
    EXPECT_EQ(w.events.Take(), (Names{"changed1", "sel1", "changed1", "sel1"})) << "the old slides still complete";
}

TEST(PageManagerTest, GoToPageBackwardsAndOutOfRangeIndices) {
    PageWorld w(3);
    w.manager->GoToPageInstant(2);
    w.events.Take();
    // With three pages, -1 and 3 are out of range and 2 is already shown; each is ignored without
    // an event.
    for (std::int32_t bad : {-1, 3, 2}) w.manager->GoToPage(bad);
    EXPECT_TRUE(w.events.Take().empty());
    w.manager->GoToPage(0);
    EXPECT_FLOAT_EQ(w.X(0), -Width) << "a lower page enters from the left";
    w.h.Seconds(0.35);
    EXPECT_FLOAT_EQ(w.X(2), Width);
    EXPECT_FALSE(w.Active(2));
}

TEST(PageManagerTest, WithoutPagesEveryChangeIsIgnored) {
    // Looping is on, so stepping would wrap around a count of zero; the empty list has to be
    // caught before that.
    PageWorld w(0, true);
    w.manager->NextPage();
    w.manager->PreviousPage();
    w.manager->GoToPage(0);
    w.manager->InitiatePage(0);
    w.h.Frame();
    EXPECT_TRUE(w.events.Take().empty());
}

}  // namespace
