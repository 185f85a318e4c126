#pragma once

#include "menus/HomeDailyScrollerController.h"
#include "menus/TimeLeftToNewDay.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/ui/ListView.h"

namespace MenuScreens {

// The home screen's daily section: its title, the countdown to the next day and the strip of days
// (today, six days before, all days) with its three cell templates.
class HomeDailyStrip {
public:
    struct Parts {
        Engine::Ref<Engine::Object> root;
        Engine::Ref<Crossword::UI::HomeDailyScrollerController> controller;
        Engine::Ref<::UI::ListView> scroller;
        Engine::Ref<TimeLeftToNewDay> countdown;
    };
    // Fills `parent`'s top `height` units from `top` down; the scene sets the controller's links.
    static Parts Build(Engine::World& world, Engine::Object& parent, float top, float height);

private:
    static void BuildTemplates(Engine::Object& holder, Crossword::UI::HomeDailyScrollerController& controller);
};

}  // namespace MenuScreens
