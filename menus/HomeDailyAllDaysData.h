#pragma once

#include "menus/HomeDailyCellData.h"
#include "platform/engine/Ref.h"
#include "toolkit/widgets/DockManager.h"

namespace Crossword::UI {

// The last entry of the strip, leading to the archive through the dock.
struct HomeDailyAllDaysData : HomeDailyCellData {
    Engine::Ref<Tarvel::TavUI::DockManager> dockManager;
};

}  // namespace Crossword::UI
