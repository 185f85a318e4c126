/*
 * Renders a sample screen into a bitmap and compares it with a stored PNG, once plain and once
 * under a dimming overlay. ExpectGolden sets up a 540 x 960 fixture, swaps in a Cairo renderer,
 * lets BuildSample fill the world, runs a single frame and compares. The scene mixes world tiles
 * seen through a camera with canvas elements placed by anchors, a layout group and a mask. A
 * visible change to its numbers, texts or SVG strings calls for new golden images.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/CairoRenderer.h"
#include "platform/render/Golden.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ImageMask.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/WorldLabel.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

constexpr const char* kStarSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<path d="M32 4 L40 24 L62 24 L44 38 L51 60 L32 46 L13 60 L20 38 L2 24 L24 24 Z" fill="#ffffff"/></svg>)";
constexpr const char* kCircleSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<circle cx="50" cy="50" r="50" fill="#000"/></svg>)";
// Bands in three colors on a fourth, no two alike, so a picture that is flipped or turned the
// wrong way looks different.
constexpr const char* kStripesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect width="100" height="100" fill="#2a9d8f"/><rect y="0" width="100" height="20" fill="#e9c46a"/>
<rect y="40" width="100" height="20" fill="#f4a261"/><rect y="80" width="100" height="20" fill="#e76f51"/></svg>)";

std::filesystem::path GoldenDir() {
    const char* root = std::getenv("BULMACA_SOURCE_DIR");
    // Without the variable the path is found from this source file: tests/platform/ui, two levels
    // up to tests, then golden. A relative __FILE__ makes it depend on the working directory.
    return root ? std::filesystem::path(root) / "tests/golden" : std::filesystem::path(__FILE__).parent_path() / "../../golden";
}

// Fills the parent with a centred label. Returns the new object, not the label, so a caller can
// change it further, as the dialog does to turn on wrapping.
Engine::Object& Text(UiTest::UiFixture& f, Engine::Object& parent, const std::string& text, float size, Engine::Color color) {
    Engine::Object& o = f.Make("Label", &parent);
    o.Transform().SetStretch();
    auto& l = o.AddComponent<UI::Label>();
    l.SetText(text);
    l.SetFontSize(size);
    l.SetColor(color);
    l.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
    l.SetRaycastTarget(false);
    return o;
}

// A sample screen: a grid of world tiles through a camera at the top, a panel of rounded buttons with
// Turkish labels, an SVG icon and a circle-masked image below; optionally a dimming overlay with a dialog.
void BuildSample(UiTest::UiFixture& f, bool dimmed) {
    Engine::World& w = f.h.World();
    f.canvasObject->SetName("Panel Canvas");
    Engine::Object& camObj = w.CreateObject("Main Camera");
    auto& cam = camObj.AddComponent<UI::Camera>();
    // (2, 2) is the middle of the grid, whose tile centres run from 0 to 4 on both axes.
    cam.SetPosition({2, 2, -10});
    cam.SetOrthographicSize(2.6f);
    // The camera takes the screen from 0.55 of its height upwards; the panel's anchors end at the
    // same 0.55. Change both together.
    cam.SetViewport({0, 0.55f, 1, 0.45f});
    cam.SetBackgroundColor({0.93f, 0.94f, 0.96f, 1});
    Engine::Object& grid = w.CreateObject("Grid");
    // One entry for each of the 25 tiles, as the loop indexes it by tile number. Strings, because
    // letters such as İ take more than one byte in UTF-8. Entries at multiples of 6 are skipped,
    // since those tiles show a clue.
    const auto chars = std::vector<std::string>{"B", "U", "L", "M", "A", "C", "A", "İ", "Ğ", "Ş", "Ü", "Ç", "Ö",
                                                "I", "K", "E", "L", "İ", "M", "E", "O", "Y", "U", "N", "Z"};
    for (int i = 0; i < 25; ++i) {
        Engine::Object& tile = w.CreateObject("Tile", &grid);
        tile.Transform().SetLocalPosition({float(i % 5), float(i / 5), 0});
        auto& sr = tile.AddComponent<UI::SpriteRenderer>();
        sr.SetSize({0.92f, 0.92f});
        sr.SetCornerRadius(0.15f);
        // Multiples of 6 are the diagonal of a 5-wide grid: tile 6 is column 1, row 1, and tile 12
        // is column 2, row 2.
        sr.SetColor(i % 6 == 0 ? Engine::Color{0.36f, 0.42f, 0.75f, 1} : Engine::Color{1, 1, 1, 1});
        sr.SetSortingLayerName("Cells");
        tile.Transform().SetSizeDelta({1, 1});
        auto& label = tile.AddComponent<UI::WorldLabel>();
        label.SetSortingLayerName("Cells");
        if (i % 6 == 0) {
            label.SetText("Kısa\n\nipucu");
            label.SetAutoSize(true);
            label.SetFontSizeRange(0.05f, 0.3f);
            label.SetColor({1, 1, 1, 1});
        } else {
            label.SetText(chars[static_cast<std::size_t>(i)]);
            label.SetFontSize(0.55f);
            label.SetBold(true);
            label.SetColor({0.15f, 0.17f, 0.25f, 1});
        }
        label.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
    }

    Engine::Object& panel = f.Make("Panel");
    panel.Transform().SetAnchors({0, 0}, {1, 0.55f});
    panel.Transform().SetSizeDelta({-80, -80});
    auto& bg = panel.AddComponent<UI::Image>();
    bg.SetColor({0.16f, 0.18f, 0.27f, 1});
    bg.SetCornerRadius(48);
    auto& column = panel.AddComponent<UI::VerticalLayoutGroup>();
    // Left, right, top, bottom. The 400 at the bottom keeps the buttons clear of the icon, which
    // reaches up to 90 + 220 = 310, and the avatar, up to 70 + 260 = 330.
    column.SetPadding({60, 60, 60, 400});
    column.SetSpacing(36);
    const char* titles[] = {"Günün Bulmacası", "Paketler", "İstatistikler"};
    for (const char* t : titles) {
        Engine::Object& button = f.Make("Button", &panel);
        auto& img = button.AddComponent<UI::Image>();
        img.SetColor({0.96f, 0.64f, 0.38f, 1});
        img.SetCornerRadius(40);
        Text(f, button, t, 54, {0.1f, 0.1f, 0.15f, 1});
    }
    auto star = Render::Sprite::FromSvg(kStarSvg, "star");
    Engine::Object& icon = f.Make("Icon", &panel);
    icon.Transform().SetAnchors({0, 0}, {0, 0});
    icon.Transform().SetPivot({0, 0});
    icon.Transform().SetSizeDelta({220, 220});
    icon.Transform().SetAnchoredPosition({90, 90});
    // Without this the column would place the icon as a fourth row and override its corner
    // position.
    icon.AddComponent<UI::LayoutElement>().SetIgnoreLayout(true);
    auto& iconImage = icon.AddComponent<UI::Image>();
    iconImage.SetSprite(star);
    iconImage.SetColor({1.0f, 0.82f, 0.25f, 1});

    Engine::Object& masked = f.Make("Avatar", &panel);
    masked.Transform().SetAnchors({1, 0}, {1, 0});
    masked.Transform().SetPivot({1, 0});
    masked.Transform().SetSizeDelta({260, 260});
    masked.Transform().SetAnchoredPosition({-90, 70});
    masked.AddComponent<UI::LayoutElement>().SetIgnoreLayout(true);
    masked.AddComponent<UI::Image>().SetSprite(Render::Sprite::FromSvg(kCircleSvg, "circle"));
    masked.AddComponent<UI::ImageMask>();
    Engine::Object& picture = f.Make("Picture", &masked);
    picture.Transform().SetStretch();
    picture.Transform().SetLocalRotationZ(20);
    picture.AddComponent<UI::Image>().SetSprite(Render::Sprite::FromSvg(kStripesSvg, "stripes"));

    if (!dimmed) return;
    Engine::Object& overlayCanvas = w.CreateObject("Overlay Canvas");
    overlayCanvas.AddComponent<UI::Canvas>().SetSortingOrder(10);
    overlayCanvas.AddComponent<UI::CanvasScaler>();
    Engine::Object& dim = w.CreateObject("Dim", &overlayCanvas);
    dim.Transform().SetStretch();
    dim.AddComponent<UI::Image>().SetColor({0, 0, 0, 0.5f});
    Engine::Object& dialog = w.CreateObject("Dialog", &overlayCanvas);
    dialog.Transform().SetFixed({0.5f, 0.5f}, {800, 420});
    auto& dialogBg = dialog.AddComponent<UI::Image>();
    dialogBg.SetColor({1, 1, 1, 1});
    dialogBg.SetCornerRadius(36);
    Text(f, dialog, "Bu bulmacayı çözmek ister misin?", 50, {0.1f, 0.1f, 0.15f, 1})
        .GetComponent<UI::Label>()->SetWrapping(true);
}

void ExpectGolden(bool dimmed, const char* name) {
    UiTest::UiFixture f(540, 960);
    Render::Bitmap frame(540, 960);
    Render::CairoRenderer cairo(&frame);
    f.renderer->SetRenderer(&cairo);
    BuildSample(f, dimmed);
    f.h.Frame();
    // Without this check a frame that was not drawn would reach the comparison as an untouched
    // bitmap.
    ASSERT_EQ(cairo.FramesDrawn(), 1u);
    const auto r = Render::Golden::Compare(frame, GoldenDir() / name);
    EXPECT_TRUE(r.passed) << r.message;
    // cairo and frame are declared after f and destroyed before it, so the fixture lets go of the
    // pointer here.
    f.renderer->SetRenderer(nullptr);
}

TEST(Golden, SamplePanel) { ExpectGolden(false, "sample_panel.png"); }
TEST(Golden, SamplePanelDimmed) { ExpectGolden(true, "sample_dimmed.png"); }

}  // namespace
