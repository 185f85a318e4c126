/*
 * Draws small display lists into a 100 x 100 bitmap over black and checks the colour of chosen
 * pixels. The helpers build a command, Draw renders a list with a fresh CairoRenderer, and
 * ExpectColor compares a device pixel. Commands use local units with y up while pixels are read
 * with y down, so a row in a check is 100 minus the local height. The last tests cover how often
 * an SVG is rasterised, how broken image data is answered, and the renderer that only counts.
 */
#include "platform/render/Canvas.h"

#include <gtest/gtest.h>

#include "platform/render/CairoRenderer.h"
#include "platform/render/CountingRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"

namespace {

using Render::CommandKind;
using Render::DrawCommand;

constexpr const char* kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#fff"/></svg>)";
// The circle names no fill, and SVG then paints it black. As a mask it must still let content
// through, so the mask has to go by coverage and not by brightness.
constexpr const char* kCircleSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><circle cx="50" cy="50" r="50"/></svg>)";

// Device pixels of a 100 x 100 bitmap; local units y up with the origin at the bottom-left.
const Render::Transform2D kFlip{1, 0, 0, -1, 0, 100};

// A radius of 0 gives square corners. The clip test reuses this and only changes the kind, which
// is why its colour may be left empty.
DrawCommand Rect(Engine::Rect r, Engine::Color c, float radius = 0) {
    DrawCommand d;
    d.kind = CommandKind::Rect;
    d.transform = kFlip;
    d.rect = r;
    d.color = c;
    d.cornerRadius = radius;
    return d;
}

// A null sprite is allowed: the rect is then filled with the plain tint, as the filled image test
// relies on.
DrawCommand Image(std::shared_ptr<const Render::Sprite> s, Engine::Rect r, Engine::Color tint) {
    DrawCommand d;
    d.kind = CommandKind::Image;
    d.transform = kFlip;
    d.rect = r;
    d.color = tint;
    d.sprite = std::move(s);
    return d;
}

// Bitmap and renderer are new on each call, so nothing drawn by an earlier call can show through.
// The bitmap outlives the renderer that points at it and is returned by value.
Render::Bitmap Draw(const std::vector<DrawCommand>& cmds) {
    Render::Bitmap b(100, 100);
    Render::DisplayList list;
    for (const auto& c : cmds) list.Add(c);
    Render::CairoRenderer r(&b);
    r.RenderFrame(list, Engine::Color::Black());
    return b;
}

// Alpha is not compared. The default tolerance of 0.02 is about 5 steps of 255, enough for
// rounding in the blend but not for a wrong colour.
void ExpectColor(const Render::Bitmap& b, int x, int y, Engine::Color c, float tolerance = 0.02f) {
    const Engine::Color got = b.ColorAt(x, y);
    EXPECT_NEAR(got.r, c.r, tolerance) << x << "," << y;
    EXPECT_NEAR(got.g, c.g, tolerance) << x << "," << y;
    EXPECT_NEAR(got.b, c.b, tolerance) << x << "," << y;
}

TEST(Canvas, RoundedRectIsAntiAliasedAndLeavesItsCornersOut) {
    const auto b = Draw({Rect({10, 10, 80, 80}, {1, 1, 1, 1}, 20)});
    ExpectColor(b, 50, 50, {1, 1, 1, 1});
    ExpectColor(b, 11, 11, {0, 0, 0, 1});  // corner cut off by the radius
    // The rect starts at 10 and the radius is 20, so the arc's centre is at (30, 30). The centre
    // of this pixel, (15.5, 15.5), lies about 20.5 from it, close enough to the radius for the arc
    // to cross the pixel.
    const float edge = b.ColorAt(15, 15).r;  // on the arc: partly covered
    EXPECT_GT(edge, 0.02f);
    EXPECT_LT(edge, 0.98f);
}

TEST(Canvas, SpriteTintAndAlphaMultiply) {
    auto sq = Render::Sprite::FromSvg(kSquareSvg);
    // White times the tint is (1, 0.5, 0), and at alpha 0.5 over black each channel is halved to
    // (0.5, 0.25, 0).
    const auto b = Draw({Image(sq, {0, 0, 100, 100}, {1, 0.5f, 0, 0.5f})});
    ExpectColor(b, 50, 50, {0.5f, 0.25f, 0});
}

TEST(Canvas, ImageMaskShowsContentOnlyInsideAndInvertedOnlyOutside) {
    auto circle = Render::Sprite::FromSvg(kCircleSvg);
    DrawCommand mask = Image(circle, {0, 0, 100, 100}, {1, 1, 1, 1});
    mask.kind = CommandKind::PushMask;
    DrawCommand pop;
    pop.kind = CommandKind::PopMask;
    const auto inside = Draw({mask, Rect({0, 0, 100, 100}, {1, 0, 0, 1}), pop});
    // The circle has radius 50 around the middle, so (50, 50) is inside it, while (2, 2) is about
    // 67 away and outside.
    ExpectColor(inside, 50, 50, {1, 0, 0});
    ExpectColor(inside, 2, 2, {0, 0, 0});

    mask.inverted = true;
    const auto outside = Draw({mask, Rect({0, 0, 100, 100}, {1, 0, 0, 1}), pop});
    ExpectColor(outside, 50, 50, {0, 0, 0});
    ExpectColor(outside, 2, 2, {1, 0, 0});
}

TEST(Canvas, ClipAndFilledImages) {
    // The clip covers local x from 0 to 50, so of a green rect over the whole bitmap only the left
    // half may remain.
    DrawCommand clip = Rect({0, 0, 50, 100}, {});
    clip.kind = CommandKind::PushClip;
    DrawCommand pop;
    pop.kind = CommandKind::PopClip;
    const auto clipped = Draw({clip, Rect({0, 0, 100, 100}, {0, 1, 0, 1}), pop});
    ExpectColor(clipped, 25, 50, {0, 1, 0});
    ExpectColor(clipped, 75, 50, {0, 0, 0});

    DrawCommand fill = Image(nullptr, {0, 0, 100, 100}, {0, 0, 1, 1});
    fill.image.mode = Render::ImageMode::Filled;
    fill.image.fillMethod = Render::FillMethod::Horizontal;
    // Horizontal filling to 0.3 of a width of 100 covers x from 0 to 30, so 20 is painted and 40
    // is not.
    fill.image.fillAmount = 0.3f;
    const auto filled = Draw({fill});
    ExpectColor(filled, 20, 50, {0, 0, 1});
    ExpectColor(filled, 40, 50, {0, 0, 0});
}

TEST(Canvas, RotatedAndScaledCommandsFollowTheirTransform) {
    DrawCommand d = Rect({-10, -40, 20, 80}, {1, 1, 1, 1});
    // The product applies from right to left: the bar is turned about its own centre, moved to
    // (50, 50) and then flipped to device rows. Its 20 x 80 box ends up over x 10 to 90 and y 40
    // to 60. In another order it would turn about a different point.
    d.transform = kFlip * Render::Transform2D::Translation(50, 50) * Render::Transform2D::Rotation(3.14159265f / 2);
    const auto b = Draw({d});
    ExpectColor(b, 80, 50, {1, 1, 1});  // the tall bar now lies across
    ExpectColor(b, 50, 80, {0, 0, 0});
}

TEST(Canvas, TextIsDrawnInItsColour) {
    Render::TextLayout t;
    t.SetText("İĞ");
    t.SetFontSize(60);
    t.SetBox({100, 100});
    t.SetAlign(Render::TextAlign::Center);
    t.SetVerticalAlign(Render::TextVerticalAlign::Middle);
    t.Layout();
    DrawCommand d;
    d.kind = CommandKind::Text;
    d.transform = kFlip;
    d.rect = {0, 0, 100, 100};
    d.color = {1, 1, 0, 1};
    // The command only points at the layout, so t must stay alive until Draw has returned.
    d.text = &t;
    const auto b = Draw({d});
    // Glyph shapes depend on the installed fonts, so the test counts clearly lit pixels and does
    // not look at particular ones. The corner must stay black because the text is centred in its
    // box.
    int lit = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) lit += b.ColorAt(x, y).g > 0.5f ? 1 : 0;
    EXPECT_GT(lit, 200);
    EXPECT_EQ(b.ColorAt(2, 2).g, 0.0f);
}

// Builds a sprite by asking the function for the colour of each pixel, with y counted from the top
// row. It takes a plain function pointer, so a lambda passed here cannot capture anything.
std::shared_ptr<Render::Sprite> Painted(int w, int h, Engine::Color (*at)(int, int)) {
    Render::Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Engine::Color c = at(x, y);
            // The stride is in bytes and a pixel takes 4, so the division gives pixels per row,
            // which may be more than the width. Channels are cut, not rounded: 0.5 becomes 127.
            // Alpha is fixed at opaque, whatever the colour says.
            b.Pixels()[y * (b.Stride() / 4) + x] = 0xff000000u | (std::uint32_t(c.r * 255) << 16) |
                                                   (std::uint32_t(c.g * 255) << 8) | std::uint32_t(c.b * 255);
        }
    }
    // The pixels were written directly, behind the bitmap's back, so it has to be told before
    // anything draws from it.
    b.MarkDirty();
    return Render::Sprite::FromBitmap(std::move(b));
}

TEST(Canvas, SlicedKeepsItsBordersAndTiledRepeatsWithItsOffset) {
    auto framed = Painted(30, 30, [](int x, int y) {
        const bool border = x < 10 || y < 10 || x >= 20 || y >= 20;
        return border ? Engine::Color{1, 0, 0, 1} : Engine::Color{0, 1, 0, 1};
    });
    framed->SetBorder({10, 10, 10, 10});
    DrawCommand sliced = Image(framed, {0, 0, 100, 60}, {1, 1, 1, 1});
    sliced.image.mode = Render::ImageMode::Sliced;
    const auto a = Draw({sliced});
    // The 100 x 60 rect covers device rows 40 to 100.
    ExpectColor(a, 5, 95, {1, 0, 0});   // corner
    ExpectColor(a, 50, 45, {1, 0, 0});  // top edge stays 10 px thick
    ExpectColor(a, 50, 70, {0, 1, 0});  // the middle stretches
    // Plain stretching from 30 to 100 would widen the left border to about 33 pixels and make this
    // point red. Green shows that the border kept its 10 pixels.
    ExpectColor(a, 14, 70, {0, 1, 0});

    auto halves = Painted(10, 10, [](int x, int) { return x < 5 ? Engine::Color{1, 0, 0, 1} : Engine::Color{0, 0, 1, 1}; });
    DrawCommand tiled = Image(halves, {0, 0, 100, 100}, {1, 1, 1, 1});
    tiled.image.mode = Render::ImageMode::Tiled;
    const auto b = Draw({tiled});
    // Tiles keep their own width of 10, so x 2 is in the red half, 7 in the blue half and 12 is
    // the red half of the second tile.
    ExpectColor(b, 2, 50, {1, 0, 0});
    ExpectColor(b, 7, 50, {0, 0, 1});
    ExpectColor(b, 12, 50, {1, 0, 0});
    // The offset is a share of a tile: 0.5 of 10 pixels shifts the pattern by 5, so x 2 now shows
    // the blue half.
    tiled.image.uvOffset = {0.5f, 0};
    const auto c = Draw({tiled});
    ExpectColor(c, 2, 50, {0, 0, 1});
}

TEST(Sprite, SvgIsRasterisedOncePerDrawnSize) {
    auto sq = Render::Sprite::FromSvg(kSquareSvg);
    // Two images of one size in one frame, and a third in a later frame with another renderer,
    // must share a single raster. The raster therefore has to outlive the renderer that first
    // needed it.
    Draw({Image(sq, {0, 0, 40, 40}, {1, 1, 1, 1}), Image(sq, {50, 50, 40, 40}, {1, 1, 1, 1})});
    Draw({Image(sq, {0, 0, 40, 40}, {1, 1, 1, 1})});
    EXPECT_EQ(sq->RasterCount(), 1u);
    Draw({Image(sq, {0, 0, 60, 60}, {1, 1, 1, 1})});
    EXPECT_EQ(sq->RasterCount(), 2u);
}

TEST(Sprite, BrokenDataIsReportedNotFatal) {
    EXPECT_EQ(Render::Sprite::FromSvg("<svg"), nullptr);
    EXPECT_EQ(Render::Sprite::FromPng("not a png"), nullptr);
    EXPECT_EQ(Render::Sprite::LoadFile("/nonexistent/icon.svg"), nullptr);
}

TEST(CountingRenderer, CountsFramesAndCommandsByKind) {
    Render::CountingRenderer r;
    Render::DisplayList list;
    list.Add(Rect({0, 0, 1, 1}, {1, 1, 1, 1}));
    list.Add(Image(nullptr, {0, 0, 1, 1}, {1, 1, 1, 1}));
    r.RenderFrame(list, {});
    // The counts add up over frames: one image command in a list rendered twice makes 2.
    r.RenderFrame(list, {});
    EXPECT_EQ(r.Frames(), 2u);
    EXPECT_EQ(r.Commands(CommandKind::Image), 2u);
    EXPECT_EQ(r.LastFrame(), list);
}

}  // namespace
