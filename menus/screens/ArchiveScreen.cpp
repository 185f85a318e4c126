/*
 * Builds the archive page: a card with weekday names and day cells, a month header, a legend line
 * and an undrawn midnight watcher. Creation order carries the wiring: the cells come first, then
 * the calendar that collects them, then the controller and month switch that point at the
 * calendar, and last the watcher, whose event reaches the month switch. Button and event callbacks
 * hold Ref copies and test them before the call, so an empty reference turns a click into nothing.
 * The returned parts give the caller the same components and buttons.
 */
#include "menus/screens/ArchiveScreen.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "toolkit/build/Build.h"
#include "toolkit/calendar/CalendarDay.h"

namespace Crossword::UI {

namespace {

using Tarvel::TavCalendar::CalendarDay;
using Tarvel::TavCalendar::TavCalendar;

// The page's content box, between the title and the dock.
constexpr float Top = 170.0f;
constexpr float Bottom = 220.0f;
constexpr float Side = 40.0f;
constexpr float HeaderHeight = 130.0f;
constexpr float CardPadding = 18.0f;
constexpr float WeekdayHeight = 72.0f;
// Seven columns across the card.
constexpr float CellWidth = (1080.0f - 2.0f * Side - 2.0f * CardPadding) / 7.0f;
constexpr float CellHeight = 184.0f;
constexpr float CellGap = 8.0f;

// The day cells keep their fixed colours in both themes; the stars and the lock suit them.
constexpr Engine::Color GainedStar{0.96f, 0.70f, 0.05f, 1.0f};
constexpr Engine::Color AvailableStar{0.80f, 0.82f, 0.85f, 1.0f};
constexpr Engine::Color LockTint{214.0f / 255.0f, 153.0f / 255.0f, 146.0f / 255.0f, 1.0f};

// Fills the grid row by row from the top left. Index 9 gives column 2, row 1, so its box starts 2
// * 137.71 + 4 = 279.43 across and 184 + 4 = 188 down; half the gap on each side leaves 8 units
// between neighbours.
void DayCell(Engine::Object& grid, int index) {
    Engine::Object& cell = Build::Child(grid, "Day " + std::to_string(index + 1));
    const int column = index % 7;
    const int row = index / 7;
    Build::Place(cell, {0.0f, 1.0f}, {CellWidth - CellGap, CellHeight - CellGap},
                 {column * CellWidth + CellGap * 0.5f, -(row * CellHeight + CellGap * 0.5f)});
    auto& day = cell.AddComponent<CalendarDay>();
    day.dayNumberFrame = &Build::Panel(cell, {}, 22.0f);

    Engine::Object& number = Build::Child(cell, "Number");
    Build::TopStrip(number, 22.0f, 70.0f);
    day.dayNumberText = &Build::Label(number, "", {.size = 46.0f, .bold = true});

    Engine::Object& stars = Build::Child(cell, "Stars");
    Build::BottomStrip(stars, 28.0f, 34.0f);
    day.starsHolder = &stars;
    for (int s = 0; s < 3; ++s) {
        Engine::Object& star = Build::Child(stars, "Star");
        // The offsets come out as -36, 0 and 36, so the 34-unit stars stand 2 units apart around
        // the centre.
        Build::Place(star, {0.5f, 0.5f}, {34.0f, 34.0f}, {(s - 1) * 36.0f, 0.0f});
        day.stars.emplace_back(&Build::Icon(star, "Sprites/Calendar/star"));
    }
    Engine::Object& lock = Build::Child(cell, "No Puzzles");
    // The lock's box coincides with the middle star's, 28 above the lower edge, so showing both
    // holders at once would draw one over the other.
    Build::Place(lock, {0.5f, 0.0f}, {34.0f, 34.0f}, {0.0f, 28.0f});
    Build::Icon(lock, "Sprites/Calendar/lock").SetColor(LockTint);
    day.noPuzzlesHolder = &lock;
    day.gainedStarColor = GainedStar;
    day.availableStarColor = AvailableStar;
}

Engine::Object& IconButton(Engine::Object& header, const char* name, const char* sprite, float anchorX,
                           std::function<void()> onClick) {
    Engine::Object& button = Build::Child(header, name);
    Build::Place(button, {anchorX, 0.5f}, {110.0f, 110.0f});
    Build::Button(button, std::move(onClick));
    Engine::Object& icon = Build::Child(button, "Icon");
    // An inset of 28 on each side leaves a 54-unit icon inside the 110-unit button.
    Build::Stretch(icon, 28.0f);
    Build::Icon(icon, sprite, "archive_button_icon");
    return button;
}

}  // namespace

ArchiveScreen::Parts ArchiveScreen::Build(Engine::World&, Engine::Object& parent) {
    Parts parts;
    Engine::Object& content = Build::Child(parent, "Archive");
    Build::Stretch(content, Side, Top, Side, Bottom);

    Engine::Object& cardObject = Build::Child(content, "Calendar Card");
    // The height is 36 + 72 + 6 * 184 = 1212. Under the padding and weekday row the grid keeps
    // 1212 - 90 - 18 = 1104, exactly its six rows, so a change to one term here must be matched in
    // the grid's insets and the legend's offset.
    Build::TopStrip(cardObject, HeaderHeight + 20.0f, 2.0f * CardPadding + WeekdayHeight + 6.0f * CellHeight);
    Build::Panel(cardObject, "archive_panel_back", 36.0f);

    Engine::Object& weekdays = Build::Child(cardObject, "Weekdays");
    Build::TopStrip(weekdays, CardPadding, WeekdayHeight, CardPadding);
    // The names run from Monday to Sunday, and name i stands over grid column i, because both
    // areas start at the same padding and step by CellWidth.
    static const std::array<const char*, 7> names{"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        Engine::Object& name = Build::Child(weekdays, names[i]);
        Build::Place(name, {0.0f, 0.5f}, {CellWidth, WeekdayHeight}, {static_cast<float>(i) * CellWidth, 0.0f});
        Build::Label(name, names[i], {.size = 34.0f, .bold = true, .colourKey = "archive_panel_text"});
    }

    // The calendar collects its cells when it is created, so they exist before it.
    Engine::Object& grid = Build::Child(cardObject, "Days");
    Build::Stretch(grid, CardPadding, CardPadding + WeekdayHeight, CardPadding, CardPadding);
    for (std::size_t i = 0; i < TavCalendar::CellCount; ++i) DayCell(grid, static_cast<int>(i));
    parts.calendar = &grid.AddComponent<TavCalendar>();
    parts.controller = &content.AddComponent<ArchiveController>();
    parts.controller->calendar = parts.calendar;

    Engine::Object& header = Build::Child(content, "Month Switch");
    Build::TopStrip(header, 0.0f, HeaderHeight);
    auto& monthSwitch = header.AddComponent<MonthSwitch>();
    parts.monthSwitch = &monthSwitch;
    monthSwitch.tavCalendar = parts.calendar;
    Engine::Ref<MonthSwitch> switchRef = &monthSwitch;
    Engine::Ref<TavCalendar> calendarRef = parts.calendar;
    parts.previousButton = &IconButton(header, "Previous Month", "Sprites/Calendar/previous", 0.0f, [switchRef] {
        if (switchRef) switchRef->PreviousMonth();
    });
    parts.nextButton = &IconButton(header, "Next Month", "Sprites/Calendar/next", 1.0f, [switchRef] {
        if (switchRef) switchRef->NextMonth();
    });
    Engine::Object& today = Build::Child(header, "Today");
    Build::Place(today, {1.0f, 0.5f}, {190.0f, 86.0f});
    Build::TextChild(today, "Label", "Bugün", {.size = 38.0f, .bold = true, .colourKey = "archive_today_text"});
    Build::Button(
        today,
        [calendarRef] {
            if (calendarRef) calendarRef->OnTodayClick();
        },
        "archive_today_back", 43.0f);
    parts.todayButton = &today;
    Engine::Object& title = Build::Child(header, "Month");
    // 200 on both sides clears the 190-unit Today button by 10.
    Build::Stretch(title, 200.0f, 0.0f, 200.0f, 0.0f);
    monthSwitch.monthText =
        &Build::Label(title, "", {.size = 52.0f, .bold = true, .colourKey = "archive_month_text", .minSize = 36.0f});
    monthSwitch.prevMonthButton = parts.previousButton;
    monthSwitch.nextMonthButton = parts.nextButton;
    monthSwitch.todayButton = parts.todayButton;

    Engine::Object& legend = Build::Child(content, "Legend");
    // The card ends at 130 + 20 + 1212 = 1362 and this strip starts at 1382, 20 units below it.
    Build::TopStrip(legend, HeaderHeight + 40.0f + 2.0f * CardPadding + WeekdayHeight + 6.0f * CellHeight, 60.0f);
    Build::Label(legend, "Her yıldız, o gün çözülen bir günlük bulmaca.",
                 {.size = 34.0f, .colourKey = "archive_month_text", .minSize = 26.0f});

    // Not drawn: it only notices a new local date, on the page's own frames.
    Engine::Object& watch = Build::Child(content, "Midnight Watch");
    // No label is assigned, so ShowTimeLeft writes nothing here and only the date check has an
    // effect. The first enabling merely stores the date, so adding the handler after the component
    // misses no event.
    parts.midnightWatch = &watch.AddComponent<TimeLeftToNewDay>();
    parts.midnightWatch->OnMidnight.Add([switchRef] {
        if (switchRef) switchRef->OnNewDay();
    });
    return parts;
}

}  // namespace Crossword::UI
