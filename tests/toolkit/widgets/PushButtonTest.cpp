/*
 * Drives a push button by calling its pointer handlers directly, then steps game time to check
 * where its face and shadow stand and which events it raised. PushWorld builds the button and
 * wires its four events into one log, which Take() empties, so each check sees just what came
 * since the last one. The handlers themselves advance no time; only the harness does.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/widgets/WidgetFixture.h"
#include "toolkit/widgets/PushButton.h"

namespace {

using namespace WidgetTests;
using Tarvel::TavUI::Components::PushButton;

struct PushWorld : WidgetWorld {
    explicit PushWorld(bool withShadow = true) {
        Begin();
        Engine::Object& o = Make("Push");
        face = &Make("Face", &o);
        face->Transform().SetAnchoredY(100.0f);
        button = &o.AddComponent<PushButton>();
        button->face = face;
        if (withShadow) {
            shadow = &Make("Shadow", &o);
            shadow->Transform().SetAnchoredY(-10.0f);
            button->shadow = shadow;
        }
        events.Wire(button->onPointerDown, "down");
        events.Wire(button->onPointerUp, "up");
        events.Wire(button->onClick, "click");
        events.Wire(button->onDelayedClick, "delayed");
        End();
        h.Frame();
    }
    void Down() { button->OnPointerDown(Pointer()); }
    void UpAndClick() {
        button->OnPointerUp(Pointer());
        button->OnPointerClick(Pointer());
    }
    float FaceY() const { return face->Transform().AnchoredPosition().y; }
    // Needs a world built with a shadow; the pointer stays null otherwise.
    float ShadowY() const { return shadow->Transform().AnchoredPosition().y; }

    Engine::Object* face = nullptr;
    Engine::Object* shadow = nullptr;
    PushButton* button = nullptr;
    EventLog events;
};

TEST(PushButtonTest, TheFaceSinksAndTheShadowRisesOverTheirDuration) {
    PushWorld w;
    w.Down();
    EXPECT_EQ(w.events.Take(), (Names{"down"}));
    w.h.Seconds(0.08);
    EXPECT_LT(w.FaceY(), 100.0f);
    EXPECT_GT(w.FaceY(), 88.0f);
    // At 0.16 s the press is over: the face has dropped by 12 (100 to 88) and the shadow has risen
    // by 6 (-10 to -4).
    w.h.Seconds(0.08);
    EXPECT_FLOAT_EQ(w.FaceY(), 88.0f);
    EXPECT_FLOAT_EQ(w.ShadowY(), -4.0f);
    w.UpAndClick();
    EXPECT_EQ(w.events.Take(), (Names{"up", "click"}));
    w.h.Seconds(0.16);
    EXPECT_FLOAT_EQ(w.FaceY(), 100.0f);
    EXPECT_FLOAT_EQ(w.ShadowY(), -10.0f);
}

TEST(PushButtonTest, AQuickReleaseFinishesThePressAndAPressDuringTheReleaseIsRefused) {
    PushWorld w;
    w.Down();
    w.h.Seconds(0.05);
    w.UpAndClick();
    EXPECT_FLOAT_EQ(w.FaceY(), 88.0f) << "the press jumps to its end when the release starts";
    EXPECT_EQ(w.events.Take(), (Names{"down", "up", "click"}));

    // 0.05 s into the release the face is still on its way back, which is what makes the button
    // refuse the next press.
    w.h.Seconds(0.05);
    w.Down();
    w.UpAndClick();
    EXPECT_TRUE(w.events.Take().empty()) << "refused with its release and its click";
    // 0.05 + 0.12 = 0.17 s after the release began the face is at rest, so a press counts again.
    w.h.Seconds(0.12);
    EXPECT_FLOAT_EQ(w.FaceY(), 100.0f);
    w.Down();
    w.UpAndClick();
    EXPECT_EQ(w.events.Take(), (Names{"down", "up", "click"}));
}

TEST(PushButtonTest, ADelayedClickFollowsAfterClickDelay) {
    PushWorld w(false);
    w.button->clickDelay = 0.5f;
    w.Down();
    w.UpAndClick();
    EXPECT_EQ(w.events.Take(), (Names{"down", "up", "click"}));
    // 0.49 s falls one frame short of the 0.5 s delay; the next 0.02 s carries the time past it.
    w.h.Seconds(0.49);
    EXPECT_TRUE(w.events.Take().empty());
    w.h.Seconds(0.02);
    EXPECT_EQ(w.events.Take(), (Names{"delayed"}));
}

}  // namespace
