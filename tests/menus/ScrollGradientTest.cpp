/*
 * Checks that two gradient objects follow the scroll position of a list: the first is hidden at
 * the start of the list, the last at its end. The list is filled by a small delegate with 20 cells
 * of 300, far more than fit in view.
 */
#include <gtest/gtest.h>

#include "menus/ScrollGradient.h"
#include "tests/menus/PackScrollerControllerFixture.h"

namespace {

struct Rows : UI::ListViewDelegate {
    explicit Rows(UI::ListCellView& cell) : cell(cell) {}
    int GetNumberOfCells(UI::ListView&) override { return 20; }
    float GetCellViewSize(UI::ListView&, int) override { return 300.0f; }
    UI::ListCellView* GetCellView(UI::ListView& view, int, int) override { return view.GetCellView(cell); }
    UI::ListCellView& cell;
};

TEST(ScrollGradient, ShowsAGradientWhileCellsLieBeyondItsEdge) {
    MenusTest::ListFixture f;
    Rows rows(f.Make("Cell", f.templates).AddComponent<UI::ListCellView>());
    f.list->SetDelegate(&rows);
    Engine::Object& o = f.Make("Gradients");
    auto& gradient = o.AddComponent<Crossword::UI::ScrollGradient>();
    // Held by its own reference because the test reads it after the gradient component is gone.
    Engine::Object& first = f.Make("First");
    gradient.firstGradient = &first;
    gradient.lastGradient = &f.Make("Last");
    gradient.scroller = f.list;
    f.h.Frame();
    EXPECT_TRUE(gradient.firstGradient->ActiveSelf());  // not yet updated
    f.h.Seconds(0.1);
    EXPECT_FALSE(gradient.firstGradient->ActiveSelf());
    EXPECT_TRUE(gradient.lastGradient->ActiveSelf());

    f.list->SetScrollPosition(f.list->ScrollSize());
    // No frame runs in between, so the change has to come from the scroll itself.
    EXPECT_TRUE(gradient.firstGradient->ActiveSelf());
    EXPECT_FALSE(gradient.lastGradient->ActiveSelf());
    f.h.World().Destroy(o);
    f.h.Frame();
    // Back at the start, a listening gradient would hide this object.
    f.list->SetScrollPosition(0.0f);
    EXPECT_TRUE(first.ActiveSelf());  // a destroyed gradient no longer listens
}

}  // namespace
