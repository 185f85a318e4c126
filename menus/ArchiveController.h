#pragma once

#include "menus/GameManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/time/DateTime.h"
#include "toolkit/calendar/TavCalendar.h"

namespace Crossword::UI {

// The archive: paints each calendar day's stars from the shown month's daily progress after every
// calendar rebuild, and opens the daily-puzzle selection for a tapped day.
class ArchiveController : public Engine::Component {
    ENGINE_COMPONENT(ArchiveController)
public:
    Engine::Ref<GameManager> gameManager;
    Engine::Ref<Tarvel::TavCalendar::TavCalendar> calendar;

    void OnDayClick(Engine::DateTime date);
    void UpdateCalendarProgress();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ScopedSubscription dayClick_;
    Engine::ScopedSubscription calendarUpdated_;
};

}  // namespace Crossword::UI
