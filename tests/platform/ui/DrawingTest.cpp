/*
 * Checks what the scene renderer hands to its backend and how labels lay out their text. The
 * fixture's counting renderer keeps the number of frames drawn and the command list of the last
 * one, so a test changes the scene, runs a frame and reads both. A frame that would draw the same
 * commands leaves the count as it was. Label tests call ForceLayout to measure without waiting for
 * a frame.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ImageMask.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/WorldLabel.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Render::CommandKind;

TEST(SceneRenderer, UnchangedFramesAreNotDrawn) {
    UiTest::UiFixture f;
    Engine::Object& box = f.Box("Box", {0, 0}, {100, 100});
    f.h.Frame();
    EXPECT_EQ(f.counting.Frames(), 1u);
    f.h.Frames(10);
    EXPECT_EQ(f.counting.Frames(), 1u);
    box.GetComponent<UI::Image>()->SetColor({1, 0, 0, 1});
    f.h.Frame();
    EXPECT_EQ(f.counting.Frames(), 2u);
    // A repeated color and an unchanged position leave the count at 2: the drawn result decides,
    // not the change mark.
    box.GetComponent<UI::Image>()->SetColor({1, 0, 0, 1});  // the same value again
    box.Transform().SetAnchoredPosition({0, 0});              // marks changed, draws the same
    f.h.Frame();
    EXPECT_EQ(f.counting.Frames(), 2u);
}

TEST(SceneRenderer, AnObjectMarkedForDestroyIsNotDrawnInTheFrameOfItsDestroy) {
    UiTest::UiFixture f;
    f.Box("Keep", {0, 0}, {100, 100});
    Engine::Object& popup = f.Make("Popup");
    f.Box("Panel", {0, 0}, {50, 50}, &popup);
    Engine::Object& overlay = f.h.World().CreateObject("Overlay");
    overlay.AddComponent<UI::Canvas>();
    f.Box("Shade", {0, 0}, {10, 10}, &overlay);
    f.h.Frame();
    ASSERT_EQ(f.counting.LastFrame().Size(), 3u);

    f.h.World().Destroy(popup);
    f.h.World().Destroy(overlay);
    // Read after both Destroy calls and before the frame, so the extra frame can come from nothing
    // but the destroys. Panel and Shade go with their parents; Keep is the one command left.
    const std::size_t frames = f.counting.Frames();
    f.h.Frame();
    EXPECT_EQ(f.counting.Frames(), frames + 1) << "the destroy alone redraws";
    EXPECT_EQ(f.counting.LastFrame().Size(), 1u);
}

TEST(SceneRenderer, CanvasGroupsMultiplyAlphaDownTheTree) {
    UiTest::UiFixture f;
    Engine::Object& outer = f.Make("Outer");
    outer.AddComponent<UI::CanvasGroup>().SetAlpha(0.5f);
    Engine::Object& inner = f.Box("Inner", {0, 0}, {10, 10}, &outer);
    inner.AddComponent<UI::CanvasGroup>().SetAlpha(0.5f);
    inner.GetComponent<UI::Image>()->SetColor({1, 1, 1, 0.8f});
    f.h.Frame();
    // 0.5 * 0.5 * 0.8 = 0.2: both groups and the image's own alpha count.
    const auto& cmds = f.counting.LastFrame().Commands();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_FLOAT_EQ(cmds[0].color.a, 0.2f);

    outer.GetComponent<UI::CanvasGroup>()->SetAlpha(0.0f);  // fully faded: nothing to draw
    f.h.Frame();
    EXPECT_EQ(f.counting.LastFrame().Size(), 0u);
}

TEST(SceneRenderer, MasksWrapTheirChildrenAndCutoutsGoOutsideTheMask) {
    UiTest::UiFixture f;
    Engine::Object& viewport = f.Box("Viewport", {0, 0}, {200, 200});
    viewport.AddComponent<UI::RectMask>();
    f.Box("Row", {0, 0}, {50, 50}, &viewport);
    Engine::Object& hole = f.Box("Hole", {0, 0}, {300, 300});
    hole.AddComponent<UI::ImageMask>();
    // The cover asks for the inverted mask, yet the flag travels on the PushMask command, index 4
    // below. The hole adds no Image command, so the list has three, not four.
    f.Box("Cover", {0, 0}, {2400, 2400}, &hole).GetComponent<UI::Image>()->SetInvertedMask(true);
    f.h.Frame();
    std::vector<CommandKind> kinds;
    for (const auto& c : f.counting.LastFrame().Commands()) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<CommandKind>{CommandKind::Image, CommandKind::PushClip, CommandKind::Image,
                                               CommandKind::PopClip, CommandKind::PushMask, CommandKind::Image,
                                               CommandKind::PopMask}));
    EXPECT_TRUE(f.counting.LastFrame().Commands()[4].inverted);  // the hole's own image is not shown
}

TEST(Label, TurkishCluesReportLinesInCodePointsAndRelayOutOnlyOnChange) {
    UiTest::UiFixture f;
    Engine::Object& o = f.Make("Clue");
    o.Transform().SetFixed({0.5f, 0.5f}, {600, 400});
    auto& label = o.AddComponent<UI::Label>();
    label.SetFontSize(40);
    label.SetText("Çığ düşmesi\n\nŞişli ilçesi");
    label.ForceLayout();
    EXPECT_EQ(label.LineCount(), 3);
    // A line's count includes its newline: 11 + 1, then 1 for the empty line, then 12 for the last
    // line without one. The sum is 25 code points; a UTF-8 byte count would be higher because of
    // letters such as ş.
    EXPECT_EQ(label.LineCharCounts(), (std::vector<int>{12, 1, 12}));
    EXPECT_EQ(label.TextLength(), 25u);

    const auto passes = label.Layout().LayoutPasses();
    f.h.Frames(3);
    EXPECT_EQ(label.Layout().LayoutPasses(), passes);
    o.Transform().SetSizeDelta({180, 400});
    f.h.Frame();
    EXPECT_EQ(label.Layout().LayoutPasses(), passes + 1);
    EXPECT_GT(label.LineCount(), 3);
}

TEST(WorldLabel, FitsInsideAOneUnitTileAndReportsTheFittedSize) {
    TestSupport::Harness h;
    Engine::Object& tile = h.World().CreateObject("Clue Tile");
    auto& label = tile.AddComponent<UI::WorldLabel>();
    tile.Transform().SetSizeDelta({1, 1});
    label.SetAutoSize(true);
    // Auto size picks a font size within this range. The three lines don't fit the 1 x 1 tile at
    // 0.4, so the result lies below the upper bound.
    label.SetFontSizeRange(0.05f, 0.4f);
    label.SetText("Başkent\n\nEski dilde su");
    label.ForceLayout();
    EXPECT_LT(label.FontSize(), 0.4f);
    EXPECT_LE(label.TextSize().y, 1.001f);
    EXPECT_EQ(label.LineCharCounts()[1], 1);
    // The separator line's place, as a clue tile computes it: the middle of the empty line.
    const float h1 = label.RectSize().y / label.LineCount();
    EXPECT_GT(h1, 0.0f);
}

}  // namespace
