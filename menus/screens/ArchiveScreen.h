#pragma once

#include "menus/ArchiveController.h"
#include "menus/MonthSwitch.h"
#include "menus/TimeLeftToNewDay.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "toolkit/calendar/TavCalendar.h"

namespace Crossword::UI {

// The archive page: the month header with its previous, next and today buttons over a card holding the
// weekday names and the 42 day cells (seven columns, six rows). A hidden countdown on the page tells the
// month switch when the local date changes. The scene sets `controller->gameManager`.
struct ArchiveScreen {
    struct Parts {
        Engine::Ref<Tarvel::TavCalendar::TavCalendar> calendar;
        Engine::Ref<ArchiveController> controller;
        Engine::Ref<MonthSwitch> monthSwitch;
        Engine::Ref<TimeLeftToNewDay> midnightWatch;
        Engine::Ref<Engine::Object> previousButton;
        Engine::Ref<Engine::Object> nextButton;
        Engine::Ref<Engine::Object> todayButton;
    };

    // Fills `parent` below its title and above the dock; call it between the world's BeginBuild and
    // EndBuild.
    static Parts Build(Engine::World& world, Engine::Object& parent);
};

}  // namespace Crossword::UI
