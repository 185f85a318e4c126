/*
 * Checks a dock in which one item at a time is selected and a tap on another moves the selection
 * along with its colour, turn and icon scale. DockWorld wires the items' events to a log as "tapN"
 * and "retapN", and each test acts and then compares the names it takes out. At the start the dock
 * collects its items, selects the starting one silently and, if asked, taps it at the end of the
 * first frame. That order decides which of the two events the start raises.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "tests/toolkit/widgets/WidgetFixture.h"
#include "toolkit/widgets/DockManager.h"

namespace {

using namespace WidgetTests;
using namespace Tarvel::TavUI;

const Engine::Color Up{1.0f, 0.8f, 0.0f, 1.0f};
const Engine::Color Down{0.3f, 0.3f, 0.3f, 1.0f};

// A dock with `count` items (and one child without an item, which the dock skips).
struct DockWorld : WidgetWorld {
    explicit DockWorld(int count, std::int32_t start = 0, bool clickOnStart = true) {
        Begin();
        Engine::Object& dockObj = Make("Dock");
        Make("Separator", &dockObj);
        for (int i = 0; i < count; ++i) {
            Engine::Object& o = Make("Item" + std::to_string(i), &dockObj);
            auto& item = o.AddComponent<DockItemController>();
            item.backgroundTransform = &Make("Background", &o);
            item.backgroundOuterSafe = &Make("Outer", &o).AddComponent<UI::Image>();
            item.iconImage = &Make("Icon", &o).AddComponent<UI::Image>();
            item.upColor = Up;
            item.downColor = Down;
            events.Wire(item.onDockItemClickedEvent, "tap" + std::to_string(i));
            events.Wire(item.onDockItemReClickedEvent, "retap" + std::to_string(i));
            items.push_back(&item);
        }
        dock = &dockObj.AddComponent<DockManager>();
        dock->startingDockItemIndex = start;
        dock->runDockClickEventOnStart = clickOnStart;
        End();
    }
    // Returns the index of the selected item, or -1 if there is none. The loop goes on after a hit
    // so that a second selected item fails the test.
    int Selected() const {
        int found = -1;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->isSelected) {
                EXPECT_EQ(found, -1) << "one selected item";
                found = static_cast<int>(i);
            }
        return found;
    }
    float IconScale(int i) const { return items[static_cast<std::size_t>(i)]->iconImage->Transform().LocalScale().x; }

    DockManager* dock = nullptr;
    std::vector<DockItemController*> items;
    EventLog events;
};

TEST(DockTest, ATooLargeStartingIndexFallsBackToTheFirstItemAndItIsTappedAgainAtTheEndOfTheFrame) {
    // Both values lie outside the valid 0 to 2 and are replaced by 0, which is also written back
    // to the field.
    for (std::int32_t start : {5, -1}) {
        DockWorld w(3, start);
        w.h.Frame();
        EXPECT_EQ(w.dock->startingDockItemIndex, 0);
        EXPECT_EQ(w.dock->dockItems.size(), 3u);
        EXPECT_EQ(w.Selected(), 0);
        // Item 0 was selected silently before its start tap came, so the tap lands on the selected
        // item and raises the retap event. The following frame shows that it comes once.
        EXPECT_EQ(w.events.Take(), (Names{"retap0"}));
        w.h.Frame();
        EXPECT_TRUE(w.events.Take().empty());
    }
}

TEST(DockTest, ATapSelectsTheItemAndATapOnTheSelectedItemOnlyRetaps) {
    DockWorld w(3, 0, false);
    // Outlasts the 0.2 s scaling of the starting item, so icon 0 has reached 1.2 before the tap
    // below sends it back.
    w.h.Seconds(0.3);
    EXPECT_TRUE(w.events.Take().empty()) << "no start tap when not asked";
    w.items[1]->OnPointerClick(Pointer());
    EXPECT_EQ(w.events.Take(), (Names{"tap1"}));
    EXPECT_EQ(w.Selected(), 1);
    EXPECT_FLOAT_EQ(w.items[1]->backgroundTransform->Transform().LocalRotationZ(), 180.0f);
    EXPECT_EQ(w.items[1]->backgroundOuterSafe->Color(), Up);
    EXPECT_FLOAT_EQ(w.items[0]->backgroundTransform->Transform().LocalRotationZ(), 0.0f);
    EXPECT_EQ(w.items[0]->backgroundOuterSafe->Color(), Down);
    EXPECT_EQ(w.items[2]->backgroundOuterSafe->Color(), Down) << "also the items that were not selected";
    // Turn and colour changed at once, while the scale moves between 1.0 and 1.2 over 0.2 s: at
    // 0.1 s both icons are on their way, at 0.21 s both have arrived.
    w.h.Seconds(0.1);
    EXPECT_GT(w.IconScale(1), 1.0f);
    EXPECT_LT(w.IconScale(1), 1.2f);
    EXPECT_LT(w.IconScale(0), 1.2f);
    w.h.Seconds(0.11);
    EXPECT_FLOAT_EQ(w.IconScale(1), 1.2f);
    EXPECT_FLOAT_EQ(w.IconScale(0), 1.0f);

    w.items[1]->OnPointerClick(Pointer());
    EXPECT_EQ(w.events.Take(), (Names{"retap1"}));
    EXPECT_EQ(w.Selected(), 1);
}

TEST(DockTest, ClicksByIndexWithAndWithoutEventsIgnoreBadIndices) {
    DockWorld w(3, 0, false);
    w.h.Frame();
    w.dock->DockItemClickWithoutEventByIndex(1);
    EXPECT_EQ(w.Selected(), 1);
    EXPECT_TRUE(w.events.Take().empty());
    w.dock->DockItemClickByIndex(2);
    EXPECT_EQ(w.Selected(), 2);
    EXPECT_EQ(w.events.Take(), (Names{"tap2"}));
    // The nearest indices on either side of the valid 0 to 2; the selection made before stays.
    for (std::int32_t bad : {-1, 3}) {
        w.dock->DockItemClickByIndex(bad);
        w.dock->DockItemClickWithoutEventByIndex(bad);
    }
    EXPECT_EQ(w.Selected(), 2);
    EXPECT_TRUE(w.events.Take().empty());
}

// Runs a call in its first update.
class FirstUpdate : public Engine::Component {
    ENGINE_COMPONENT(FirstUpdate)
public:
    std::function<void()> call;

protected:
    void OnUpdate() override {
        // The member is emptied before the call runs, so later updates find nothing to call.
        if (call) std::exchange(call, nullptr)();
    }
};

TEST(DockTest, AnItemSelectedBeforeTheEndOfTheFirstFrameMakesTheStartTapAFirstTap) {
    DockWorld w(3);
    DockManager* dock = w.dock;
    // Moves the selection to item 2 during the update, ahead of the start tap at the end of the
    // same frame. That tap then finds item 0 unselected and raises "tap0", where an undisturbed
    // start raises "retap0".
    w.Make("Caller").AddComponent<FirstUpdate>().call = [dock] { dock->DockItemClickWithoutEventByIndex(2); };
    w.h.Frame();
    EXPECT_EQ(w.events.Take(), (Names{"tap0"}));
    EXPECT_EQ(w.Selected(), 0);
}

TEST(DockTest, DestroyingTheDockDestroysItsChildren) {
    DockWorld w(2);
    w.h.Frame();
    // Taken before the destruction, because the plain pointers in items dangle once the frame has
    // run.
    Engine::Ref<DockItemController> item(w.items[0]);
    w.World().Destroy(w.dock->GetObject());
    w.h.Frame();
    EXPECT_FALSE(item.IsAlive());
    EXPECT_EQ(w.World().FindByPath("Dock"), nullptr);
}

TEST(DockTest, AnEmptyDockDoesNothing) {
    // The separator is still a child, so the dock has children but no items: neither the start tap
    // nor a click on index 0 has a target.
    DockWorld w(0);
    w.h.Frame();
    w.dock->DockItemClickByIndex(0);
    EXPECT_TRUE(w.dock->dockItems.empty());
}

}  // namespace
