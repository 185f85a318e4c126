#include "menus/HomeDailyCellViewDay.h"

#include "menus/HomeDailyDayData.h"
#include "menus/HomeDailyScrollerController.h"
#include "platform/engine/Object.h"

void HomeDailyCellViewDay::OnEnable() { fxPlayer = GetObject().GetComponent<UIFxPlayer>(); }

void HomeDailyCellViewDay::SetData(std::shared_ptr<const Crossword::UI::HomeDailyCellData> entry) {
    Crossword::UI::HomeDailyCellView::SetData(entry);
    if (!entry) return;
    clickFeedback = entry->clickFeedback;
    if (const auto* day = dynamic_cast<const Crossword::UI::HomeDailyDayData*>(entry.get())) {
        dateTime = day->date;
        if (dayNameText) dayNameText->SetText(dateTime.FormatTr("dddd"));
        controller = day->controller;
        starCount = day->starCount;
    }
    if (fxPlayer) fxPlayer->hapticPlayer = clickFeedback;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        stars[i]->SetSprite(static_cast<int>(i) < starCount ? starAvailableSprite : starNotAvailableSprite);
    }
}

void HomeDailyCellViewDay::OnClick() {
    if (controller) controller->OnClickButton(dateTime);
}
