/*
 * Checks which pixels are redrawn when one display list follows another. Damage::Between compares
 * two lists and yields either a few rectangles or the whole frame, and the renderer then repaints
 * only those. The table test states the exact rectangles for small edits, two tests cover joining
 * and limiting them, and the last one follows the damage into real pixels. Expected boxes go
 * through Px, which adds the 2-pixel margin on all sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/CairoRenderer.h"
#include "platform/render/Damage.h"
#include "platform/render/TextLayout.h"

namespace {

using Render::CommandKind;
using Render::DisplayList;
using Render::DrawCommand;
using Render::PixelRect;

constexpr int kWidth = 1000;
constexpr int kHeight = 2000;

// Commands under the identity transform, so a local rect is its device box (before the 2-pixel margin).
DrawCommand Box(float x, float y, float w, float h, Engine::Color color = Engine::Color::White()) {
    DrawCommand c;
    c.kind = CommandKind::Rect;
    c.rect = {x, y, w, h};
    c.color = color;
    return c;
}
// Starts a clip that lasts until the matching Pop; the commands between them are its children and
// are cut to this rect.
DrawCommand Clip(float x, float y, float w, float h) {
    DrawCommand c = Box(x, y, w, h);
    c.kind = CommandKind::PushClip;
    return c;
}
DrawCommand Pop() {
    DrawCommand c;
    c.kind = CommandKind::PopClip;
    return c;
}
// The box a command of that rect damages.
PixelRect Px(int x, int y, int w, int h) { return {x - 2, y - 2, w + 4, h + 4}; }

// Keeps the order of the commands, which matters because the order decides what lies inside a
// clip.
DisplayList List(const std::vector<DrawCommand>& commands) {
    DisplayList list;
    for (const DrawCommand& c : commands) list.Add(c);
    return list;
}

// One edit from a list to the next with the damage it must cause. The rectangles are compared in
// order, so a moved item lists its old place before its new one.
struct Case {
    std::string what;
    std::vector<DrawCommand> before;
    std::vector<DrawCommand> after;
    std::vector<PixelRect> damaged;
    // When set, the whole frame must be redrawn and the rectangles are not compared.
    bool whole = false;
};

TEST(Damage, CoversTheCommandsTheListsDoNotShareAndNothingElse) {
    const Render::TextLayout layout;
    DrawCommand text;
    text.kind = CommandKind::Text;
    text.text = &layout;
    text.rect = {600, 600, 200, 50};
    text.inkRect = {590, 560, 300, 90};  // lines below and beyond the box
    DrawCommand unknownInk = text;
    // An empty ink rect means that the extent of the glyphs is not known. The text could then
    // reach anywhere, so only a whole frame is sure to cover it.
    unknownInk.inkRect = {};

    // The boxes are 100 pixels apart, so their margins do not touch and each change stays a
    // rectangle of its own.
    const DrawCommand a = Box(100, 100, 100, 100), b = Box(300, 100, 100, 100), c = Box(500, 100, 100, 100);
    // In the clip that grows from 50 to 80 wide, the child is cut to 50 x 100 before and 80 x 100
    // after, and the two join to 80 x 100. An item that moves into a clip counts with its full
    // box, since it was uncut before. The box off the frame is cut to nothing, and the one of 1000
    // x 1500 covers three quarters of the frame, enough to redraw it all.
    const std::vector<Case> cases = {
        {"the same list", {a, b, c}, {a, b, c}, {}},
        {"one recoloured", {a, b, c}, {a, Box(300, 100, 100, 100, {1, 0, 0, 1}), c}, {Px(300, 100, 100, 100)}},
        {"one inserted; the rest keep their pixels", {a, c}, {a, b, c}, {Px(300, 100, 100, 100)}},
        {"one removed", {a, b, c}, {a, c}, {Px(300, 100, 100, 100)}},
        {"one moved", {a, b}, {a, Box(300, 600, 100, 100)}, {Px(300, 100, 100, 100), Px(300, 600, 100, 100)}},
        {"the same item moved inside a clip that cuts it",
         {Clip(100, 100, 50, 50), Pop(), a},
         {Clip(100, 100, 50, 50), a, Pop()},
         {Px(100, 100, 100, 100)}},
        {"a clip moved: its children count, each cut to its clip",
         {Clip(100, 100, 50, 150), a, Pop()},
         {Clip(100, 100, 80, 150), a, Pop()},
         {Px(100, 100, 80, 100)}},
        {"a child of a clip changed: only inside the clip",
         {Clip(100, 100, 50, 50), a, Pop()},
         {Clip(100, 100, 50, 50), Box(100, 100, 100, 100, {0, 0, 1, 1}), Pop()},
         {Px(100, 100, 50, 50)}},
        {"a text gone: its ink beyond its box counts", {a, text}, {a}, {Px(590, 560, 300, 90)}},
        {"a text of unknown ink: anywhere", {a}, {a, unknownInk}, {}, true},
        {"a change off the frame", {a}, {a, Box(-500, -500, 100, 100)}, {}},
        {"a change over most of the frame", {a}, {a, Box(0, 0, 1000, 1500)}, {}, true},
    };
    for (const Case& k : cases) {
        const Render::Damage d = Render::Damage::Between(List(k.before), List(k.after), kWidth, kHeight);
        EXPECT_EQ(d.IsWhole(), k.whole) << k.what;
        if (!k.whole) {
            EXPECT_EQ(d.Rects(), k.damaged) << k.what;
        }
    }
}

TEST(Damage, MergesScatteredChangesIntoAFewRectanglesThatCoverThemAll) {
    std::vector<DrawCommand> before, after;
    std::vector<PixelRect> changed;
    for (int i = 0; i < 12; ++i) {
        // Lays the boxes out in 3 columns and 4 rows; i / 3 is an integer division made before the
        // cast. Box 7 is in column 1 and row 2, at x 350 and y 950.
        const float x = 50.0f + float(i % 3) * 300.0f, y = 50.0f + float(i / 3) * 450.0f;
        before.push_back(Box(x, y, 40, 40));
        after.push_back(Box(x, y, 40, 40, {0, 1, 0, 1}));
        changed.push_back(Px(int(x), int(y), 40, 40));
    }
    const Render::Damage d = Render::Damage::Between(List(before), List(after), kWidth, kHeight);
    ASSERT_FALSE(d.IsWhole());
    EXPECT_LE(d.Rects().size(), Render::Damage::MaxRects);
    for (const PixelRect& r : changed) {
        bool covered = false;
        // A change must lie wholly within one rectangle; being covered by two together would not
        // count here.
        for (const PixelRect& q : d.Rects()) covered = covered || q.Contains(r);
        EXPECT_TRUE(covered) << r.x << ", " << r.y;
    }
    // Merging may take in unchanged pixels, but it must stay under half the frame, here 1,000,000
    // pixels. Otherwise one rectangle around everything would pass the checks above.
    EXPECT_LT(d.Area(), kWidth * kHeight / 2);
}

TEST(Damage, NeighboursJoinIntoOneRectangle) {
    Render::Damage d(kWidth, kHeight);
    d.Add({10, 10, 50, 50});
    // The first rectangle ends at x 60 and this one starts at 62. The gap of 2 is small enough to
    // join them into one from 10 to 112, hence the width of 102.
    d.Add({62, 10, 50, 50});
    d.Add({20, 20, 10, 10});  // inside: adds nothing
    EXPECT_EQ(d.Rects(), (std::vector<PixelRect>{{10, 10, 102, 50}}));
    // Horizontally -100 to 200 is cut to 0 to 200, and vertically 1990 to 2290 is cut to 1990 to
    // 2000, which leaves 200 x 10.
    d.Add({-100, 1990, 300, 300});  // cut to the frame
    EXPECT_EQ(d.Rects().back(), (PixelRect{0, 1990, 200, 10}));
}

// The renderer draws only inside the damage over what its target holds, and a whole frame into a target
// it has not drawn before.
TEST(Damage, TheRendererDrawsInsideTheDamageOnlyOverItsOwnLastFrame) {
    const DisplayList red = List({Box(0, 0, 100, 100, {1, 0, 0, 1})});
    const DisplayList blue = List({Box(0, 0, 100, 100, {0, 0, 1, 1})});
    // The two lists differ over the whole frame, yet the damage names only this corner. A pixel
    // that stays red outside it shows that the renderer obeys the damage and does not compare the
    // lists itself.
    Render::Damage corner(100, 100);
    corner.Add({0, 0, 10, 10});

    Render::Bitmap frame(100, 100);
    Render::CairoRenderer renderer(&frame);
    renderer.RenderFrame(red, Engine::Color::Black());
    renderer.RenderDamage(blue, Engine::Color::Black(), corner);
    EXPECT_EQ(frame.ColorAt(5, 5), Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(frame.ColorAt(50, 50), Engine::Color(1, 0, 0, 1)) << "outside the damage";
    EXPECT_EQ(renderer.LastDrawn(), corner.Rects());

    Render::Bitmap other(100, 100);
    // Green is in neither list, so any green left after the drawing would show that old pixels of
    // the new target were kept.
    other.Fill({0, 1, 0, 1});
    renderer.SetTarget(&other);
    // The same small damage is passed again, but it describes a change from a frame this target
    // never held, so it must be widened to the full 100 x 100.
    renderer.RenderDamage(blue, Engine::Color::Black(), corner);
    EXPECT_EQ(other.ColorAt(50, 50), Engine::Color(0, 0, 1, 1)) << "a new target is drawn whole";
    EXPECT_EQ(renderer.LastDrawn(), (std::vector<PixelRect>{{0, 0, 100, 100}}));
}

}  // namespace
