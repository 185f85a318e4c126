/*
 * Tests how style links turn a key into a colour or sprite of the current theme. Setting a key
 * styles the target at once if the target is known; the first frame starts the link, which applies
 * its default key if asked and from then on follows theme changes. The tests therefore depend on
 * whether a frame runs before or after a key is set or the theme switched. They use ThemeWorld,
 * which begins with the light theme.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/WorldLabel.h"
#include "tests/toolkit/theme/ThemeFixture.h"
#include "toolkit/theme/ColorLink.h"
#include "toolkit/theme/ColorLinkRichText.h"
#include "toolkit/theme/UIColorLink.h"
#include "toolkit/theme/UISpriteLink.h"

namespace {

using namespace TavTools::TavTheme;
using ThemeTests::kDarkBack;
using ThemeTests::kLightBack;

// Both components belong to the world, so the pointers are valid only while their object exists.
struct Element {
    UI::Image* image;
    UIColorLink* link;
};

// The options are set after AddComponent but before the next frame, in time for the link's start
// to read them.
Element MakeElement(ThemeTests::ThemeWorld& w, bool useDefault, std::string defaultKey = {}) {
    auto& o = w.harness.World().CreateObject("element");
    auto* image = &o.AddComponent<UI::Image>();
    auto* link = &o.AddComponent<UIColorLink>();
    link->useDefaultStyleKey = useDefault;
    link->defaultStyleKey = std::move(defaultKey);
    return {image, link};
}

TEST(StyleLinkTest, StartAppliesTheDefaultKeyOnlyWhenAsked) {
    ThemeTests::ThemeWorld w;
    auto on = MakeElement(w, true, "back");
    auto off = MakeElement(w, false, "back");
    // Set before the start, with a default key that differs, so the test can see whether the start
    // overwrites it.
    off.link->SetActiveStyleKey("text");
    w.harness.Frame();
    EXPECT_EQ(on.link->ActiveStyleKey(), "back");
    EXPECT_EQ(on.image->Color(), kLightBack);
    EXPECT_EQ(off.link->ActiveStyleKey(), "text") << "the start keeps a key that code set";
    EXPECT_EQ(off.image->Color(), ThemeTests::kLightText);
}

TEST(StyleLinkTest, SameEmptyKeysDoNotRestyle) {
    ThemeTests::ThemeWorld w;
    auto e = MakeElement(w, false);
    w.harness.Frame();
    e.link->SetActiveStyleKey("back");
    ASSERT_EQ(e.image->Color(), kLightBack);
    for (const char* key : {"back", ""}) {
        // Grey is in neither theme: had the link styled its image again, it would be white. An
        // empty key is ignored and does not clear the active one.
        e.image->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
        e.link->SetActiveStyleKey(key);
        EXPECT_EQ(e.image->Color(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f)) << key;
        EXPECT_EQ(e.link->ActiveStyleKey(), "back");
    }
}

TEST(StyleLinkTest, ThemeChangeReappliesEveryStartedLinkAndKeepsAlphaWithoutOverride) {
    ThemeTests::ThemeWorld w;
    auto full = MakeElement(w, true, "back");
    auto faded = MakeElement(w, true, "back");
    faded.link->overrideAlpha = false;
    auto keyless = MakeElement(w, false);
    keyless.image->SetColor({0.3f, 0.3f, 0.3f, 1.0f});
    w.harness.Frame();
    // Changed after the start, so the theme switch has to take the alpha from the image: the
    // result is the dark colour at 0.3 instead of the theme's 1.
    faded.image->SetColor(faded.image->Color().WithAlpha(0.3f));
    w.library->SetTheme("dark");
    EXPECT_EQ(full.image->Color(), kDarkBack);
    EXPECT_EQ(faded.image->Color(), kDarkBack.WithAlpha(0.3f));
    EXPECT_EQ(keyless.image->Color(), Engine::Color(0.3f, 0.3f, 0.3f, 1.0f)) << "no key: left unchanged";
}

// A link styled and then passed by a theme switch in the frame it was made in hears of it when it starts.
TEST(StyleLinkTest, AThemeSwitchedBeforeTheStartIsAppliedAtTheStart) {
    ThemeTests::ThemeWorld w;
    // Runs before the links are made, so they are still waiting for their start when the theme
    // changes.
    w.harness.Frame();
    auto missed = MakeElement(w, false);
    missed.link->SetActiveStyleKey("back");
    auto keyless = MakeElement(w, false);
    keyless.image->SetColor({0.3f, 0.3f, 0.3f, 1.0f});
    ASSERT_EQ(missed.image->Color(), kLightBack);
    w.library->SetTheme("dark");
    EXPECT_EQ(missed.image->Color(), kLightBack) << "not started: not listening yet";
    // The start finds that the theme is no longer the one the link was styled with and applies the
    // key again; the link without a key stays as it is.
    w.harness.Frame();
    EXPECT_EQ(missed.image->Color(), kDarkBack);
    EXPECT_EQ(keyless.image->Color(), Engine::Color(0.3f, 0.3f, 0.3f, 1.0f));
    w.library->SetTheme("light");
    EXPECT_EQ(missed.image->Color(), kLightBack);
}

// A missing key gives a fully transparent black. The first link takes it whole, the second takes
// only the colour and keeps its alpha of 0.6; each lookup logs its own message.
TEST(StyleLinkTest, MissingKeyMakesAnOverridingLinkTransparentAndAnotherBlackAtItsAlpha) {
    ThemeTests::ThemeWorld w;
    auto overriding = MakeElement(w, false);
    auto keeping = MakeElement(w, false);
    keeping.link->overrideAlpha = false;
    keeping.image->SetColor({1, 1, 1, 0.6f});
    overriding.link->SetActiveStyleKey("nope");
    keeping.link->SetActiveStyleKey("nope");
    EXPECT_EQ(overriding.image->Color(), Engine::Color::Clear());
    EXPECT_EQ(keeping.image->Color(), Engine::Color(0, 0, 0, 0.6f));
    EXPECT_EQ(w.harness.Log().Count("Key 'nope' not found in ThemeSet."), 2u);
}

TEST(StyleLinkTest, DestroyedLinkIsNoLongerCalled) {
    ThemeTests::ThemeWorld w;
    auto e = MakeElement(w, true, "back");
    w.harness.Frame();
    w.harness.World().Destroy(e.link->GetObject());
    w.harness.Frame();
    // No listener is left once the frame has carried out the destruction, so the switch below
    // cannot reach the dead link.
    EXPECT_EQ(w.library->OnThemeChanged.ListenerCount(), 0u);
    w.library->SetTheme("dark");
}

// No frame runs here: each link finds its target when it is added, and the key takes effect at
// once. The starting alpha of 0.5 shows which kind keeps it.
TEST(StyleLinkTest, EachLinkKindColoursItsOwnTarget) {
    ThemeTests::ThemeWorld w;
    auto& world = w.harness.World();
    auto& tile = world.CreateObject("tile");
    auto& renderer = tile.AddComponent<UI::SpriteRenderer>();
    renderer.SetColor({1, 1, 1, 0.5f});
    tile.AddComponent<ColorLink>().SetActiveStyleKey("back");
    auto& text = world.CreateObject("text");
    auto& label = text.AddComponent<UI::WorldLabel>();
    label.SetColor({1, 1, 1, 0.5f});
    text.AddComponent<ColorLinkRichText>().SetActiveStyleKey("text");
    EXPECT_EQ(renderer.Color(), kLightBack.WithAlpha(0.5f)) << "ColorLink keeps alpha by default";
    EXPECT_EQ(label.Color(), ThemeTests::kLightText) << "ColorLinkRichText overrides alpha by default";
}

TEST(StyleLinkTest, SpriteLinkSetsTheThemesSpriteOrNone) {
    ThemeTests::ThemeWorld w;
    const auto sprite = Render::Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)", "dot");
    ASSERT_TRUE(sprite);
    // Only the light theme gets the sprite. The library shares its theme objects with the fixture,
    // so it sees an entry added after it was made.
    w.themes[0]->sprites.push_back({"icon", sprite});
    auto& o = w.harness.World().CreateObject("icon");
    auto& image = o.AddComponent<UI::Image>();
    auto& link = o.AddComponent<UISpriteLink>();
    link.SetActiveStyleKey("icon");
    EXPECT_EQ(image.Sprite(), sprite);
    // Starts the link, without which it would not hear of the theme change.
    w.harness.Frame();
    w.library->SetTheme("dark");
    // The dark theme has no "icon", so the old sprite is removed and not kept.
    EXPECT_EQ(image.Sprite(), nullptr);
}

TEST(StyleLinkTest, KeySetBeforeTheTargetIsFoundAppliesWhenItIs) {
    ThemeTests::ThemeWorld w;
    auto& world = w.harness.World();
    world.BeginBuild();
    auto& o = world.CreateObject("built");
    auto& image = o.AddComponent<UI::Image>();
    auto& link = o.AddComponent<UIColorLink>();
    link.useDefaultStyleKey = false;
    // During the build the link has not looked for its image yet; it holds the key until EndBuild
    // and then applies it, without a frame.
    link.SetActiveStyleKey("back");
    world.EndBuild();
    EXPECT_EQ(image.Color(), kLightBack);
}

}  // namespace
