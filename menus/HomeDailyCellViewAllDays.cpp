/*
 * Takes the click feedback and the dock from its entry and, on a tap, sends the dock to the
 * archive's item.
 */
#include "menus/HomeDailyCellViewAllDays.h"

#include "menus/HomeDailyAllDaysData.h"
#include "platform/engine/Object.h"
#include "platform/log/Log.h"

void HomeDailyCellViewAllDays::OnEnable() { fxPlayer = GetObject().GetComponent<UIFxPlayer>(); }

void HomeDailyCellViewAllDays::SetData(std::shared_ptr<const Crossword::UI::HomeDailyCellData> entry) {
    // The base receives its own copy of the pointer, so `entry` stays valid for the cast below.
    Crossword::UI::HomeDailyCellView::SetData(entry);
    // An entry of another kind leaves the feedback and dock as they were.
    if (const auto* all = dynamic_cast<const Crossword::UI::HomeDailyAllDaysData*>(entry.get())) {
        clickFeedback = all->clickFeedback;
        dockManager = all->dockManager;
    }
    // The effects player is looked up in OnEnable, so the cell must be enabled before its data is
    // set for the feedback to reach it.
    if (fxPlayer) fxPlayer->hapticPlayer = clickFeedback;
}

void HomeDailyCellViewAllDays::OnClick() {
    if (!dockManager) return;
    dockManager->DockItemClickByIndex(2);
    Engine::Log::Info("click");
}
