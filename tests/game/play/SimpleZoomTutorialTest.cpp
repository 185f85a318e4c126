/*
 * Runs the zoom tutorial in a headless world with a pinch camera, a gesture icon and the UI state
 * variable it writes. `TutorialWorld` wires these together while the tutorial's object is
 * inactive; each test then activates it and advances time in steps of 0.01 s. The tests cover the
 * completion timer, its dependence on the pinch camera, and the icon's slide and animation.
 */
#include <gtest/gtest.h>

#include "game/play/SimpleZoomTutorial.h"
#include "platform/gestures/PinchZoomCamera.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/variables/Registry.h"
#include "tests/support/Harness.h"

namespace {

using Crossword::SimpleZoomTutorial;

class TutorialWorld {
public:
    TutorialWorld() : harness(0.01) {
        Variables::Registry::Reset();
        state = &Variables::Registry::String("selectedUIState", "zoom_tutorial");
        pinch = &harness.World().CreateObject("Camera").AddComponent<Gestures::PinchZoomCamera>();
        screen = &harness.World().CreateObject("Tutorial");
        // Inactive until a test turns it on, so the tutorial is enabled only after all the fields
        // below are set. The icon is its child and is hidden along with it.
        screen->SetActive(false);
        icon = &harness.World().CreateObject("Gesture", screen);
        icon->Transform().SetAnchoredPosition({400.0f, -40.0f});
        icon->AddComponent<UI::Image>();
        animation = &icon->AddComponent<UISpriteAnimation>();
        animation->spriteArray = {Render::Sprite::FromBitmap(Render::Bitmap(2, 2)),
                                  Render::Sprite::FromBitmap(Render::Bitmap(2, 2))};
        tutorial = &screen->AddComponent<SimpleZoomTutorial>();
        tutorial->selectedUIState = state;
        tutorial->pinchCamera = pinch;
        tutorial->gestureIcon = icon;
        tutorial->gestureIconAnimation = animation;
        // The checks at 1.9 s and 2.1 s lie on either side of this limit.
        tutorial->neededConditionTime = 2.0f;
        completed = tutorial->OnCompleteEvent.Add([this] { ++completions; });
    }
    ~TutorialWorld() { Variables::Registry::Reset(); }

    TestSupport::Harness harness;
    Variables::StringVariable* state = nullptr;
    Gestures::PinchZoomCamera* pinch = nullptr;
    Engine::Object* screen = nullptr;
    Engine::Object* icon = nullptr;
    UISpriteAnimation* animation = nullptr;
    SimpleZoomTutorial* tutorial = nullptr;
    int completions = 0;
    // Declared last and so destroyed first, which ends the subscription while the harness still
    // holds the tutorial.
    Engine::ScopedSubscription completed;
};

TEST(SimpleZoomTutorialTest, CompletesOnceAfterThePinchCameraWasEnabledLongEnough) {
    TutorialWorld w;
    w.screen->SetActive(true);
    w.harness.Seconds(1.9);
    EXPECT_EQ(w.completions, 0);
    EXPECT_EQ(w.state->Value(), "zoom_tutorial");
    w.harness.Seconds(0.2);
    EXPECT_EQ(w.completions, 1);
    EXPECT_EQ(w.state->Value(), "game");
    EXPECT_FALSE(w.tutorial->isActive);
    // Past the limit again, to show that a completed tutorial does not count a second time while
    // it stays enabled.
    w.harness.Seconds(3.0);
    EXPECT_EQ(w.completions, 1);

    // Every enabling starts it afresh.
    w.screen->SetActive(false);
    w.screen->SetActive(true);
    // Read without a frame in between, so enabling itself must reset the flag and the timer.
    EXPECT_TRUE(w.tutorial->isActive);
    EXPECT_FLOAT_EQ(w.tutorial->conditionTimer, 0.0f);
    w.harness.Seconds(2.1);
    EXPECT_EQ(w.completions, 2);
}

// Time spent with the pinch camera disabled does not count at all: the timer is still zero after 3
// s, and the full 2 s are needed once it is enabled.
TEST(SimpleZoomTutorialTest, TimerWaitsWhileThePinchCameraIsDisabled) {
    TutorialWorld w;
    w.pinch->SetEnabled(false);
    w.screen->SetActive(true);
    w.harness.Seconds(3.0);
    EXPECT_EQ(w.completions, 0);
    EXPECT_FLOAT_EQ(w.tutorial->conditionTimer, 0.0f);
    w.pinch->SetEnabled(true);
    w.harness.Seconds(2.1);
    EXPECT_EQ(w.completions, 1);
}

// The icon slides from x = 400 to x = -50. At 0.4 s it is on its way, by 0.85 s it has arrived,
// and the sprite animation plays only from then on.
TEST(SimpleZoomTutorialTest, GestureSlidesInThenAnimatesAndIsPutBackWhenDisabled) {
    TutorialWorld w;
    w.screen->SetActive(true);
    w.harness.Seconds(0.4);
    EXPECT_LT(w.icon->Transform().AnchoredPosition().x, 400.0f);
    EXPECT_GT(w.icon->Transform().AnchoredPosition().x, -50.0f);
    EXPECT_FALSE(w.animation->IsPlaying());
    w.harness.Seconds(0.45);
    EXPECT_FLOAT_EQ(w.icon->Transform().AnchoredPosition().x, -50.0f);
    EXPECT_TRUE(w.animation->IsPlaying());

    // Hidden in the middle of a slide, the icon stays where it waits for the next one.
    w.screen->SetActive(false);
    w.screen->SetActive(true);
    w.harness.Seconds(0.4);
    w.screen->SetActive(false);
    // A slide that outlived the hiding would move the icon during this second.
    w.harness.Seconds(1.0);
    EXPECT_EQ(w.icon->Transform().AnchoredPosition(), (Engine::Vec2{400.0f, -40.0f}));
}

}  // namespace
