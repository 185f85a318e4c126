/*
 * Drives PacksBackButton through show and hide and reads its object's anchored x, which rests at
 * -20 when shown and -300 when hidden. The checks at 0.1 s catch the slide in motion, those at
 * 0.25 s its end.
 */
#include <gtest/gtest.h>

#include "menus/PacksBackButton.h"
#include "platform/engine/RectTransform.h"
#include "tests/support/Harness.h"

namespace {

struct ButtonFixture {
    ButtonFixture() {
        object = &h.World().CreateObject("Back");
        object->Transform().SetAnchoredX(-300.0f);
        button = &object->AddComponent<PacksBackButton>();
        button->buttonTransform = object;
    }
    float X() const { return object->Transform().AnchoredPosition().x; }
    TestSupport::Harness h{0.01};
    Engine::Object* object = nullptr;
    PacksBackButton* button = nullptr;
};

TEST(PacksBackButton, SlidesInAndOutThenDeactivates) {
    ButtonFixture f;
    f.button->SetIsDisplayed(true);
    f.h.Seconds(0.1);
    EXPECT_GT(f.X(), -300.0f);
    EXPECT_LT(f.X(), -20.0f);
    f.h.Seconds(0.15);
    EXPECT_FLOAT_EQ(f.X(), -20.0f);
    EXPECT_TRUE(f.button->IsDisplayed());

    f.button->SetIsDisplayed(false);
    f.h.Seconds(0.1);
    // The object has to stay active while it slides out; it is switched off once x is back at
    // -300.
    EXPECT_TRUE(f.object->ActiveSelf());
    f.h.Seconds(0.15);
    EXPECT_FLOAT_EQ(f.X(), -300.0f);
    EXPECT_FALSE(f.object->ActiveSelf());
}

TEST(PacksBackButton, SettingTheSameValueDoesNothing) {
    ButtonFixture f;
    // The button starts as hidden, so this changes nothing; a hide run here would have left the
    // object inactive.
    f.button->SetIsDisplayed(false);
    f.h.Seconds(0.5);
    EXPECT_TRUE(f.object->ActiveSelf());
    f.button->SetIsDisplayed(true);
    f.h.Seconds(0.5);
    f.button->SetIsDisplayed(true);
    // Moved off its resting place by hand: a slide started again by the repeated true would carry
    // x back to -20.
    f.object->Transform().SetAnchoredX(5.0f);
    f.h.Seconds(0.5);
    EXPECT_FLOAT_EQ(f.X(), 5.0f);
}

}  // namespace
