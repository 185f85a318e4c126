/*
 * Fills today's cell with the date, the year on a label of its own and the stars, and passes a tap
 * on with today's date. The tap uses the copies made by SetData, not the entry.
 */
#include "menus/HomeDailyCellViewFirstDay.h"

#include "menus/HomeDailyScrollerController.h"
#include "menus/HomeDailyTodayData.h"
#include "platform/engine/Object.h"

void HomeDailyCellViewFirstDay::OnEnable() { fxPlayer = GetObject().GetComponent<UIFxPlayer>(); }

void HomeDailyCellViewFirstDay::SetData(std::shared_ptr<const Crossword::UI::HomeDailyCellData> entry) {
    Crossword::UI::HomeDailyCellView::SetData(entry);
    if (!entry) return;
    clickFeedback = entry->clickFeedback;
    // Date, controller and star count change only for a today entry; feedback is taken from the
    // base entry before.
    if (const auto* today = dynamic_cast<const Crossword::UI::HomeDailyTodayData*>(entry.get())) {
        dateTime = today->date;
        if (dayNameText) dayNameText->SetText(dateTime.FormatTr("dd MMMM dddd"));
        if (yearText) yearText->SetText(dateTime.FormatTr("yyyy"));
        controller = today->controller;
        starCount = today->starCount;
    }
    if (fxPlayer) fxPlayer->hapticPlayer = clickFeedback;
    ShowStars(stars, starCount, starAvailableSprite, starNotAvailableSprite);
}

void HomeDailyCellViewFirstDay::OnClick() { OpenDay(controller, dateTime); }
