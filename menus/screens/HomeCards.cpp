/*
 * Builds two home-screen cards at a vertical offset given by the caller and stores their main
 * components in the shared parts. The streak card lays out a row of marks and gives them to the
 * manager that its controller points at. The continue card stacks two full-size panels, one for a
 * puzzle to go on with and one for everything completed, and hands both to the button component
 * along with the puzzle text and progress bar. Only the first panel starts visible.
 */
#include "menus/screens/HomeCards.h"

#include <algorithm>

#include "menus/screens/MenuWidgets.h"

namespace MenuScreens {
namespace {

using Build::TextStyle;
using Render::TextAlign;
constexpr float M = MenuWidgets::Margin;
constexpr int StreakMarks = 7;

// Returns the object, not its label, so the caller can still place it.
Engine::Object& Text(Engine::Object& parent, std::string_view name, std::string_view text, const TextStyle& style) {
    Engine::Object& o = Build::Child(parent, name);
    Build::Label(o, text, style);
    return o;
}

}  // namespace

void HomeCards::BuildStreak(Engine::Object& parent, float top, Parts& parts) {
    Engine::Object& card = Build::Child(parent, "Streak");
    Build::TopStrip(card, top, StreakHeight, M);
    MenuWidgets::Card(card);
    Engine::Object& flame = Build::Child(card, "Flame");
    Build::Place(flame, {0.0f, 0.5f}, {64.0f, 64.0f}, {36.0f, 0.0f});
    Build::Icon(flame, "Sprites/Menu/flame", "menu_streak_on");
    Engine::Object& caption = Text(card, "Caption", "Günlük seri",
                                   {.size = 40.0f, .bold = true, .align = TextAlign::Left, .colourKey = "menu_text"});
    Build::Stretch(caption, 120.0f, 0.0f, 500.0f, 0.0f);

    auto& manager = card.AddComponent<DailyStreakManager>();
    card.AddComponent<DailyStreakController>().dailyStreakManager = &manager;
    parts.streak = &manager;
    for (int i = 0; i < StreakMarks; ++i) {
        Engine::Object& day = Build::Child(card, "Day");
        // Counted back from the right edge: mark 0 sits at -420 and mark 6 at -36, with 16 units
        // between discs. The row reaches 468 units in, within the 500 kept free of the caption; an
        // eighth mark would reach 532 and run into it.
        const float x = -36.0f - static_cast<float>(StreakMarks - 1 - i) * 64.0f;
        Build::Place(day, {1.0f, 0.5f}, {48.0f, 48.0f}, {x, 0.0f});
        Build::Panel(day, "menu_streak_off", 24.0f).SetRaycastTarget(false);
        Engine::Object& mark = Build::Child(day, "Mark");
        Build::Stretch(mark);
        Build::Panel(mark, "menu_streak_on", 24.0f).SetRaycastTarget(false);
        // Only the overlay goes to the manager, left to right; hiding it uncovers the off-coloured
        // disc of the same size beneath.
        manager.dailyStreakOKs.emplace_back(&mark);
    }
}

void HomeCards::BuildContinue(Engine::Object& parent, float top, Parts& parts) {
    Engine::Object& root = Build::Child(parent, "Continue");
    Build::TopStrip(root, top, ContinueHeight, M);
    auto& button = root.AddComponent<Crossword::ContinueButton>();
    parts.continueButton = &button;
    // The handler gets the component as its base type; the cast holds because it is the
    // ContinueButton passed here. Both panels ignore raycasts so that they don't take the tap from
    // the root.
    Build::Tap(root, button, [](Engine::Component& c) { static_cast<Crossword::ContinueButton&>(c).OnClick(); });

    Engine::Object& available = Build::Child(root, "Available");
    Build::Stretch(available);
    MenuWidgets::Card(available, "menu_accent").SetRaycastTarget(false);
    Engine::Object& caption = Text(available, "Caption", "Devam Et",
                                   {.size = 36.0f, .align = TextAlign::Left, .colourKey = "menu_accent_text"});
    Build::Stretch(caption, 48.0f, 28.0f, 180.0f, 90.0f);
    Engine::Object& puzzle = Text(
        available, "Puzzle", "",
        {.size = 52.0f, .bold = true, .align = TextAlign::Left, .colourKey = "menu_accent_text", .minSize = 36.0f});
    // The text stops 180 from the right, clear of the play disc, which reaches 36 + 108 = 144.
    Build::Stretch(puzzle, 48.0f, 72.0f, 180.0f, 26.0f);
    button.puzzleText = puzzle.GetComponent<::UI::Label>();
    Engine::Object& play = Build::Child(available, "Play");
    Build::Place(play, {1.0f, 0.5f}, {108.0f, 108.0f}, {-36.0f, 0.0f});
    Build::Panel(play, "menu_accent_text", 54.0f).SetRaycastTarget(false);
    Engine::Object& playIcon = Build::Child(play, "Icon");
    Build::Place(playIcon, {0.5f, 0.5f}, {56.0f, 56.0f}, {4.0f, 0.0f});
    Build::Icon(playIcon, "Sprites/Menu/play", "menu_accent");
    Engine::Object& fill = Build::Child(available, "Progress");
    Build::BottomStrip(fill, 14.0f, 10.0f, 48.0f);
    auto& fillImage = Build::Panel(fill, "menu_accent_text", 5.0f);
    fillImage.SetRaycastTarget(false);
    fillImage.SetImageType(::UI::Image::Type::Filled);
    fillImage.SetFillMethod(Render::FillMethod::Horizontal);
    fillImage.SetFillAmount(0.0f);
    button.progressFill = &fillImage;
    button.puzzleAvailablePanel = &available;

    Engine::Object& completed = Build::Child(root, "Completed");
    Build::Stretch(completed);
    MenuWidgets::Card(completed, "menu_accent_soft").SetRaycastTarget(false);
    Build::TextChild(completed, "Text", "Bütün bulmacaları bitirdin!",
                     {.size = 44.0f, .bold = true, .colourKey = "menu_accent", .minSize = 30.0f});
    completed.SetActive(false);
    button.puzzleCompletedPanel = &completed;
}

}  // namespace MenuScreens
