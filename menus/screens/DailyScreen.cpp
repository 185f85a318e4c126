/*
 * Builds the daily selection as a full-size root with a background and, over it, a centred card
 * holding the date, the day, a close button and three puzzle rows. The controller is added before
 * the rows, because each row appends its own button component to the controller's list. A row
 * carries three indicators in one place at its right end, of which only the progress disc starts
 * visible. The date and day labels start empty and are handed to the controller.
 */
#include "menus/screens/DailyScreen.h"

#include <array>
#include <string>

#include "menus/DailyPuzzleButton.h"
#include "menus/screens/MenuWidgets.h"

namespace MenuScreens {
namespace {

using Render::TextAlign;
constexpr float CardHeight = 1040.0f;
constexpr float ButtonHeight = 200.0f;
// Names, Letters and Sizes are parallel: one index selects the name, badge letter and note of one
// row.
constexpr std::array<std::string_view, 3> Names{"Mini Bulmaca", "Orta Bulmaca", "Büyük Bulmaca"};
constexpr std::array<std::string_view, 3> Letters{"M", "O", "B"};
constexpr std::array<std::string_view, 3> Sizes{"Kısa bir mola için", "Biraz daha uzun", "Günün asıl bulmacası"};

}  // namespace

DailyScreen::Parts DailyScreen::Build(Engine::World&, Engine::Object& parent) {
    Parts parts;
    Engine::Object& root = Build::Child(parent, "Daily");
    Build::Stretch(root);
    parts.root = &root;
    Engine::Object& background = Build::Child(root, "Background");
    Build::Stretch(background);
    Build::Panel(background, "menu_overlay");
    parts.background = &background;

    Engine::Object& card = Build::Child(root, "Card");
    Build::Place(card, {0.5f, 0.5f}, {960.0f, CardHeight});
    MenuWidgets::Card(card, "menu_card", 48.0f);

    Engine::Object& date = Build::Child(card, "Date");
    Build::TopStrip(date, 70.0f, 80.0f, 60.0f);
    auto& dateText = Build::Label(date, "", {.size = 58.0f, .bold = true, .colourKey = "menu_text"});
    Engine::Object& day = Build::Child(card, "Day");
    Build::TopStrip(day, 150.0f, 60.0f, 60.0f);
    auto& dayText = Build::Label(day, "", {.size = 40.0f, .colourKey = "menu_text_soft"});

    Engine::Object& close = Build::Child(card, "Close");
    Build::Place(close, {1.0f, 1.0f}, {110.0f, 110.0f}, {-24.0f, -24.0f});
    Build::Panel(close, "menu_card_soft", 55.0f);
    Engine::Object& closeIcon = Build::Child(close, "Icon");
    Build::Place(closeIcon, {0.5f, 0.5f}, {48.0f, 48.0f});
    Build::Icon(closeIcon, "Sprites/Menu/close", "menu_text_soft");
    parts.close = &close;

    auto& controller = root.AddComponent<Crossword::UI::DailyPuzzleSelectionController>();
    controller.dateText = &dateText;
    controller.dayText = &dayText;
    for (int i = 0; i < 3; ++i) BuildButton(card, i, controller);
    parts.controller = &controller;
    return parts;
}

// `index` must be 0, 1 or 2, since it indexes the three text arrays unchecked.
void DailyScreen::BuildButton(Engine::Object& card, int index,
                              Crossword::UI::DailyPuzzleSelectionController& controller) {
    const auto i = static_cast<std::size_t>(index);
    Engine::Object& o = Build::Child(card, std::string(Names[i]));
    // The rows start at 260, 500 and 740; the last ends at 940, leaving 100 of the card's 1040
    // free. A fourth row would not fit.
    Build::TopStrip(o, 260.0f + static_cast<float>(index) * (ButtonHeight + 40.0f), ButtonHeight, 60.0f);
    auto& button = o.AddComponent<Crossword::UI::DailyPuzzleButton>();
    button.backImage = &Build::Panel(o, {}, 36.0f);
    button.buttonBgColor = MenuWidgets::ThemeColour("menu_card_soft");
    button.lockedBgColor = MenuWidgets::ThemeColour("menu_card_soft");

    Engine::Object& badge = Build::Child(o, "Badge");
    Build::Place(badge, {0.0f, 0.5f}, {130.0f, 130.0f}, {34.0f, 0.0f});
    button.faceImage = &Build::Panel(badge, {}, 65.0f);
    // The badge covers part of the row, whose own object carries the tap handler, so it must not
    // take the tap itself.
    button.faceImage->SetRaycastTarget(false);
    button.buttonFaceColor = MenuWidgets::ThemeColour("menu_accent");
    button.lockedFaceColor = MenuWidgets::ThemeColour("menu_lock");
    Engine::Object& size = Build::Child(badge, "Size");
    Build::Stretch(size);
    Build::Label(size, Letters[i], {.size = 56.0f, .bold = true, .colourKey = "menu_accent_text"});

    Engine::Object& name = Build::Child(o, "Name");
    // The badge ends at 34 + 130 = 164, so the texts start 36 to its right. Name and note fill 40
    // to 100 and 104 to 160 of the row's 200.
    Build::Stretch(name, 200.0f, 40.0f, 200.0f, 100.0f);
    Build::Label(name, Names[i], {.size = 48.0f, .bold = true, .align = TextAlign::Left, .colourKey = "menu_text"});
    Engine::Object& note = Build::Child(o, "Note");
    Build::Stretch(note, 200.0f, 104.0f, 200.0f, 40.0f);
    Build::Label(note, Sizes[i], {.size = 34.0f, .align = TextAlign::Left, .colourKey = "menu_text_soft"});

    Engine::Object& progress = Build::Child(o, "Progress");
    Build::Place(progress, {1.0f, 0.5f}, {110.0f, 110.0f}, {-40.0f, 0.0f});
    Build::Panel(progress, "menu_progress_back", 55.0f).SetRaycastTarget(false);
    Engine::Object& ring = Build::Child(progress, "Fill");
    Build::Stretch(ring);
    auto& fill = Build::Panel(ring, "menu_progress_fill", 55.0f);
    fill.SetRaycastTarget(false);
    fill.SetImageType(::UI::Image::Type::Filled);
    fill.SetFillMethod(Render::FillMethod::Radial360);
    fill.SetFillOrigin(2);
    fill.SetFillAmount(0.0f);
    Engine::Object& hole = Build::Child(progress, "Hole");
    // A 16-unit inset in the 110-unit disc leaves a circle 78 across, hence the radius 39. It uses
    // the row's own colour key, so the filled disc beneath shows only as a ring.
    Build::Stretch(hole, 16.0f);
    Build::Panel(hole, "menu_card_soft", 39.0f).SetRaycastTarget(false);
    Engine::Object& play = Build::Child(hole, "Icon");
    Build::Place(play, {0.5f, 0.5f}, {40.0f, 40.0f}, {3.0f, 0.0f});
    Build::Icon(play, "Sprites/Menu/play", "menu_accent");
    button.progressIcon = &progress;
    button.progressFill = &fill;

    Engine::Object& star = Build::Child(o, "Star");
    // Star, lock and progress disc all centre 95 units from the right edge (45 + 50, 55 + 40, 40 +
    // 55), so two shown together would overlap.
    Build::Place(star, {1.0f, 0.5f}, {100.0f, 100.0f}, {-45.0f, 0.0f});
    Build::Icon(star, "Sprites/Menu/star_on");
    star.SetActive(false);
    button.starIcon = &star;
    Engine::Object& lock = Build::Child(o, "Lock");
    Build::Place(lock, {1.0f, 0.5f}, {80.0f, 80.0f}, {-55.0f, 0.0f});
    Build::Icon(lock, "Sprites/Menu/lock", "menu_lock");
    lock.SetActive(false);
    button.lockIcon = &lock;

    Build::Tap(o, button, [](Engine::Component& c) { static_cast<Crossword::UI::DailyPuzzleButton&>(c).OnClick(); });
    // Rows are built in index order, so the controller's list runs mini, medium, big.
    controller.buttons.emplace_back(&button);
}

}  // namespace MenuScreens
