/*
 * Checks how a single on-screen key looks and reacts when it is disabled, pressed, given a hold
 * image, or made an action key or a spacer. A KeyboardWorld generates a small layout, Finger
 * drives pointer events on one key, and the tests read back the key's objects, its style keys and
 * the strings collected in w.values. Action keys depend on a frame after generation, because their
 * own colours are applied only when the key starts.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/keyboard/KeyboardFixture.h"

namespace {

using namespace KeyboardTests;

// The group is dereferenced unchecked, so this works only on a key whose object carries a
// CanvasGroup.
float Alpha(TavKeyboardKey& key) { return key.GetObject().GetComponent<UI::CanvasGroup>()->Alpha(); }

TEST(TavKeyboardKeyTest, DisablingHidesTheLabelAndEnablingBringsItBackIdle) {
    KeyboardWorld w;
    w.Generate(Layout({{Letter("A")}}));
    TavKeyboardKey& a = w.Key("A");
    w.harness.Frame();
    // Disabling twice must equal disabling once: halving the current alpha on each call would give
    // 0.25 here instead of 0.5.
    a.SetDisabled(true);
    a.SetDisabled(true);
    EXPECT_FLOAT_EQ(Alpha(a), 0.5f);
    EXPECT_FALSE(a.labelTextObj->ActiveSelf());
    EXPECT_FALSE(a.labelIconObj->ActiveSelf());
    // Plants a foreign style key while the key is disabled, so the idle key read at the end must
    // have been set by enabling and cannot be a leftover.
    a.labelColorLink->SetActiveStyleKey("elsewhere");
    a.SetDisabled(false);
    a.SetDisabled(false);
    EXPECT_FLOAT_EQ(Alpha(a), 1.0f);
    EXPECT_TRUE(a.labelTextObj->ActiveSelf());
    EXPECT_FALSE(a.labelIconObj->ActiveSelf()) << "a text key shows no icon";
    EXPECT_EQ(a.labelColorLink->ActiveStyleKey(), a.labelStyleKeyIdle);
}

TEST(TavKeyboardKeyTest, DisabledKeysIgnoreTheFingerButStillLift) {
    KeyboardWorld w;
    w.Generate(Layout({{Letter("A")}}));
    TavKeyboardKey& a = w.Key("A");
    a.SetDisabled(true);
    Finger f;
    // The press still reaches the keyboard, which takes no active key from it; the lift must then
    // clear isKeyDown and send nothing.
    f.Down(a);
    EXPECT_EQ(w.keyboard->activeKey, nullptr);
    EXPECT_FALSE(a.ButtonHoldImageObj()->ActiveSelf());
    f.Up();
    EXPECT_FALSE(w.keyboard->isKeyDown);
    EXPECT_TRUE(w.values.empty());
}

TEST(TavKeyboardKeyTest, AHeldCharacterKeyShowsItsHoldImageAndPressedLabel) {
    KeyboardWorld w;
    w.Generate(Layout({{Letter("A")}}));
    TavKeyboardKey& a = w.Key("A");
    w.harness.Frame();
    Finger f;
    f.Down(a);
    EXPECT_TRUE(a.ButtonHoldImageObj()->ActiveSelf());
    EXPECT_EQ(a.labelColorLink->ActiveStyleKey(), a.labelStyleKeyPressed);
    // With a hold image to show, the press leaves the background alone; the next test covers a key
    // without one, whose background changes instead.
    EXPECT_EQ(a.backgroundColorLink->ActiveStyleKey(), a.backgroundStyleKeyIdle) << "background unchanged";
    f.Up();
    EXPECT_FALSE(a.ButtonHoldImageObj()->ActiveSelf());
    EXPECT_EQ(a.labelColorLink->ActiveStyleKey(), a.labelStyleKeyIdle);
    EXPECT_EQ(a.labelPressedMidText->Text(), "A");
}

TEST(TavKeyboardKeyTest, HoldImageIsTheFirstMatchOrNone) {
    KeyboardWorld w;
    w.Generate(Layout({{Letter("A", 1, "left"), Letter("B", 1, "nowhere")}}));
    TavKeyboardKey& a = w.Key("A");
    EXPECT_EQ(a.ButtonHoldImageObj(), a.hoverImages[1].image.Get());
    TavKeyboardKey& b = w.Key("B");
    EXPECT_EQ(b.ButtonHoldImageObj(), nullptr);
    w.harness.Frame();
    Finger f;
    f.Down(b);
    EXPECT_EQ(b.backgroundColorLink->ActiveStyleKey(), b.backgroundStyleKeyPressed);
    EXPECT_EQ(b.iconColorLink->ActiveStyleKey(), b.labelStyleKeyPressed);
    f.Up();
    EXPECT_EQ(b.backgroundColorLink->ActiveStyleKey(), b.backgroundStyleKeyIdle);

    // Builds a normal key, then gives images 0 and 2 the same id. Only image 2 has the offset 7,
    // so a label offset of 0 proves that the offset, like the image, comes from the first match.
    w.harness.World().RegisterTemplate("TwiceKey", [](Engine::Object& o) {
        KeyboardTemplates::BuildKey(o);
        auto& images = o.GetComponent<TavKeyboardKey>()->hoverImages;
        images[0].imageId = images[2].imageId = "dup";
        images[2].labelOffsetX = 7.0f;
    });
    w.keyboard->keyPrefab = "TwiceKey";
    // Generating again replaces the keys, so a and b must not be used past this point.
    w.Generate(Layout({{Letter("C", 1, "dup")}}));
    TavKeyboardKey& c = w.Key("C");
    EXPECT_EQ(c.ButtonHoldImageObj(), c.hoverImages[0].image.Get());
    EXPECT_FLOAT_EQ(c.labelOffsetX, 0.0f);
}

TEST(TavKeyboardKeyTest, ActionKeysTakeActionLooksAndNeverAHoldImage) {
    KeyboardWorld w;
    auto action = Action("[backspace]");
    // "mid" is requested on purpose: an action key has to ignore it and change its background
    // instead.
    action.hoverObjectId = "mid";
    w.Generate(Layout({{action}}));
    TavKeyboardKey& k = w.Key("[backspace]");
    EXPECT_EQ(k.backgroundColorLink->ActiveStyleKey(), k.backgroundStyleKeyIdle) << "ApplyColors at generation";
    w.harness.Frame();
    EXPECT_EQ(k.backgroundColorLink->ActiveStyleKey(), k.backgroundStyleActionKeyIdle) << "its start";
    EXPECT_EQ(k.labelColorLink->ActiveStyleKey(), k.labelStyleActionKeyIdle);
    Finger f;
    f.Down(k);
    EXPECT_EQ(k.backgroundColorLink->ActiveStyleKey(), k.backgroundStyleActionKeyPressed);
    EXPECT_EQ(k.labelColorLink->ActiveStyleKey(), k.labelStyleActionKeyPressed);
    for (const HoverImage& h : k.hoverImages) EXPECT_FALSE(h.image->ActiveSelf());
    f.Up();
    EXPECT_EQ(k.backgroundColorLink->ActiveStyleKey(), k.backgroundStyleActionKeyIdle);
    EXPECT_EQ(w.values, std::vector<std::string>{"[backspace]"});
}

TEST(TavKeyboardKeyTest, SpacersShowNothingAndTakeNoTouches) {
    KeyboardWorld w;
    w.Generate(Layout({{Spacer(0.5f), Letter("A")}}));
    // Keys are stored in layout order, so the spacer that opens the row is entry 0.
    TavKeyboardKey& spacer = *w.keyboard->actualKeys[0];
    EXPECT_EQ(spacer.keyType, KeyType::spacer);
    EXPECT_FALSE(spacer.GetObject().GetComponent<UI::Image>()->Enabled());
    EXPECT_FALSE(spacer.buttonImageObj->ActiveSelf());
    EXPECT_FALSE(spacer.labelTextObj->ActiveSelf());
    EXPECT_FALSE(spacer.hasLabelText);
}

}  // namespace
