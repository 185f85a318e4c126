/*
 * Fills a past day's cell from its entry and passes a tap on with that day's date. SetData copies
 * what the tap needs into the cell, so OnClick works from the cell's own fields.
 */
#include "menus/HomeDailyCellViewDay.h"

#include "menus/HomeDailyDayData.h"
#include "menus/HomeDailyScrollerController.h"
#include "platform/engine/Object.h"

void HomeDailyCellViewDay::OnEnable() { fxPlayer = GetObject().GetComponent<UIFxPlayer>(); }

void HomeDailyCellViewDay::SetData(std::shared_ptr<const Crossword::UI::HomeDailyCellData> entry) {
    Crossword::UI::HomeDailyCellView::SetData(entry);
    if (!entry) return;
    clickFeedback = entry->clickFeedback;
    // An entry of another type leaves the date, controller and star count as they were.
    if (const auto* day = dynamic_cast<const Crossword::UI::HomeDailyDayData*>(entry.get())) {
        dateTime = day->date;
        if (dayNameText) dayNameText->SetText(dateTime.FormatTr("dddd"));
        controller = day->controller;
        starCount = day->starCount;
    }
    if (fxPlayer) fxPlayer->hapticPlayer = clickFeedback;
    ShowStars(stars, starCount, starAvailableSprite, starNotAvailableSprite);
}

void HomeDailyCellViewDay::OnClick() { OpenDay(controller, dateTime); }
