/*
 * Follows a mode button through a series of presses and compares the manager's mode with the icon
 * after them. Two limits overlap: the button's own wait of two seconds and the manager's notice,
 * which can drop a press the button has let through.
 */
#include <gtest/gtest.h>

#include "game/play/ModeButtonController.h"
#include "platform/render/Sprite.h"
#include "tests/support/Harness.h"

namespace {

using Crossword::InGameManager;

TEST(ModeButtonControllerTest, TheFirstPressSwitchesAtOnceAndLaterOnesNeedTwoSeconds) {
    TestSupport::Harness harness(0.01);
    Engine::World& world = harness.World();
    world.BeginBuild();
    auto& manager = world.CreateObject("InGameManager").AddComponent<InGameManager>();
    auto& icon = world.CreateObject("Icon").AddComponent<UI::Image>();
    auto& button = world.CreateObject("Mode").AddComponent<Crossword::ModeButtonController>();
    button.buttonIcon = &icon;
    constexpr const char* svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
    button.wiseIcon = Render::Sprite::FromSvg(svg, "wise");
    button.quickIcon = Render::Sprite::FromSvg(svg, "quick");
    button.inGameManager = &manager;
    world.EndBuild();
    harness.Frame();
    EXPECT_EQ(icon.Sprite(), button.wiseIcon);

    button.SwitchGameMode();
    EXPECT_EQ(manager.gameMode, InGameManager::GameMode::quick);
    EXPECT_EQ(icon.Sprite(), button.quickIcon);

    // Refused at 1.5 seconds. This press does not restart the wait, or the one at 2.1 would be
    // refused by the button too.
    harness.Seconds(1.5);
    button.SwitchGameMode();
    EXPECT_EQ(manager.gameMode, InGameManager::GameMode::quick);

    // Two seconds on, the button lets the press through, but the manager's notice of three seconds is
    // still up and drops it: the icon keeps showing the mode.
    harness.Seconds(0.6);
    button.SwitchGameMode();
    EXPECT_EQ(manager.gameMode, InGameManager::GameMode::quick);
    EXPECT_EQ(icon.Sprite(), button.quickIcon);

    // About 3.1 seconds in, the notice has ended, but the press let through at 2.1 restarted the
    // button's wait. Only the press at about 5.2 switches back.
    harness.Seconds(1.0);
    button.SwitchGameMode();
    EXPECT_EQ(manager.gameMode, InGameManager::GameMode::quick);
    harness.Seconds(2.1);
    button.SwitchGameMode();
    EXPECT_EQ(manager.gameMode, InGameManager::GameMode::wise);
    EXPECT_EQ(icon.Sprite(), button.wiseIcon);
}

}  // namespace
