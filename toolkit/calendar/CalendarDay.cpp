/*
 * Paints one day cell from a state name and a star count, and passes taps on to its calendar.
 * UpdateFromCalendar picks a complete look first and then applies it to the parts that are set; it
 * also sets isLocked, which OnPointerClick checks before it raises the calendar's event with the
 * stored date. UpdateStars only recolours the stars, while the state decides whether their holder
 * is shown.
 */
#include "toolkit/calendar/CalendarDay.h"

#include <algorithm>
#include <optional>

#include "toolkit/calendar/TavCalendar.h"

namespace Tarvel::TavCalendar {

namespace {

// The frame grey and the faded number are exact fractions, not steps of 1/255.
constexpr Engine::Color OtherFrame{0.945f, 0.945f, 0.945f, 1.0f};
constexpr Engine::Color FutureNumber{214.0f / 255.0f, 153.0f / 255.0f, 146.0f / 255.0f, 1.0f};
constexpr Engine::Color PastFrame{236.0f / 255.0f, 1.0f, 227.0f / 255.0f, 1.0f};
constexpr Engine::Color TodayFrame{239.0f / 255.0f, 225.0f / 255.0f, 1.0f, 1.0f};
constexpr Engine::Color OtherMonthNumber{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Engine::Color OpenNumber{0.0f, 0.0f, 0.0f, 1.0f};

void Show(const Engine::Ref<Engine::Object>& holder, bool shown) {
    if (holder) holder->SetActive(shown);
}

}  // namespace

CalendarDay::CalendarDay(const CalendarDay& other) = default;

void CalendarDay::OnCreate() {
    fxPlayer_ = GetObject().GetComponent<UIFxPlayer>();
    if (fxPlayer_) fxPlayer_->hapticPlayer = clickFeedback;
}

void CalendarDay::UpdateFromCalendar(std::string_view state) {
    struct Look {
        Engine::Color frame;
        Engine::Color number;
        bool stars;
        bool noPuzzles;
        bool locked;
    };
    // Stays empty for an unknown state, which lets the branch below leave colours and lock
    // untouched.
    std::optional<Look> look;
    if (state == "future_in_month") {
        look = Look{OtherFrame, FutureNumber, false, true, true};
    } else if (state == "past_in_month") {
        look = Look{PastFrame, OpenNumber, true, false, false};
    } else if (state == "today") {
        look = Look{TodayFrame, OpenNumber, true, false, false};
    } else if (state == "previous_month" || state == "next_month") {
        // The lock matters here because the calendar writes no date into these cells: a tap would
        // otherwise report whatever date the cell held before.
        look = Look{OtherFrame, OtherMonthNumber, false, false, true};
    }
    if (!look) {
        Show(starsHolder, true);
        Show(noPuzzlesHolder, false);
        return;
    }
    if (dayNumberFrame) dayNumberFrame->SetColor(look->frame);
    if (dayNumberText) dayNumberText->SetColor(look->number);
    Show(starsHolder, look->stars);
    Show(noPuzzlesHolder, look->noPuzzles);
    isLocked = look->locked;
}

void CalendarDay::UpdateStars(int count) {
    // Clamped while still signed, so a negative count becomes 0 instead of a huge unsigned number.
    // With five stars, 7 gives 5 and -2 gives 0.
    const std::size_t gained = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(stars.size())));
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetColor(i < gained ? gainedStarColor : availableStarColor);
}

void CalendarDay::OnPointerClick(const UI::PointerEventData&) {
    if (isLocked || !tavCalendar || !tavCalendar->OnDayClickEvent.HasListeners()) return;
    tavCalendar->OnDayClickEvent.Raise(dayDate_);
}

}  // namespace Tarvel::TavCalendar
