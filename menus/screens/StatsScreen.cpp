/*
 * Builds the statistics page as a list driven by a controller, with one inactive template for each
 * of its three kinds of row. The templates are made first, since the controller is given
 * references to them as its prefabs. The figures are computed once, while the page is built, and
 * held as a constant snapshot, so a later change to the save does not show until the page is built
 * again.
 */
#include "menus/screens/StatsScreen.h"

#include <memory>

#include "game/content/SaveLoadManager.h"
#include "menus/StatCellViewFooter.h"
#include "menus/StatCellViewHeader.h"
#include "menus/StatCellViewItem.h"
#include "menus/StatsCalculator.h"
#include "platform/time/DateTime.h"
#include "toolkit/build/Build.h"
#include "toolkit/theme/SpriteResource.h"

namespace Crossword::UI {

namespace {

constexpr float Top = 170.0f;
constexpr float Bottom = 0.0f;  // the page already ends at the dock
constexpr float Side = 40.0f;

// Returns the base type, as the other templates do, because the controller's prefab fields take
// any StatCellView. The title stays empty here; the view keeps a pointer to it for filling in.
StatCellView& HeaderTemplate(Engine::Object& templates) {
    Engine::Object& o = Build::Child(templates, "Header");
    auto& view = o.AddComponent<StatCellViewHeader>();
    Engine::Object& title = Build::Child(o, "Title");
    Build::Stretch(title, 16.0f, 20.0f, 16.0f, 0.0f);
    view.titleText = &Build::Label(
        title, "", {.size = 46.0f, .bold = true, .align = Render::TextAlign::Left, .colourKey = "stats_header_text"});
    return view;
}

// One figure: icon on the left, title in the middle, value on the right. The icon ends at 40 + 88
// = 128 and the title starts at 160. The title may wrap and shrink to 30, while the value stays on
// one line and shrinks to 32.
StatCellView& ItemTemplate(Engine::Object& templates) {
    Engine::Object& o = Build::Child(templates, "Item");
    auto& view = o.AddComponent<StatCellViewItem>();
    Engine::Object& card = Build::Child(o, "Card");
    // The 12 left free above and below belong to the row itself, so cards in adjoining rows stand
    // 24 apart without any spacing from the list.
    Build::Stretch(card, 0.0f, 12.0f, 0.0f, 12.0f);
    Build::Panel(card, "stats_row_back", 32.0f).SetRaycastTarget(false);

    Engine::Object& icon = Build::Child(card, "Icon");
    Build::Place(icon, {0.0f, 0.5f}, {88.0f, 88.0f}, {40.0f, 0.0f});
    view.iconImage = &Build::Icon(icon, {}, "stats_icon");

    Engine::Object& title = Build::Child(card, "Title");
    Build::Stretch(title, 160.0f, 10.0f, 360.0f, 10.0f);
    view.titleText = &Build::Label(title, "",
                                   {.size = 38.0f,
                                    .align = Render::TextAlign::Left,
                                    .colourKey = "stats_row_title",
                                    .wrap = true,
                                    .minSize = 30.0f});
    Engine::Object& value = Build::Child(card, "Value");
    Build::Place(value, {1.0f, 0.5f}, {330.0f, 120.0f}, {-40.0f, 0.0f});
    view.valueText = &Build::Label(value, "",
                                   {.size = 50.0f,
                                    .bold = true,
                                    .align = Render::TextAlign::Right,
                                    .colourKey = "stats_row_value",
                                    .minSize = 32.0f});
    return view;
}

}  // namespace

StatsScreen::Parts StatsScreen::Build(Engine::World&, Engine::Object& parent, const GameState* gameState) {
    Parts parts;
    Engine::Object& content = Build::Child(parent, "Statistics");
    Build::Stretch(content, Side, Top, Side, Bottom);

    Engine::Object& templates = Build::Child(content, "Templates");
    // Keeps the template rows from showing as part of the page.
    templates.SetActive(false);
    StatCellView& header = HeaderTemplate(templates);
    StatCellView& item = ItemTemplate(templates);
    // The footer has no child objects, so it draws nothing and only takes up space.
    StatCellView& footer = Build::Child(templates, "Footer").AddComponent<StatCellViewFooter>();

    Engine::Object& list = Build::Child(content, "Stats List");
    Build::Stretch(list);
    parts.scroller = &list.AddComponent<::UI::ListView>();
    auto& controller = content.AddComponent<StatsScrollerController>();
    parts.controller = &controller;
    controller.scroller = parts.scroller;
    controller.cellViewHeaderPrefab = &header;
    controller.cellViewItemPrefab = &item;
    controller.cellViewFooterPrefab = &footer;
    // The rows use the icons at 0, 1, 2 and 6, 7, 8; the three between are not shown.
    for (const char* name :
         {"started", "completed", "ratio", "started", "completed", "ratio", "average", "shortest", "total"})
        controller.statIcons.push_back(TavTools::TavTheme::SpriteResource::Load(std::string("Sprites/Stats/") + name));

    // Figures need both the game state and a SaveLoadManager instance; if either is missing, the
    // page is still built. The current time is passed in, so all figures of one page are worked
    // out for the same moment.
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (gameState && save) {
        controller.stats = std::make_shared<const Stats>(
            StatsCalculator::Compute(StatsCalculator::Read(*save, *gameState, Engine::DateTime::Now())));
    } else {
        // A default Stats keeps the pointer from being null, so the controller has something to
        // read until the caller sets its own.
        controller.stats = std::make_shared<const Stats>();
    }
    return parts;
}

}  // namespace Crossword::UI
