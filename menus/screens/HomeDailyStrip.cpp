/*
 * Builds the home screen's daily strip: a title with a countdown to midnight, a horizontal list
 * under it, and three cell templates. The templates sit under an inactive holder, so they are not
 * drawn themselves. The controller on the root gets the list first and then, from BuildTemplates,
 * one template for today, one for another day and one that stands for all days. Each template is a
 * cell object with the view component and tap handler, and an inset card child that holds what is
 * seen.
 */
#include "menus/screens/HomeDailyStrip.h"

#include <string>

#include "menus/HomeDailyCellViewAllDays.h"
#include "menus/HomeDailyCellViewDay.h"
#include "menus/HomeDailyCellViewFirstDay.h"
#include "menus/screens/MenuWidgets.h"
#include "toolkit/theme/SpriteResource.h"

namespace MenuScreens {
namespace {

using Build::TextStyle;
using Render::TextAlign;

constexpr float CellInset = 12.0f;
constexpr float TimeWidth = 184.0f;

// The card of one cell, inset from the cell's slot so neighbours keep a gap.
Engine::Object& CellCard(Engine::Object& cell, std::string_view key) {
    Engine::Object& card = Build::Child(cell, "Card");
    Build::Stretch(card, CellInset, 0.0f, CellInset, 0.0f);
    MenuWidgets::Card(card, key, 32.0f).SetRaycastTarget(false);
    return card;
}

// Three stars in a row, `size` each, centred `bottom` above the card's lower edge.
std::vector<Engine::Ref<::UI::Image>> Stars(Engine::Object& card, float size, float bottom) {
    Engine::Object& row = Build::Child(card, "Stars");
    Build::BottomStrip(row, bottom, size);
    std::vector<Engine::Ref<::UI::Image>> stars;
    for (int i = 0; i < 3; ++i) {
        Engine::Object& star = Build::Child(row, "Star");
        // With size 64 the centres fall at -78, 0 and 78; with size 50 at -64, 0 and 64. The gap
        // is 14 either way, and the returned list runs left to right.
        Build::Place(star, {0.5f, 0.5f}, {size, size}, {(static_cast<float>(i) - 1.0f) * (size + 14.0f), 0.0f});
        stars.emplace_back(&Build::Icon(star, "Sprites/Menu/star_off"));
    }
    return stars;
}

}  // namespace

HomeDailyStrip::Parts HomeDailyStrip::Build(Engine::World&, Engine::Object& parent, float top, float height) {
    Parts parts;
    Engine::Object& root = Build::Child(parent, "Daily Strip");
    Build::TopStrip(root, top, height);
    parts.root = &root;

    MenuWidgets::Heading(root, "Title", "Günlük Bulmacalar", 0.0f, 44.0f);
    Engine::Object& countdown = Build::Child(root, "Countdown");
    Build::TopStrip(countdown, 0.0f, 66.0f, MenuWidgets::Margin);
    Engine::Object& caption = Build::Child(countdown, "Caption");
    // Ends a word's space before the time, whose bold digits take about 176 of its width.
    Build::Stretch(caption, 520.0f, 0.0f, TimeWidth + 12.0f, 0.0f);
    Build::Label(caption, "Yeni bulmacalara",
                 {.size = 32.0f, .align = TextAlign::Right, .colourKey = "menu_text_soft", .minSize = 24.0f});
    Engine::Object& time = Build::Child(countdown, "Time");
    Build::Place(time, {1.0f, 0.5f}, {TimeWidth, 69.0f});
    auto& timeLabel = Build::Label(
        time, "00:00:00", {.size = 36.0f, .bold = true, .align = TextAlign::Right, .colourKey = "menu_accent"});
    auto& ticker = countdown.AddComponent<TimeLeftToNewDay>();
    // The ticker's routine writes through this reference on each tick, replacing the zeros with
    // text of the same eight-character form.
    ticker.timeLeftToNewDayText = &timeLabel;
    parts.countdown = &ticker;

    Engine::Object& list = Build::Child(root, "Scroller");
    // The countdown row ends at 66, so the list begins 30 below it and takes the rest of the
    // strip's height.
    Build::Stretch(list, 0.0f, 96.0f, 0.0f, 0.0f);
    auto& scroller = list.AddComponent<::UI::ListView>();
    scroller.SetScrollDirection(::UI::ListView::Direction::Horizontal);
    // Cards are inset within their slots, so the padding is reduced by the same 12 to bring the
    // first card's left edge exactly to the page margin, and the last card's right edge likewise.
    // The alignment survives a change of CellInset because both places use it.
    scroller.SetPadding(MenuWidgets::Margin - CellInset, MenuWidgets::Margin - CellInset);
    parts.scroller = &scroller;

    auto& controller = root.AddComponent<Crossword::UI::HomeDailyScrollerController>();
    controller.scroller = &scroller;
    parts.controller = &controller;

    Engine::Object& holder = Build::Child(root, "Templates");
    // Set inactive before any template exists, so none of them is active while it is being filled.
    holder.SetActive(false);
    BuildTemplates(holder, controller);
    return parts;
}

void HomeDailyStrip::BuildTemplates(Engine::Object& holder, Crossword::UI::HomeDailyScrollerController& controller) {
    const auto on = TavTools::TavTheme::SpriteResource::Load("Sprites/Menu/star_on");
    const auto off = TavTools::TavTheme::SpriteResource::Load("Sprites/Menu/star_off");

    Engine::Object& first = Build::Child(holder, "[NewDay]");
    auto& firstView = first.AddComponent<HomeDailyCellViewFirstDay>();
    Engine::Object& firstCard = CellCard(first, "menu_today_back");
    Engine::Object& todayCaption = Build::Child(firstCard, "Today");
    Build::TopStrip(todayCaption, 30.0f, 44.0f);
    Build::Label(todayCaption, "BUGÜN", {.size = 32.0f, .bold = true, .colourKey = "menu_today_text"});
    Engine::Object& firstName = Build::Child(firstCard, "Day Name");
    // From the card's lower edge up, the stars take 30 to 94, the year 100 to 150 and the name the
    // space from 150, so the name's lower inset must follow any change to the strips below it.
    Build::Stretch(firstName, 24.0f, 80.0f, 24.0f, 150.0f);
    firstView.dayNameText = &Build::Label(
        firstName, "", {.size = 46.0f, .bold = true, .colourKey = "menu_today_text", .wrap = true, .minSize = 32.0f});
    Engine::Object& year = Build::Child(firstCard, "Year");
    Build::BottomStrip(year, 100.0f, 50.0f);
    firstView.yearText = &Build::Label(year, "", {.size = 34.0f, .colourKey = "menu_today_text"});
    firstView.stars = Stars(firstCard, 64.0f, 30.0f);
    // Stars() gives each image the ordinary empty sprite; it is replaced here so that the images
    // already match starNotAvailableSprite before the view sets any.
    for (const auto& star : firstView.stars)
        star->SetSprite(TavTools::TavTheme::SpriteResource::Load("Sprites/Menu/star_off_today"));
    firstView.starAvailableSprite = on;
    // Today's card is coloured: its empty stars are light.
    firstView.starNotAvailableSprite = TavTools::TavTheme::SpriteResource::Load("Sprites/Menu/star_off_today");
    Build::Tap(first, firstView, [](Engine::Component& c) { static_cast<HomeDailyCellViewFirstDay&>(c).OnClick(); });

    Engine::Object& day = Build::Child(holder, "[Day]");
    auto& dayView = day.AddComponent<HomeDailyCellViewDay>();
    Engine::Object& dayCard = CellCard(day, "menu_card");
    Engine::Object& dayName = Build::Child(dayCard, "Day Name");
    Build::Stretch(dayName, 16.0f, 40.0f, 16.0f, 130.0f);
    dayView.dayNameText =
        &Build::Label(dayName, "", {.size = 40.0f, .bold = true, .colourKey = "menu_text", .minSize = 28.0f});
    // Stars at 40 to 90 leave 40 units free under the name, whose box ends 130 above the card's
    // edge.
    dayView.stars = Stars(dayCard, 50.0f, 40.0f);
    dayView.starAvailableSprite = on;
    dayView.starNotAvailableSprite = off;
    Build::Tap(day, dayView, [](Engine::Component& c) { static_cast<HomeDailyCellViewDay&>(c).OnClick(); });

    Engine::Object& all = Build::Child(holder, "[AllDays]");
    auto& allView = all.AddComponent<HomeDailyCellViewAllDays>();
    Engine::Object& allCard = CellCard(all, "menu_accent_soft");
    Engine::Object& icon = Build::Child(allCard, "Icon");
    Build::Place(icon, {0.5f, 0.5f}, {96.0f, 96.0f}, {0.0f, 40.0f});
    Build::Icon(icon, "Sprites/Menu/dock_archive", "menu_accent");
    Engine::Object& allText = Build::Child(allCard, "Text");
    Build::BottomStrip(allText, 40.0f, 110.0f, 16.0f);
    Build::Label(allText, "Tüm Günler", {.size = 38.0f, .bold = true, .colourKey = "menu_accent", .wrap = true});
    // This view is given no texts or stars, only the tap; its icon and caption are fixed here.
    Build::Tap(all, allView, [](Engine::Component& c) { static_cast<HomeDailyCellViewAllDays&>(c).OnClick(); });

    // Assigned last, once each view has its texts, sprites and handler.
    controller.dailyCellViewFirstDayPrefab = &firstView;
    controller.dailyCellViewDayPrefab = &dayView;
    controller.dailyCellViewAllDaysPrefab = &allView;
}

}  // namespace MenuScreens
