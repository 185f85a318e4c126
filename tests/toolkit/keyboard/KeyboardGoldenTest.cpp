/*
 * Draws the shipped keyboard through Cairo into a bitmap and compares it with a stored image, once
 * per theme.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app/Preferences.h"
#include "platform/render/CairoRenderer.h"
#include "platform/render/Golden.h"
#include "tests/toolkit/keyboard/KeyboardFixture.h"
#include "toolkit/theme/ThemeLibrary.h"

namespace {

std::filesystem::path GoldenDir() {
    const char* root = std::getenv("BULMACA_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/golden";
}

// The shipped Turkish Q keyboard alone (a 540 x 240 screen is the keyboard at half size), with one key
// held and, in quick mode, the keys outside a word disabled.
void CheckKeyboard(const char* theme, bool quickMode, const char* golden) {
    KeyboardTests::KeyboardWorld w(540, 240, [theme](Engine::World& world) {
        Engine::Preferences::SetString("theme", theme);
        world.CreateObject("Themes").AddComponent<TavTools::TavTheme::ThemeLibrary>(
            TavTools::TavTheme::Theme::LoadFolder());
    });
    w.Generate(KeyboardLayout::LoadFolder().front());
    // The search takes the key's whole UTF-8 sequence, so Ş is found in the word while S is not
    // and gets disabled.
    if (quickMode)
        for (const auto& key : w.keyboard->actualKeys)
            if (key->keyType == KeyType::character && std::string("KALEMİŞ").find(key->keyValue) == std::string::npos)
                key->SetDisabled(true);
    w.harness.Frame();
    // Finger sends no release when it is destroyed, so K stays held after this temporary is gone.
    KeyboardTests::Finger().Down(w.Key("K"));
    Render::Bitmap frame(540, 240);
    Render::CairoRenderer cairo(&frame);
    w.renderer->SetRenderer(&cairo);
    w.renderer->RequestRedraw();
    w.harness.Frame();
    // The bitmap and the Cairo renderer die before `w` does, so the scene must stop pointing at
    // them.
    w.renderer->SetRenderer(&w.counting);
    // With no frame drawn, the comparison would judge an untouched bitmap.
    ASSERT_EQ(cairo.FramesDrawn(), 1u);
    const auto result = Render::Golden::Compare(frame, GoldenDir() / golden);
    EXPECT_TRUE(result.passed) << result.message;
}

TEST(KeyboardGoldenTest, LightKeyboardWithAHeldKey) { CheckKeyboard("light", false, "keyboard_light.png"); }

TEST(KeyboardGoldenTest, DarkKeyboardInQuickMode) { CheckKeyboard("dark", true, "keyboard_dark_quick.png"); }

}  // namespace
