/*
 * Draws the clue panel and the keyboard into a bitmap and compares it with a stored image, once
 * per theme. CheckPanel builds the scene on the fixture's counting renderer, lets it settle, and
 * swaps in a Cairo renderer for the one frame that is compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/CairoRenderer.h"
#include "platform/render/Golden.h"
#include "tests/game/play/WordCluePanelFixture.h"
#include "toolkit/keyboard/KeyboardLayout.h"
#include "toolkit/keyboard/KeyboardTemplates.h"
#include "toolkit/keyboard/TavKeyboard.h"
#include "toolkit/theme/ThemeLibrary.h"

namespace {

using Crossword::WordDirection;

// With the variable unset the images are looked up from the working directory.
std::filesystem::path GoldenDir() {
    const char* root = std::getenv("BULMACA_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/golden";
}

// The clue panel over the Turkish Q keyboard at half size (540 x 370 pixels for 1080 x 740 units), in
// the shipped theme, with a word of a right, a wrong and an empty letter and the cursor on the empty one.
void CheckPanel(const char* theme, const char* golden) {
    CluePanelTests::PanelWorld w(0.01, [](Engine::World& world, Engine::Object& canvas) {
        KeyboardTemplates::Register(world);
        Engine::Object* o = world.Instantiate(KeyboardTemplates::Keyboard, &canvas);
        o->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        o->Transform().SetPivot({0.5f, 0.0f});
        o->Transform().SetSizeDelta({0.0f, 480.0f});
    });
    TavTools::TavTheme::ThemeLibrary::Instance()->SetTheme(theme);
    // After the construction of the world, which sets 1080 x 1920 itself.
    UI::Screen::SetSize(540, 370);
    // Puts the panel right on top of the keyboard: 480 + 260 = 740 units, the full height of the
    // picture.
    w.panel->GetObject().Transform().SetAnchoredPosition({0.0f, 480.0f});
    TavKeyboard::Instance()->keyboardLayout = KeyboardLayout::LoadFolder().front();
    TavKeyboard::Instance()->GenerateKeyboard();
    w.grid->SetCellValue(4, "A");
    w.grid->SetCellValue(5, "K");
    w.grid->SelectCellInDirection(3, WordDirection::Right);
    // The panel takes over a selection only at the end of a frame.
    w.harness.Frame();

    Render::Bitmap frame(540, 370);
    Render::CairoRenderer cairo(&frame);
    w.renderer->SetRenderer(&cairo);
    w.renderer->RequestRedraw();
    w.harness.Frame();
    // The bitmap and the Cairo renderer are destroyed before `w`, so the scene must not keep
    // pointing at them.
    w.renderer->SetRenderer(&w.counting);
    ASSERT_EQ(cairo.FramesDrawn(), 1u);
    const auto result = Render::Golden::Compare(frame, GoldenDir() / golden);
    EXPECT_TRUE(result.passed) << result.message;
}

TEST(WordCluePanelGoldenTest, LightPanelOverTheKeyboard) { CheckPanel("light", "clue_panel_light.png"); }

TEST(WordCluePanelGoldenTest, DarkPanelOverTheKeyboard) { CheckPanel("dark", "clue_panel_dark.png"); }

}  // namespace
