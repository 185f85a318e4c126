/*
 * Operates a toggle, a slider and a scroll area both from code and by finger, and checks the
 * value, the visuals tied to it and the change events. Each test lays out its boxes on the canvas,
 * subscribes, and then sends input that takes effect when a frame runs. The recorded event lists
 * show which changes are announced and which stay silent.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::Vec2;

struct WidgetFixture : UiTest::UiFixture {
    WidgetFixture() { input = Input::InputSystem::Install(h.World()); }
    void Tap(Vec2 p) {
        input->FingerDown(0, p);
        h.Frame();
        input->FingerUp(0, p);
        h.Frame();
    }
    std::shared_ptr<Input::InputSystem> input;
};

TEST(Toggle, ClickFlipsItAndSettingFromCodeRaisesOnlyOnChange) {
    WidgetFixture f;
    Engine::Object& o = f.Box("Hide Completed", {0, 0}, {200, 100});
    auto& toggle = o.AddComponent<UI::Toggle>();
    Engine::Object& check = f.Box("Check", {0, 0}, {50, 50}, &o);
    toggle.SetGraphic(check.GetComponent<UI::Image>());
    std::vector<bool> changes;
    Engine::ScopedSubscription sub = toggle.OnValueChanged.Add([&](bool v) { changes.push_back(v); });
    // Attaching the graphic already brings it in line with the toggle, which is off; no click is
    // needed first.
    EXPECT_FALSE(check.GetComponent<UI::Image>()->Enabled());
    f.Tap({540, 960});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.GetComponent<UI::Image>()->Enabled());
    toggle.SetIsOn(true);   // unchanged: no event
    toggle.SetIsOn(false);  // from code: raised
    toggle.SetIsOnWithoutNotify(true);
    // The tap gave true and SetIsOn(false) gave false. The silent call added nothing but left the
    // toggle on, so a tap that got through below would turn it off.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    toggle.SetInteractable(false);
    f.Tap({540, 960});
    EXPECT_TRUE(toggle.IsOn());
}

TEST(Slider, ValueMovesTheFillAndFollowsThePointer) {
    WidgetFixture f;
    Engine::Object& o = f.Box("Progress", {0, 0}, {400, 40});
    auto& slider = o.AddComponent<UI::Slider>();
    Engine::Object& fill = f.Make("Fill", &o);
    fill.Transform().SetStretch();
    slider.SetFillRect(&fill);
    std::vector<float> values;
    Engine::ScopedSubscription sub = slider.OnValueChanged.Add([&](float v) { values.push_back(v); });
    slider.SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill.Transform().Width(), 100);
    slider.SetValue(3.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    slider.SetValueWithoutNotify(0.5f);
    // The slider spans 340 to 740 px, so x = 640 is (640 - 340) / 400 = 0.75.
    f.Tap({540 + 100, 960});  // three quarters along
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    // The event carries the limited value, 1 rather than the requested 3, and the silent 0.5 is
    // absent.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f, 0.75f}));
}

TEST(ScrollRect, DragAndWheelScrollClampedAtTheEnds) {
    WidgetFixture f;
    Engine::Object& view = f.Box("Viewport", {0, 0}, {600, 600});
    auto& scroll = view.AddComponent<UI::ScrollRect>();
    // Keeps the content from gliding on after the release, so that the offset below is exact.
    scroll.SetInertia(false);
    Engine::Object& content = f.Make("Content", &view);
    content.Transform().SetAnchors({0, 1}, {1, 1});
    // With anchors and pivot at the top edge, an anchored y of 0 means scrolled to the top, and y
    // grows as the content moves up. The travel is 1800 - 600 = 1200.
    content.Transform().SetPivot({0.5f, 1});
    content.Transform().SetSizeDelta({0, 1800});
    scroll.SetContent(&content);
    std::vector<Vec2> positions;
    Engine::ScopedSubscription sub = scroll.OnValueChanged.Add([&](Vec2 p) { positions.push_back(p); });
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);  // at the top

    f.input->FingerDown(0, {540, 900});
    f.h.Frame();
    f.input->FingerMove(0, {540, 1200});  // drag up by 300: content follows
    f.h.Frame();
    f.input->FingerUp(0, {540, 1200});
    f.h.Frame();
    EXPECT_FLOAT_EQ(content.Transform().AnchoredPosition().y, 300);
    // Normalized y runs from 1 at the top to 0 at the bottom, so 300 of 1200 gives 0.75.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f - 300.0f / 1200.0f, 1e-4f);

    f.input->Wheel({540, 960}, {0, 10});  // far up: clamped at the top
    f.h.Frame();
    EXPECT_FLOAT_EQ(content.Transform().AnchoredPosition().y, 0);
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(content.Transform().AnchoredPosition().y, 1200);
    EXPECT_FALSE(positions.empty());
}

}  // namespace
