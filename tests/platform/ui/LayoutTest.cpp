/*
 * Checks where anchors and layout groups put child rects. The first two tests set transforms and
 * read the result at once, with no frame; the group tests build children on the UI fixture, run
 * one frame so that layout happens, then read sizes and positions. Y grows upwards and positions
 * are measured from the parent's pivot, here its centre, so a row starts at minus half its width
 * and a column at plus half its height.
 */
#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::Rect;
using Engine::Vec2;

// The size is the anchor span times the parent's size plus sizeDelta, and the local rect begins at
// minus pivot times size. The position is the anchor point, taken at the pivot's share between the
// two anchors, plus the anchored position.
struct AnchorCase {
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expectedLocal;      // relative to the pivot
    Vec2 expectedPosition;   // pivot in the parent (origin at the parent's pivot)
};

class AnchorCases : public ::testing::TestWithParam<AnchorCase> {};

// Parent: 1000 x 500 with its pivot at the centre.
TEST_P(AnchorCases, RectAndPositionFollowAnchorsAndPivot) {
    const AnchorCase c = GetParam();
    TestSupport::Harness h;
    Engine::Object& parent = h.World().CreateObject("P");
    parent.Transform().SetSizeDelta({1000, 500});
    Engine::Object& child = h.World().CreateObject("C", &parent);
    child.Transform().SetAnchors(c.anchorMin, c.anchorMax);
    child.Transform().SetPivot(c.pivot);
    child.Transform().SetAnchoredPosition(c.position);
    child.Transform().SetSizeDelta(c.sizeDelta);
    EXPECT_EQ(child.Transform().LocalRect(), c.expectedLocal);
    const Engine::Vec3 p = child.Transform().LocalPosition();
    EXPECT_EQ((Vec2{p.x, p.y}), c.expectedPosition);
}

// Second case: the upper-left corner of the parent is (-500, 250), so adding (30, -40) gives
// (-470, 210); with the pivot at the top the rect starts 100 below it. Third: 1000 - 40 = 960 and
// 500 - 40 = 460. Fourth: the bottom edge lies at -250, and 10 above it is -240.
INSTANTIATE_TEST_SUITE_P(
    Table, AnchorCases,
    ::testing::Values(
        // centred fixed rect
        AnchorCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
        // anchored to the upper-left corner with a top-left pivot
        AnchorCase{{0, 1}, {0, 1}, {0, 1}, {30, -40}, {200, 100}, {0, -100, 200, 100}, {-470, 210}},
        // stretched with 20 inset on each side (offsets -40 in size)
        AnchorCase{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {-480, -230, 960, 460}, {0, 0}},
        // stretched horizontally along the bottom edge
        AnchorCase{{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}, {-500, 0, 1000, 80}, {0, -240}}));

TEST(RectTransform, StretchedOffsetsMoveOneEdge) {
    TestSupport::Harness h;
    Engine::Object& parent = h.World().CreateObject("Row");
    parent.Transform().SetSizeDelta({1000, 100});
    Engine::Object& button = h.World().CreateObject("Button", &parent);
    button.Transform().SetStretch();
    // The left offset is measured from the parent's left edge and the right one from its right
    // edge, so -4 means 4 inwards. Setting one must leave the other in place.
    button.Transform().SetOffsetMinX(57);
    button.Transform().SetOffsetMaxX(-4);
    EXPECT_FLOAT_EQ(button.Transform().Width(), 1000 - 57 - 4);
    EXPECT_FLOAT_EQ(button.Transform().OffsetMin().x, 57);
    EXPECT_FLOAT_EQ(button.Transform().OffsetMax().x, -4);
}

TEST(HorizontalLayoutGroup, KeyboardRowKeepsKeyWidthsLeftToRight) {
    UiTest::UiFixture f;
    Engine::Object& row = f.Make("Row");
    row.Transform().SetFixed({0.5f, 0.5f}, {1000, 150});
    auto& group = row.AddComponent<UI::HorizontalLayoutGroup>();
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(true);
    // Without expansion the unused space stays at the right: 100 + 150 + 50 plus two gaps is 320
    // of 1000.
    group.SetChildForceExpandWidth(false);
    group.SetSpacing(10);
    const float widths[] = {100, 150, 50};
    for (float w : widths) f.Make("Key", &row).Transform().SetSizeDelta({w, 10});
    f.h.Frame();
    // Left edge of the next key. The centres come out at -450, -315 and -205.
    float x = -500;
    for (int i = 0; i < 3; ++i) {
        const Engine::Object& key = *row.Child(static_cast<std::size_t>(i));
        EXPECT_FLOAT_EQ(key.Transform().Width(), widths[i]);
        EXPECT_FLOAT_EQ(key.Transform().Height(), 150);
        EXPECT_FLOAT_EQ(key.Transform().LocalPosition().x, x + widths[i] / 2);
        x += widths[i] + 10;
    }
}

TEST(HorizontalLayoutGroup, OptionRowExpandsBothAndControlsWidthOnly) {
    UiTest::UiFixture f;
    Engine::Object& row = f.Make("Row");
    row.Transform().SetFixed({0.5f, 0.5f}, {1000, 300});
    auto& group = row.AddComponent<UI::HorizontalLayoutGroup>();
    group.SetChildAlignment(UI::TextAnchor::UpperLeft);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(false);
    // The width left after the gap is split evenly: (1000 - 20) / 2 = 490, not the 10 set on the
    // children. Height isn't controlled, so theirs stays 200.
    group.SetSpacing(20);
    Engine::Object& a = f.Make("A", &row);
    a.Transform().SetSizeDelta({10, 200});
    Engine::Object& b = f.Make("B", &row);
    b.Transform().SetSizeDelta({10, 200});
    f.h.Frame();
    EXPECT_FLOAT_EQ(a.Transform().Width(), 490);
    EXPECT_FLOAT_EQ(b.Transform().Width(), 490);
    EXPECT_FLOAT_EQ(a.Transform().Height(), 200);
    EXPECT_FLOAT_EQ(b.Transform().LocalPosition().x, -500 + 490 + 20 + 245);
    EXPECT_FLOAT_EQ(a.Transform().LocalPosition().y, 150 - 100);  // upper-left: top edges meet
}

TEST(VerticalLayoutGroup, PreferredSizesWithPaddingAndAContentSizeFitter) {
    UiTest::UiFixture f;
    Engine::Object& column = f.Make("Column");
    column.Transform().SetFixed({0.5f, 0.5f}, {400, 10});
    auto& group = column.AddComponent<UI::VerticalLayoutGroup>();
    group.SetPadding({10, 10, 5, 15});
    group.SetSpacing(8);
    group.SetChildForceExpandHeight(false);
    auto& fitter = column.AddComponent<UI::ContentSizeFitter>();
    // Replaces the height of 10 set above with the group's preferred height, 5 + 100 + 8 + 60 + 15
    // = 188. The second item's centre is then 94 - 143 = -49.
    fitter.SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
    for (float h : {100.0f, 60.0f}) {
        Engine::Object& item = f.Make("Item", &column);
        item.AddComponent<UI::LayoutElement>().SetPreferredHeight(h);
    }
    f.h.Frame();
    EXPECT_FLOAT_EQ(column.Transform().Height(), 5 + 100 + 8 + 60 + 15);
    const Engine::Object& second = *column.Child(1);
    EXPECT_FLOAT_EQ(second.Transform().Width(), 380);
    EXPECT_FLOAT_EQ(second.Transform().LocalPosition().y, column.Transform().Height() / 2 - 5 - 100 - 8 - 30);
}

TEST(GridLayoutGroup, FixedColumnsFillRowByRow) {
    UiTest::UiFixture f;
    Engine::Object& grid = f.Make("Calendar");
    grid.Transform().SetFixed({0.5f, 0.5f}, {700, 600});
    auto& g = grid.AddComponent<UI::GridLayoutGroup>();
    g.SetCellSize({100, 100});
    g.SetConstraint(UI::GridLayoutGroup::Constraint::FixedColumnCount, 7);
    for (int i = 0; i < 42; ++i) f.Make("Day", &grid);
    f.h.Frame();
    // 8 / 7 = 1 and 8 % 7 = 1, counted from 0, so the cell's centre is 150 from the left and from
    // the top. The 42 days fill 6 rows, which gives the preferred height 600; axis 1 is the
    // vertical one.
    const Engine::Object& day8 = *grid.Child(8);  // second row, second column
    EXPECT_FLOAT_EQ(day8.Transform().LocalPosition().x, -350 + 150);
    EXPECT_FLOAT_EQ(day8.Transform().LocalPosition().y, 300 - 150);
    EXPECT_FLOAT_EQ(g.PreferredSize(1), 600);
}

TEST(LayoutElement, IgnoredChildIsLeftAlone) {
    UiTest::UiFixture f;
    Engine::Object& row = f.Make("Row");
    row.Transform().SetFixed({0.5f, 0.5f}, {300, 100});
    row.AddComponent<UI::HorizontalLayoutGroup>();
    Engine::Object& a = f.Make("A", &row);
    Engine::Object& badge = f.Make("Badge", &row);
    badge.Transform().SetFixed({0.5f, 0.5f}, {20, 20}, {7, 7});
    badge.AddComponent<UI::LayoutElement>().SetIgnoreLayout(true);
    f.h.Frame();
    // The row's full width goes to a: the badge takes no share and keeps its own offset.
    EXPECT_FLOAT_EQ(a.Transform().Width(), 300);
    EXPECT_EQ(badge.Transform().AnchoredPosition(), (Vec2{7, 7}));
}

}  // namespace
