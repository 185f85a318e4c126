/*
 * Compares drawn menu screens with stored pictures in the light and the dark theme. CheckScreen
 * starts a menu, lets a small function tap its way to a screen, draws one frame into a bitmap and
 * hands it to the golden comparison. Four screens run as parameterised tests at 1080 wide, and
 * separate tests cover 540 wide.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/render/CairoRenderer.h"
#include "platform/render/Golden.h"
#include "tests/app/scenes/MenuWorld.h"

namespace {

using MenuTests::MenuWorld;

std::filesystem::path SourceDir() {
    const char* dir = std::getenv("BULMACA_SOURCE_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// The menu started on the fixed day, led to one screen by `show`, drawn once at `width` x 16/9 width.
void CheckScreen(std::string_view theme, const std::function<void(MenuWorld&)>& show, const std::string& golden,
                 int width = 1080) {
    const int height = width * 16 / 9;
    MenuWorld w(theme, width, height);
    show(w);
    // Gives slides and popups a second to come to rest, so that the picture does not depend on a
    // moment in a movement.
    w.harness.Seconds(1.0);
    Render::Bitmap frame(width, height);
    Render::CairoRenderer cairo(&frame);
    w.renderer->SetRenderer(&cairo);
    // A screen at rest may have nothing new to draw, so a redraw is asked for; exactly one frame
    // must follow.
    w.renderer->RequestRedraw();
    w.harness.Frame();
    // The bitmap and its renderer are destroyed before the world, which must not keep drawing into
    // them.
    w.renderer->SetRenderer(&w.counting);
    ASSERT_EQ(cairo.FramesDrawn(), 1u);
    const auto result = Render::Golden::Compare(frame, SourceDir() / "tests/golden" / golden);
    EXPECT_TRUE(result.passed) << result.message;
}

// Nothing to tap: a started MenuWorld already stands on the home page.
void Home(MenuWorld&) {}
void PackList(MenuWorld& w) { w.Tap(MenuTests::DockItem("Packs")); }
void PuzzleList(MenuWorld& w) {
    w.Tap(MenuTests::DockItem("Packs"));
    w.Tap(MenuTests::PackCard(1));
}
void DailySelection(MenuWorld& w) { w.Tap(MenuTests::TodayCell); }
void Statistics(MenuWorld& w) { w.Tap(MenuTests::DockItem("Statistics")); }

struct Case {
    // Used in both the golden's file name and the test name, so it may hold only letters, digits
    // and underscores.
    const char* name;
    void (*show)(MenuWorld&);
};
constexpr Case Screens[] = {
    {"home", Home}, {"pack_list", PackList}, {"puzzle_list", PuzzleList}, {"daily_selection", DailySelection}};

class MenuGoldenTest : public ::testing::TestWithParam<std::tuple<Case, const char*>> {};

TEST_P(MenuGoldenTest, MatchesItsGolden) {
    const auto& [screen, theme] = GetParam();
    CheckScreen(theme, screen.show, std::string("menu_") + screen.name + "_" + theme + ".png");
}

// Four screens times two themes give eight tests, named like pack_list_dark, which compares with
// menu_pack_list_dark.png.
INSTANTIATE_TEST_SUITE_P(Screens, MenuGoldenTest,
                         ::testing::Combine(::testing::ValuesIn(Screens), ::testing::Values("light", "dark")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

// The window's own size, where the home screen must read as well.
TEST(MenuGoldenTest, HomeAtTheWindowSizeLight) { CheckScreen("light", Home, "menu_home_light_540.png", 540); }
TEST(MenuGoldenTest, HomeAtTheWindowSizeDark) { CheckScreen("dark", Home, "menu_home_dark_540.png", 540); }
// Its list runs down to the dock.
TEST(MenuGoldenTest, StatisticsAtTheWindowSizeLight) {
    CheckScreen("light", Statistics, "menu_statistics_light_540.png", 540);
}
TEST(MenuGoldenTest, StatisticsAtTheWindowSizeDark) {
    CheckScreen("dark", Statistics, "menu_statistics_dark_540.png", 540);
}

}  // namespace
