/*
 * Hands the entry's click feedback to the effect player; a null entry keeps the earlier feedback,
 * which is then handed over again.
 */
#include "menus/HomeDailyCellViewNewDay.h"

#include "platform/engine/Object.h"

void HomeDailyCellViewNewDay::OnEnable() { fxPlayer = GetObject().GetComponent<UIFxPlayer>(); }

void HomeDailyCellViewNewDay::SetData(std::shared_ptr<const Crossword::UI::HomeDailyCellData> entry) {
    Crossword::UI::HomeDailyCellView::SetData(entry);
    if (entry) clickFeedback = entry->clickFeedback;
    if (fxPlayer) fxPlayer->hapticPlayer = clickFeedback;
}
