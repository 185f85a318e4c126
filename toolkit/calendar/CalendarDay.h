#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "toolkit/widgets/FeedbackPlayer.h"
#include "toolkit/widgets/UIFxPlayer.h"

namespace Tarvel::TavCalendar {

class TavCalendar;

// One day cell of a month calendar. The owning widget sets its date and state on every rebuild; the cell
// colours itself by the state and raises the widget's day-click event when tapped while open.
class CalendarDay : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(CalendarDay)
public:
    CalendarDay() = default;
    // Out of line: the widget type is complete only in the source.
    CalendarDay(const CalendarDay& other);

    bool isLocked = false;
    Engine::Ref<TavCalendar> tavCalendar;
    Engine::Ref<UI::Label> dayNumberText;
    Engine::Ref<UI::Image> dayNumberFrame;
    Engine::Ref<Engine::Object> starsHolder;
    Engine::Ref<Engine::Object> noPuzzlesHolder;
    std::vector<Engine::Ref<UI::Image>> stars;
    // Handed to the cell's effect player when the cell is created.
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;
    Engine::Color gainedStarColor = Engine::Color::White();
    Engine::Color availableStarColor = Engine::Color::White();

    // Written only for cells of the month shown; other cells keep their last date.
    Engine::DateTime DayDate() const { return dayDate_; }
    void SetDayDate(Engine::DateTime date) { dayDate_ = date; }

    // One of "previous_month", "past_in_month", "today", "future_in_month", "next_month"; any other text
    // shows the stars and leaves the colours and the lock as they are.
    void UpdateFromCalendar(std::string_view state);
    // The first `count` stars gained, the rest available; a count beyond the stars paints them all.
    void UpdateStars(int count);

    std::uint32_t HandledPointerEvents() const override { return UI::PointerClick; }
    void OnPointerClick(const UI::PointerEventData& data) override;

protected:
    void OnCreate() override;

private:
    Engine::DateTime dayDate_;
    Engine::Ref<UIFxPlayer> fxPlayer_;
};

}  // namespace Tarvel::TavCalendar
