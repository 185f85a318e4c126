#pragma once

#include "menus/HomeDailyCellData.h"
#include "platform/engine/Ref.h"
#include "platform/time/DateTime.h"

namespace Crossword::UI {

class HomeDailyScrollerController;

// Today's entry: the large first cell of the strip.
struct HomeDailyTodayData : HomeDailyCellData {
    Engine::Ref<HomeDailyScrollerController> controller;
    Engine::DateTime date;
    int starCount = 0;
};

}  // namespace Crossword::UI
