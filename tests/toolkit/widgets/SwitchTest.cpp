/*
 * Runs two switch widgets through the same set of parts and compares how they reach their first
 * state. GUISwitch applies its value at the start with events and a fade, while Switch jumps there
 * in silence and raises events only for a later toggle or tap. SwitchParts supplies the images,
 * canvas groups and handle, and an EventLog records the order of events. In both, the handle
 * stands at -50 for off and 50 for on.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "tests/toolkit/widgets/WidgetFixture.h"
#include "toolkit/widgets/GUISwitch.h"
#include "toolkit/widgets/Switch.h"

namespace {

using namespace WidgetTests;

// The off and on images with their canvas groups and a handle, under one switch object.
struct SwitchParts {
    SwitchParts(WidgetWorld& w, Engine::Object& root) {
        Engine::Object& off = w.Make("Off", &root);
        offImage = &off.AddComponent<UI::Image>();
        offGroup = &off.AddComponent<UI::CanvasGroup>();
        Engine::Object& on = w.Make("On", &root);
        onImage = &on.AddComponent<UI::Image>();
        onGroup = &on.AddComponent<UI::CanvasGroup>();
        handle = &w.Make("Handle", &root);
        handleImage = &handle->AddComponent<UI::Image>();
    }
    // A template, so that either switch class can be wired through its equally named fields. Only
    // the images are handed over, yet the tests read the alpha from the canvas groups on the same
    // objects. The handlers keep the log's address, so it must stay alive while events can still
    // be raised.
    template <typename S>
    void Wire(S& s, EventLog& log) {
        s.offImage = offImage;
        s.onImage = onImage;
        s.handleImage = handleImage;
        log.Wire(s.onOn, "on");
        log.Wire(s.onOff, "off");
        log.Wire(s.onToggle, "toggle");
    }
    UI::Image* offImage;
    UI::CanvasGroup* offGroup;
    UI::Image* onImage;
    UI::CanvasGroup* onGroup;
    Engine::Object* handle;
    UI::Image* handleImage;
};

TEST(GUISwitchTest, TheStartAppliesValueWithItsEventsAndFadesOverItsDuration) {
    WidgetWorld w;
    EventLog log;
    w.Begin();
    Engine::Object& root = w.Make("Switch");
    SwitchParts parts(w, root);
    // The parts begin in the on state, the opposite of where the start must take them, so the fade
    // has a visible distance to cover.
    parts.offGroup->SetAlpha(0.0f);
    parts.onGroup->SetAlpha(1.0f);
    parts.handle->Transform().SetAnchoredX(50.0f);
    auto& sw = root.AddComponent<Tarvel::OrinUI::GUISwitch>();
    parts.Wire(sw, log);
    // Set against value, which the test leaves alone, to show which of the two fields decides at
    // the start.
    sw.isOn = true;
    w.End();
    w.h.Frame();
    EXPECT_FALSE(sw.isOn) << "isOn takes value";
    EXPECT_EQ(log.Take(), (Names{"off", "toggle"}));
    w.RunUntil(0.2);
    EXPECT_GT(parts.handle->Transform().LocalPosition().x, -50.0f) << "still moving at 0.2 s";
    EXPECT_LT(parts.handle->Transform().LocalPosition().x, 50.0f);
    w.RunUntil(0.45);
    EXPECT_FLOAT_EQ(parts.offGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(parts.onGroup->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(parts.handle->Transform().LocalPosition().x, -50.0f);

    sw.ToggleSetting();
    // The events come with the call itself; no frame has run since the toggle.
    EXPECT_EQ(log.Take(), (Names{"on", "toggle"}));
    // This is world time, not a duration: from 0.45 to 1.0 s leaves 0.55 s for the fade.
    w.RunUntil(1.0);
    EXPECT_FLOAT_EQ(parts.onGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(parts.handle->Transform().LocalPosition().x, 50.0f);
}

TEST(SwitchTest, EnablingJumpsSilentlyAndToggleSwitchAnimatesWithEvents) {
    WidgetWorld w;
    EventLog log;
    w.Begin();
    Engine::Object& root = w.Make("Switch");
    SwitchParts parts(w, root);
    auto& sw = root.AddComponent<Tarvel::TavUI::Switch>();
    parts.Wire(sw, log);
    sw.isOn = true;
    w.End();
    w.h.Frame();
    EXPECT_TRUE(log.Take().empty()) << "an instant sync raises nothing";
    EXPECT_FLOAT_EQ(parts.handle->Transform().AnchoredPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(parts.offGroup->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(parts.onGroup->Alpha(), 1.0f);

    sw.ToggleSwitch();
    EXPECT_EQ(log.Take(), (Names{"off", "toggle"}));
    w.h.Seconds(0.1);
    EXPECT_GT(parts.handle->Transform().AnchoredPosition().x, -50.0f);
    // 0.1 + 0.12 = 0.22 s after the toggle the move has ended, and both alphas have swapped.
    w.h.Seconds(0.12);
    EXPECT_FLOAT_EQ(parts.handle->Transform().AnchoredPosition().x, -50.0f);
    EXPECT_FLOAT_EQ(parts.offGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(parts.onGroup->Alpha(), 0.0f);
}

TEST(SwitchTest, ATapTogglesOnlyWhenClickable) {
    WidgetWorld w;
    EventLog log;
    w.Begin();
    Engine::Object& root = w.Make("Switch");
    SwitchParts parts(w, root);
    auto& sw = root.AddComponent<Tarvel::TavUI::Switch>();
    parts.Wire(sw, log);
    w.End();
    w.h.Frame();
    sw.OnPointerClick(Pointer());
    EXPECT_FALSE(sw.isOn);
    sw.isClickable = true;
    sw.OnPointerClick(Pointer());
    EXPECT_TRUE(sw.isOn);
    // The log was not emptied after the refused tap, so a single on and toggle pair also proves
    // that enabling and the first tap raised nothing.
    EXPECT_EQ(log.Take(), (Names{"on", "toggle"}));
}

}  // namespace
