#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"

// Counts down, once a second of game time, the hours, minutes and seconds to the next local midnight.
// Each enabling starts one more ticking routine; a routine ends when the object goes inactive.
class TimeLeftToNewDay : public Engine::Component {
    ENGINE_COMPONENT(TimeLeftToNewDay)
public:
    Engine::Ref<UI::Label> timeLeftToNewDayText;

    // Raised at a tick whose remaining time is exactly zero.
    Engine::Event<> OnMidnight;

protected:
    void OnEnable() override;

private:
    Engine::Routine TickToMidnight();
};
