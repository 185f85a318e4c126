#pragma once

#include "menus/HomeDailyCellData.h"
#include "platform/engine/Ref.h"
#include "platform/time/DateTime.h"

namespace Crossword::UI {

class HomeDailyScrollerController;

// A past day's entry. Kept apart from today's type so that each picks its own template.
struct HomeDailyDayData : HomeDailyCellData {
    Engine::Ref<HomeDailyScrollerController> controller;
    Engine::DateTime date;
    int starCount = 0;
};

}  // namespace Crossword::UI
