/*
 * Drives an in-game settings drawer through opening, closing and reopening on a simulated clock,
 * and checks its visible state after each slide. The rig wires the drawer to a panel, a background
 * and a screen-state manager, then runs one frame, so the tests begin with the drawer already
 * closed. Tests act through the drawer or the state manager, advance time, and read position,
 * alpha and active flags back from the objects.
 */
#include <gtest/gtest.h>

#include "game/play/InGameSettingsDrawer.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/Harness.h"
#include "toolkit/screens/GUIStateManager.h"

namespace {

// A drawer over a panel and a background, each with its canvas group, and a screen-state manager with
// two states.
struct DrawerRig {
    DrawerRig() {
        Engine::World& world = harness.World();
        world.BeginBuild();
        states = &world.CreateObject("States").AddComponent<GUIStateManager>();
        states->states = {{"game", {}}, {"popup_hint", {}}};
        background = &world.CreateObject("Background");
        backgroundGroup = &background->AddComponent<UI::CanvasGroup>();
        panel = &world.CreateObject("Panel");
        panelGroup = &panel->AddComponent<UI::CanvasGroup>();
        drawer = &world.CreateObject("Drawer").AddComponent<InGameSettingsDrawer>();
        drawer->guiStateManager = states;
        drawer->settingsBackground = background;
        drawer->settingsBackgroundCanvasGroup = backgroundGroup;
        drawer->settingsPanel = panel;
        drawer->settingsPanelCanvasGroup = panelGroup;
        world.EndBuild();
        harness.Frame();
    }
    // Zero is the open position and ClosedY the closed one, both relative to the panel's anchor.
    float PanelY() const { return panel->Transform().AnchoredPosition().y; }

    // Steps are 0.01 seconds, so Seconds(0.31) covers about 31 of them. The pointers below refer
    // to objects in this harness's world.
    TestSupport::Harness harness{0.01};
    GUIStateManager* states = nullptr;
    Engine::Object* background = nullptr;
    UI::CanvasGroup* backgroundGroup = nullptr;
    Engine::Object* panel = nullptr;
    UI::CanvasGroup* panelGroup = nullptr;
    InGameSettingsDrawer* drawer = nullptr;
};

TEST(InGameSettingsDrawerTest, StartsClosedAboveItsAnchorAndSlidesOpenOverTheDimmedBackground) {
    DrawerRig r;
    EXPECT_FALSE(r.panel->ActiveSelf());
    EXPECT_FALSE(r.background->ActiveSelf());
    EXPECT_FLOAT_EQ(r.PanelY(), InGameSettingsDrawer::ClosedY);

    r.drawer->ToggleSettings();
    EXPECT_TRUE(r.drawer->IsOpen());
    EXPECT_TRUE(r.panel->ActiveSelf());
    r.harness.Seconds(0.31);
    EXPECT_NEAR(r.PanelY(), 0.0f, 1e-3f);
    EXPECT_NEAR(r.panelGroup->Alpha(), 1.0f, 1e-3f);
    // The background stops at 0.7 while the panel becomes fully opaque, so the scene behind stays
    // visible.
    EXPECT_NEAR(r.backgroundGroup->Alpha(), 0.7f, 1e-3f);

    r.drawer->ToggleSettings();
    // Closing by toggle clears the open flag at once; the objects are checked for being inactive
    // after the slide.
    EXPECT_FALSE(r.drawer->IsOpen());
    r.harness.Seconds(0.31);
    EXPECT_FALSE(r.panel->ActiveSelf());
    EXPECT_FALSE(r.background->ActiveSelf());
    EXPECT_NEAR(r.PanelY(), InGameSettingsDrawer::ClosedY, 1e-3f);
}

TEST(InGameSettingsDrawerTest, ToggledBackWhileClosingItOpensAgainAndStaysOpen) {
    DrawerRig r;
    r.drawer->DisplaySettings();
    r.harness.Seconds(0.31);
    r.drawer->ToggleSettings();
    // At 0.1 seconds the closing slide is still under way. The following half second outlasts it,
    // so a leftover closing step that hid the panel would be noticed.
    r.harness.Seconds(0.1);
    r.drawer->ToggleSettings();
    r.harness.Seconds(0.5);
    EXPECT_TRUE(r.drawer->IsOpen());
    EXPECT_TRUE(r.panel->ActiveSelf());
    EXPECT_NEAR(r.PanelY(), 0.0f, 1e-3f);
}

TEST(InGameSettingsDrawerTest, AStateChangeClosesItAndLeavesAClosedDrawerAlone) {
    DrawerRig r;
    r.states->SetState("popup_hint");
    r.harness.Seconds(0.5);
    EXPECT_FALSE(r.panel->ActiveSelf());

    r.drawer->DisplaySettings();
    r.harness.Seconds(0.31);
    r.states->SetState("game");
    // Open until the slide has ended.
    EXPECT_TRUE(r.drawer->IsOpen());
    r.harness.Seconds(0.31);
    EXPECT_FALSE(r.drawer->IsOpen());
    EXPECT_FALSE(r.panel->ActiveSelf());
    EXPECT_FALSE(r.background->ActiveSelf());
}

}  // namespace
