/*
 * Checks how a list view turns a delegate's cell count and sizes into a handful of live cell
 * views. ListFixture builds two cell templates and a 1000 x 1000 list, and leaves the delegate for
 * each test to attach, so a test can change the count first. Strip answers the list's questions:
 * one cell of 500 at index 0, then cells of 250. The tests then scroll, jump or reload, and read
 * back the shown indices, spacers and recycled views. The expected numbers all follow from those
 * two sizes.
 */
#include "platform/ui/ListView.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

namespace {

// A cell view that counts its enablings and remembers the data it was given.
class CountingCell : public UI::ListCellView {
    ENGINE_COMPONENT(CountingCell)
public:
    int enables = 0;
    int data = -1;

protected:
    void OnEnable() override { ++enables; }
};

struct Strip : UI::ListViewDelegate {
    explicit Strip(UI::ListCellView& big, UI::ListCellView& small) : big(big), small(small) {}
    int GetNumberOfCells(UI::ListView&) override { return count; }
    float GetCellViewSize(UI::ListView&, int i) override { return i == 0 ? 500.0f : 250.0f; }
    UI::ListCellView* GetCellView(UI::ListView& view, int i, int) override {
        // Asks the list for a view of the right template, so a waiting view can come back instead
        // of a new one. The cast holds because both templates in ListFixture are CountingCell.
        auto* v = static_cast<CountingCell*>(view.GetCellView(i == 0 ? big : small));
        // A reused view still carries what its last cell gave it, so the name and data are written
        // on each request. The recycling test counts views by this name.
        v->GetObject().SetName(i == 0 ? "[NewDay]" : "[Day]");
        v->data = i;
        ++requests;
        return v;
    }
    UI::ListCellView& big;
    UI::ListCellView& small;
    int count = 8;
    int requests = 0;
};

struct ListFixture : UiTest::UiFixture {
    explicit ListFixture(UI::ListView::Direction d = UI::ListView::Direction::Horizontal) {
        Engine::Object& templates = Make("Templates");
        // Switched off before the cells are added beneath it, so the templates themselves are not
        // active in the hierarchy.
        templates.SetActive(false);
        big = &Make("Big", &templates).AddComponent<CountingCell>();
        small = &Make("Small", &templates).AddComponent<CountingCell>();
        Engine::Object& o = Make("Scroller");
        o.Transform().SetFixed({0.5f, 0.5f}, {1000, 1000});
        list = &o.AddComponent<UI::ListView>();
        list->SetScrollDirection(d);
        strip = std::make_unique<Strip>(*big, *small);
    }
    CountingCell* big = nullptr;
    CountingCell* small = nullptr;
    UI::ListView* list = nullptr;
    std::unique_ptr<Strip> strip;
};

std::vector<int> Shown(const UI::ListView& list) {
    std::vector<int> out;
    // Reports data indices in the order the list holds its active views, so the tests check order
    // as well as membership.
    for (auto* v : list.ActiveCellViews()) out.push_back(v->DataIndex());
    return out;
}

TEST(ListView, ShowsOnlyVisibleCellsWithTheirSizes) {
    ListFixture f;
    f.list->SetDelegate(f.strip.get());
    // 500 + 7 x 250 = 2250 wide; a 1000-unit viewport shows cells 0..2 (0-500, 500-750, 750-1000).
    EXPECT_FLOAT_EQ(f.list->ContentSize(), 2250);
    EXPECT_EQ(Shown(*f.list), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(f.list->ActiveCellViews()[0]->GetObject().Name(), "[NewDay]");
    EXPECT_FLOAT_EQ(f.list->ActiveCellViews()[1]->Transform().Width(), 250);
    EXPECT_FALSE(f.list->LeadingSpacer()->ActiveSelf());
    EXPECT_TRUE(f.list->TrailingSpacer()->ActiveSelf());
    // 2250 of content less the 1000 covered by cells 0 to 2. Cell 3 starts exactly at 1000, and
    // touching the edge does not count as visible.
    EXPECT_FLOAT_EQ(f.list->TrailingSpacer()->Transform().Width(), 1250);
}

TEST(ListView, ScrollingRecyclesPerTemplateAndReEnablesReusedViews) {
    ListFixture f;
    f.list->SetDelegate(f.strip.get());
    f.list->SetScrollPosition(760);  // 760-1760 shows cells 2 (750-1000) to 6 (1750-2000)
    EXPECT_EQ(Shown(*f.list), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(f.list->LeadingSpacer()->ActiveSelf());
    // Stands in for cells 0 and 1, 500 + 250, so that cell 2 keeps its place at 750.
    EXPECT_FLOAT_EQ(f.list->LeadingSpacer()->Transform().Width(), 750);
    EXPECT_EQ(f.list->RecycledCount(), 1u);  // the big view waits; cell 1's view went on to show cell 3

    f.list->SetScrollPosition(0);
    EXPECT_EQ(Shown(*f.list), (std::vector<int>{0, 1, 2}));
    int smallViews = 0;
    // Views waiting for reuse are still children of the container: two small ones are active here
    // and three wait, which makes the five that showed cells 2 to 6.
    for (const auto& child : f.list->Container()->Children())
        if (child->Name() == "[Day]") ++smallViews;
    EXPECT_EQ(smallViews, 5);  // never more views than were in sight at once
    const auto* reused = static_cast<const CountingCell*>(f.list->ActiveCellViews()[0]);
    // Enabled once when first shown and once more on coming back, so a cell can rely on OnEnable
    // for each reuse.
    EXPECT_EQ(reused->enables, 2);
    EXPECT_EQ(reused->data, 0);
}

TEST(ListView, ClampsAtTheEndsAndJumpsToACell) {
    ListFixture f(UI::ListView::Direction::Vertical);
    // Set before the delegate is attached, because attaching already loads the cells; a later
    // change needs ReloadData, as the reload test does.
    f.strip->count = 1000;
    f.list->SetDelegate(f.strip.get());
    EXPECT_FLOAT_EQ(f.list->ScrollSize(), 500 + 999 * 250 - 1000);
    f.list->SetScrollPosition(-50);
    EXPECT_FLOAT_EQ(f.list->ScrollPosition(), 0);
    f.list->JumpToDataIndex(500);
    // Cell 500 starts after the big cell and 499 small ones, at 125250. The viewport ends at
    // 126250, exactly where cell 504 starts, so four cells show.
    EXPECT_FLOAT_EQ(f.list->ScrollPosition(), 500 + 499 * 250);
    EXPECT_EQ(Shown(*f.list).front(), 500);
    EXPECT_EQ(Shown(*f.list).size(), 4u);
    f.list->SetScrollPosition(1e9f);
    EXPECT_FLOAT_EQ(f.list->NormalizedScrollPosition(), 1.0f);
    EXPECT_FALSE(f.list->TrailingSpacer()->ActiveSelf());
}

TEST(ListView, ReloadAsksAnewAndPutsThePositionAtTheFactor) {
    ListFixture f(UI::ListView::Direction::Vertical);
    f.list->ReloadData();  // no delegate yet: a safe no-op
    EXPECT_EQ(f.list->NumberOfCells(), 0);
    f.list->SetDelegate(f.strip.get());
    std::vector<float> scrolled;
    Engine::ScopedSubscription sub =
        f.list->OnScrolled.Add([&](UI::ListView&, Engine::Vec2, float position) { scrolled.push_back(position); });
    f.strip->count = 20;
    // The factor is a share of the scroll range. Twenty cells are 500 + 19 x 250 = 5250 long, so
    // 1.0 puts the position at 5250 - 1000 = 4250.
    f.list->ReloadData(1.0f);
    EXPECT_EQ(f.list->NumberOfCells(), 20);
    EXPECT_FLOAT_EQ(f.list->ScrollPosition(), f.list->ScrollSize());
    ASSERT_FALSE(scrolled.empty());
    EXPECT_FLOAT_EQ(scrolled.back(), f.list->ScrollSize());
}

TEST(ListView, DestroyedDelegateReadsAsNone) {
    ListFixture f;
    // A delegate that is also a component, so its life is tied to an object in the world, unlike
    // the Strip that ListFixture owns.
    struct ComponentDelegate : Engine::Component, Strip {
        ENGINE_COMPONENT(ComponentDelegate)
    public:
        ComponentDelegate(UI::ListCellView& a, UI::ListCellView& b) : Strip(a, b) {}
        // Passes on the two templates only; count and requests start again from their defaults in
        // the copy.
        ComponentDelegate(const ComponentDelegate& o) : Engine::Component(o), Strip(o.big, o.small) {}
    };
    Engine::Object& owner = f.Make("Controller");
    auto& d = owner.AddComponent<ComponentDelegate>(*f.big, *f.small);
    f.list->SetDelegate(&d);
    EXPECT_EQ(f.list->Delegate(), &d);
    f.h.World().Destroy(owner);
    // The check comes one frame after Destroy, so it makes no claim about the delegate within the
    // frame that destroys it.
    f.h.Frame();
    EXPECT_EQ(f.list->Delegate(), nullptr);
    f.list->ReloadData();  // no crash, nothing asked
}

}  // namespace
