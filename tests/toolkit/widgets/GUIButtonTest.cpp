/*
 * Checks a button that works as a push button, as one that releases itself after a delay, or as a
 * toggle. Pointer down, up and click arrive as separate calls, and the mode and current state
 * decide whether each one changes the look, raises an event or is ignored. The fixture logs five
 * events by name, so the order of the names shows which path was taken. The looks are compared as
 * sprite pointers, and an optional container moves along with the pressed state.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/widgets/WidgetFixture.h"
#include "toolkit/widgets/GUIButton.h"

namespace {

using namespace WidgetTests;
using Tarvel::OrinUI::GUIButton;

struct ButtonWorld : WidgetWorld {
    // The configure function runs before the first frame, so the button starts in the chosen mode.
    // It is a plain function pointer, which means that a lambda passed here cannot capture
    // anything.
    explicit ButtonWorld(void (*configure)(GUIButton&) = nullptr) {
        Begin();
        Engine::Object& o = Make("Button");
        image = &o.AddComponent<UI::Image>();
        button = &o.AddComponent<GUIButton>();
        button->buttonImage = normal;
        button->selectedImage = pressed;
        button->disabledImage = disabled;
        button->selectedImageColor = {0.5f, 0.5f, 0.5f, 1.0f};
        button->disabledColor = {0.2f, 0.2f, 0.2f, 1.0f};
        onObj = &Make("OnMark", &o);
        offObj = &Make("OffMark", &o);
        button->toggleOnDisplayList = {Engine::Ref<Engine::Object>(onObj)};
        button->toggleOffDisplayList = {Engine::Ref<Engine::Object>(offObj)};
        events.Wire(button->onClick, "click");
        events.Wire(button->onDown, "down");
        events.Wire(button->onUp, "up");
        events.Wire(button->onToggleOn, "on");
        events.Wire(button->onToggleOff, "off");
        if (configure) configure(*button);
        End();
        h.Frame();
        // Drops whatever the start may have raised, so a test sees only the events of its own
        // actions.
        events.Take();
    }
    // Sends the three calls in the order of a real tap. Toggling happens in the click, after the
    // release has been handled.
    void Tap() {
        button->OnPointerDown(Pointer());
        button->OnPointerUp(Pointer());
        button->OnPointerClick(Pointer());
    }
    const Render::Sprite* Look() const { return image->Sprite().get(); }

    std::shared_ptr<const Render::Sprite> normal = MakeSprite("normal");
    std::shared_ptr<const Render::Sprite> pressed = MakeSprite("pressed");
    std::shared_ptr<const Render::Sprite> disabled = MakeSprite("disabled");
    UI::Image* image = nullptr;
    GUIButton* button = nullptr;
    Engine::Object* onObj = nullptr;
    Engine::Object* offObj = nullptr;
    EventLog events;
};

TEST(GUIButtonTest, APlainTapPressesReleasesAndClicks) {
    ButtonWorld w;
    EXPECT_EQ(w.Look(), w.normal.get()) << "the start applies the enabled look";
    w.button->OnPointerDown(Pointer());
    EXPECT_EQ(w.Look(), w.pressed.get());
    EXPECT_EQ(w.image->Color(), (Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    w.button->OnPointerUp(Pointer());
    EXPECT_EQ(w.Look(), w.normal.get());
    w.button->OnPointerClick(Pointer());
    EXPECT_EQ(w.events.Take(), (Names{"down", "up", "click"}));
}

TEST(GUIButtonTest, AutoPointerUpReleasesAndClicksAgainAfterItsDelay) {
    ButtonWorld w([](GUIButton& b) { b.autoPointerUp = true; });
    w.button->OnPointerDown(Pointer());
    EXPECT_EQ(w.Look(), w.pressed.get());
    w.button->OnPointerUp(Pointer());
    EXPECT_EQ(w.Look(), w.pressed.get()) << "the pointer's release is not the button's";
    // The click is still raised at once, so one tap gives two clicks in this mode: this one and
    // the one of the delayed release.
    w.button->OnPointerClick(Pointer());
    EXPECT_EQ(w.events.Take(), (Names{"down", "click"}));
    // The release is due 0.1 s after the press: nothing may have happened at 0.09 s, and both
    // events have come by 0.11 s.
    w.h.Seconds(0.09);
    EXPECT_TRUE(w.events.Take().empty());
    w.h.Seconds(0.02);
    EXPECT_EQ(w.events.Take(), (Names{"up", "click"}));
    EXPECT_EQ(w.Look(), w.normal.get());
}

TEST(GUIButtonTest, AToggleThatCannotBeTappedOffWaitsForOutsideToggleOff) {
    ButtonWorld w([](GUIButton& b) { b.isToggle = true; });
    EXPECT_FALSE(w.onObj->ActiveSelf());
    EXPECT_TRUE(w.offObj->ActiveSelf());
    w.Tap();
    EXPECT_EQ(w.events.Take(), (Names{"down", "click", "on"})) << "the release of the first tap is ignored";
    EXPECT_TRUE(w.button->selected);
    EXPECT_EQ(w.Look(), w.pressed.get()) << "the pressed look is the on look";
    EXPECT_TRUE(w.onObj->ActiveSelf());
    EXPECT_FALSE(w.offObj->ActiveSelf());

    // While it is on, this toggle ignores down, up and click alike. Two taps show that it does not
    // switch back on every other one.
    w.Tap();
    w.Tap();
    EXPECT_TRUE(w.events.Take().empty());
    EXPECT_TRUE(w.button->selected);

    // Makes up for the release that was held back when the toggle went on: "up" and "click" come
    // first, then "off", and the normal look returns.
    w.button->OutsideToggleOff();
    EXPECT_EQ(w.events.Take(), (Names{"up", "click", "off"}));
    EXPECT_FALSE(w.button->selected);
    EXPECT_EQ(w.Look(), w.normal.get());
    EXPECT_FALSE(w.onObj->ActiveSelf());
    w.Tap();
    EXPECT_EQ(w.events.Take(), (Names{"down", "click", "on"})) << "it takes taps again";

    // Raises the toggle event alone, without a press or release, so callers who also want the look
    // to change need OutsideToggleOff.
    w.button->OnToggle();
    EXPECT_EQ(w.events.Take(), (Names{"off"}));
    EXPECT_EQ(w.Look(), w.pressed.get()) << "OnToggle changes no look besides the display lists";
}

TEST(GUIButtonTest, AToggleThatCanBeTappedOffReleasesOnTheSecondTap) {
    ButtonWorld w([](GUIButton& b) {
        b.isToggle = true;
        b.canToggleOffByClick = true;
    });
    w.Tap();
    EXPECT_EQ(w.events.Take(), (Names{"down", "click", "on"}));
    // Here the press does nothing because the button is already down; the release gives "up" and
    // the click gives "click" and "off".
    w.Tap();
    EXPECT_EQ(w.events.Take(), (Names{"up", "click", "off"})) << "the second press is ignored";
    EXPECT_EQ(w.Look(), w.normal.get());
}

TEST(GUIButtonTest, DisabledItIgnoresThePointerAndEnablingASelectedTogglePressesIt) {
    ButtonWorld w([](GUIButton& b) { b.isToggle = true; });
    w.button->SetEnabled(false);
    EXPECT_EQ(w.Look(), w.disabled.get());
    EXPECT_EQ(w.image->Color(), (Engine::Color{0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_FALSE(w.button->isEnabled);
    w.Tap();
    EXPECT_TRUE(w.events.Take().empty());

    // Writing the field raises nothing and changes no look. SetEnabled then finds the toggle on
    // and catches up with "on" before "down", the reverse of a tap's order.
    w.button->selected = true;
    w.button->SetEnabled(true);
    EXPECT_TRUE(w.button->isEnabled);
    EXPECT_EQ(w.events.Take(), (Names{"on", "down"}));
    EXPECT_EQ(w.Look(), w.pressed.get());
}

TEST(GUIButtonTest, TheContainerShiftsWhilePressedAndNeverDrifts) {
    ButtonWorld w;
    Engine::Object& box = w.Make("Container", &w.button->GetObject());
    box.Transform().SetAnchoredPosition({10.0f, 20.0f});
    w.button->container = &box;
    w.button->containerOffset = {3.0f, 4.0f};
    w.button->OnPointerDown(Pointer());
    // The y offset is subtracted: 10 + 3 = 13 and 20 - 4 = 16, so a positive y moves the container
    // down.
    EXPECT_EQ(box.Transform().AnchoredPosition(), (Engine::Vec2{13.0f, 16.0f}));
    w.button->OnPointerUp(Pointer());
    EXPECT_EQ(box.Transform().AnchoredPosition(), (Engine::Vec2{10.0f, 20.0f}));

    // A selected toggle enabled twice is pressed twice; its container moves once and comes back once.
    w.button->isToggle = true;
    w.button->selected = true;
    w.button->SetEnabled(true);
    // Adding the offset again would give {16, 12}; the press has to know that the container is
    // already shifted.
    w.button->SetEnabled(true);
    EXPECT_EQ(box.Transform().AnchoredPosition(), (Engine::Vec2{13.0f, 16.0f}));
    w.button->OutsideToggleOff();
    EXPECT_EQ(box.Transform().AnchoredPosition(), (Engine::Vec2{10.0f, 20.0f}));
    // Switches the toggle without a press, so the container has not moved. The release that
    // follows must not take the offset back, which would end at {7, 24}.
    w.button->OnToggle();
    w.button->OutsideToggleOff();
    EXPECT_EQ(box.Transform().AnchoredPosition(), (Engine::Vec2{10.0f, 20.0f})) << "a release without a press";
}

TEST(GUIButtonTest, SetButtonTextWritesTheLabel) {
    ButtonWorld w;
    Engine::Object& text = w.Make("Text", &w.button->GetObject());
    // Assigned after the start, so SetButtonText has to use the reference as it is at the time of
    // the call.
    w.button->buttonText = &text.AddComponent<UI::Label>();
    w.button->SetButtonText("Devam");
    EXPECT_EQ(w.button->buttonText->Text(), "Devam");
}

}  // namespace
