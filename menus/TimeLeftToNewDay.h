#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Label.h"

// Counts down, once a second of game time, the hours, minutes and seconds to the next local midnight.
// Each enabling starts one more ticking routine; a routine ends when the object goes inactive.
class TimeLeftToNewDay : public Engine::Component {
    ENGINE_COMPONENT(TimeLeftToNewDay)
public:
    Engine::Ref<UI::Label> timeLeftToNewDayText;

    // Raised once by the first frame that sees a new local date on the wall clock, however long the gap
    // between frames (a laptop asleep over midnight); also on enabling after the date changed meanwhile.
    Engine::Event<> OnMidnight;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Engine::Routine TickToMidnight();
    void ShowTimeLeft(const Engine::DateTime& now);
    void CheckForNewDay(const Engine::DateTime& now);

    // The local date of the last frame seen; none before the first enabling.
    std::optional<Engine::DateTime> lastDate_;
};
