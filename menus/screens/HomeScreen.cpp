/*
 * Builds the home page by stacking its sections down the parent and collecting their links in one
 * Parts, which it returns for the scene to wire.
 */
#include "menus/screens/HomeScreen.h"

#include "menus/screens/HomePackCards.h"
#include "menus/screens/MenuWidgets.h"

namespace MenuScreens {

HomeScreen::Parts HomeScreen::Build(Engine::World& world, Engine::Object& parent,
                                    const std::vector<std::string>& packIds) {
    Parts parts;
    parts.root = &parent;
    MenuWidgets::Heading(parent, "Title", "Bulmaca", 40.0f, 76.0f);

    Engine::Object& banner = MenuWidgets::PillButton(parent, "Update Banner", "Yeni sürüm: Güncelle");
    Build::Place(banner, {1.0f, 1.0f}, {460.0f, 96.0f}, {-MenuWidgets::Margin, -52.0f});
    banner.SetActive(false);
    parts.updateBanner = &banner;

    // Running offset from the page's upper edge: each section starts 30 below the previous one, so
    // the streak lies at 190 + 460 + 30 = 680.
    float top = 190.0f;
    parts.daily = HomeDailyStrip::Build(world, parent, top, 460.0f);
    top += 460.0f + 30.0f;
    HomeCards::BuildStreak(parent, top, parts.cards);
    top += HomeCards::StreakHeight + 30.0f;
    HomeCards::BuildContinue(parent, top, parts.cards);
    top += HomeCards::ContinueHeight + 30.0f;
    HomePackCards::Build(parent, top, packIds, parts.cards);
    return parts;
}

}  // namespace MenuScreens
