/*
 * Checks that an App::DockPageLink keeps a row of dock items and a set of sliding pages on the
 * same index, whichever side starts the change. A tap goes from the item's click event to
 * link->Request, which turns the page; a page turned directly must bring the dock along. Both
 * tests build a LinkWorld, act on it, then run one second of frames so that the slides can end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/scenes/DockPageLink.h"
#include "platform/engine/World.h"
#include "tests/support/Harness.h"
#include "toolkit/widgets/DockItemController.h"
#include "toolkit/widgets/DockManager.h"
#include "toolkit/widgets/PageItem.h"
#include "toolkit/widgets/PageManager.h"

namespace {

using Tarvel::TavUI::DockItemController;

// Three pages side by side and a dock of three items whose taps ask the link for their page.
struct LinkWorld {
    LinkWorld() {
        Engine::World& w = h.World();
        w.BeginBuild();
        Engine::Object& pagesObject = w.CreateObject("Pages");
        pagesObject.Transform().SetFixed({0.5f, 0.5f}, {1000.0f, 1000.0f});
        pages = &pagesObject.AddComponent<Tarvel::TavUI::PageManager>();
        pages->initiatePageAtStart = true;
        for (int i = 0; i < 3; ++i) {
            auto& page = w.CreateObject("Page", &pagesObject).AddComponent<Tarvel::TavUI::PageItem>();
            page.onPageSelected.AddConfigured([this, i] { selected.push_back(i); });
            pages->pageItems.emplace_back(&page);
        }
        Engine::Object& dockObject = w.CreateObject("Dock");
        for (int i = 0; i < 3; ++i) {
            auto& item = w.CreateObject("Item", &dockObject).AddComponent<DockItemController>();
            // The link is still null when this lambda is stored; it is read at tap time, so no
            // item may be clicked before the link is created below.
            item.onDockItemClickedEvent.AddConfigured([this, i] { link->Request(i); });
            items.push_back(&item);
        }
        dock = &dockObject.AddComponent<Tarvel::TavUI::DockManager>();
        dock->runDockClickEventOnStart = false;
        link = &w.CreateObject("Link").AddComponent<App::DockPageLink>();
        link->dock = dock;
        link->pages = pages;
        w.EndBuild();
        // The first frame runs before the click counters are attached, so selections leaves out
        // whatever happens at the start.
        h.Frame();
        for (auto* item : items)
            clicks.push_back(item->OnDockItemClicked.Add([this](DockItemController&) { ++selections; }));
    }
    int Selected() const {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->isSelected) return static_cast<int>(i);
        return -1;
    }

    // Declared first and so destroyed last: the subscriptions in clicks are released while the
    // harness still exists.
    TestSupport::Harness h{0.01};
    Tarvel::TavUI::PageManager* pages = nullptr;
    Tarvel::TavUI::DockManager* dock = nullptr;
    App::DockPageLink* link = nullptr;
    std::vector<DockItemController*> items;
    std::vector<Engine::ScopedSubscription> clicks;
    std::vector<int> selected;
    int selections = 0;
};

TEST(DockPageLink, ATapDuringASlideIsServedWhenTheSlideIsOver) {
    LinkWorld w;
    // The first tap starts a slide to page 1, so the tap on item 2 has to wait as the pending
    // request.
    w.items[1]->OnClick();
    EXPECT_TRUE(w.pages->IsChanging());
    w.items[2]->OnClick();
    EXPECT_EQ(w.link->Pending(), 2);
    w.h.Seconds(1.0);
    EXPECT_EQ(w.pages->CurrentIndex(), 2);
    EXPECT_EQ(w.Selected(), 2);
    EXPECT_FALSE(w.link->Pending());
}

// A slide reports its page twice; the dock follows a page turned by other code once, and the second
// report changes nothing.
TEST(DockPageLink, TheDockFollowsAPageTurnedElsewhereOnce) {
    LinkWorld w;
    // Drops the pages reported during construction, leaving only the reports of the slide to page
    // 2.
    w.selected.clear();
    w.pages->GoToPage(2);
    w.h.Seconds(1.0);
    EXPECT_EQ(w.selected, (std::vector<int>{2, 2}));
    EXPECT_EQ(w.Selected(), 2);
    EXPECT_EQ(w.selections, 1);
}

}  // namespace
