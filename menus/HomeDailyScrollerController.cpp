/*
 * Turns the game state's completion counts into a list of entries and answers the list view's
 * questions from that list alone. An entry's dynamic type decides its size and cell template. Each
 * day entry refers back to this controller, so that its cell can pass the controller on when
 * tapped. Two triggers, the check in OnUpdate and a delayed call, lead to the same refresh, which
 * clears both before it rebuilds.
 */
#include "menus/HomeDailyScrollerController.h"

#include <exception>
#include <string>

#include "menus/HomeDailyAllDaysData.h"
#include "menus/HomeDailyDayData.h"
#include "menus/HomeDailyTodayData.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"

namespace Crossword::UI {

void HomeDailyScrollerController::OnStart() {
    // The delegate comes first because the build ends in a reload, for which the list needs
    // someone to ask.
    if (scroller) scroller->SetDelegate(this);
    BuildDailyList();
}

void HomeDailyScrollerController::OnEnable() {
    // Before the first build there is no date to compare, so nothing is rebuilt here and OnStart
    // makes the first list.
    if (builtDate_ && *builtDate_ != Engine::DateTime::Today()) BuildDailyList();
    ScheduleMidnightRefresh();
}

void HomeDailyScrollerController::OnDisable() {
    // Both triggers are dropped together; the next OnEnable sets them again.
    CancelInvoke(MidnightInvokeKey);
    midnightDue_.reset();
}

void HomeDailyScrollerController::OnUpdate() {
    // Testing for "at or after" lets a late frame, say at 00:00:07, still start the refresh.
    if (midnightDue_ && Engine::DateTime::Now() >= *midnightDue_) RefreshAtMidnight();
}

void HomeDailyScrollerController::BuildDailyList() {
    std::vector<std::shared_ptr<const HomeDailyCellData>> entries;
    // One clock reading serves every entry and builtDate_, so a build that runs across midnight
    // can't mix two days.
    const Engine::DateTime now = Engine::DateTime::Now();
    if (!gameState) Engine::Log::Error("[HomeDailyScrollerController] gameState is null");
    // Counts backwards so that today comes first: on 3 March 2024 the dates run from 3 March down
    // to 26 February.
    for (int n = 0; n >= -6; --n) {
        const Engine::DateTime date = now.AddDays(n);
        const int stars = gameState ? gameState->CountCompletedDailies(date, true) : 0;
        if (n == 0) {
            auto today = std::make_shared<HomeDailyTodayData>();
            today->controller = this;
            today->date = date;
            today->starCount = stars;
            today->clickFeedback = clickFeedback;
            entries.push_back(std::move(today));
        } else {
            auto day = std::make_shared<HomeDailyDayData>();
            day->controller = this;
            day->date = date;
            day->starCount = stars;
            day->clickFeedback = clickFeedback;
            entries.push_back(std::move(day));
        }
    }
    auto all = std::make_shared<HomeDailyAllDaysData>();
    all->dockManager = dockManager;
    all->clickFeedback = clickFeedback;
    entries.push_back(std::move(all));
    // The old list is replaced only once the new one is complete, so an exception while building
    // leaves the old entries and their date in place.
    entries_ = std::move(entries);
    builtDate_ = now.Date();
    if (scroller) scroller->ReloadData(0.0f);
}

void HomeDailyScrollerController::ScheduleMidnightRefresh() {
    const Engine::DateTime now = Engine::DateTime::Now();
    // Midnight at the start of tomorrow: at 22:30 the delay comes to 5400 seconds.
    midnightDue_ = now.Date().AddDays(1);
    const auto seconds = static_cast<float>(Engine::DateTime::SecondsBetween(now, *midnightDue_));
    Invoke(MidnightInvokeKey, seconds, [this] { RefreshAtMidnight(); });
    Engine::Log::Info(Text::Format("Scheduled midnight task to run in {0} seconds.", seconds));
}

void HomeDailyScrollerController::RefreshAtMidnight() {
    // Whichever comes first, the wall clock or the delayed call, does it once.
    CancelInvoke(MidnightInvokeKey);
    midnightDue_.reset();
    try {
        BuildDailyList();
        Engine::Log::Info("Midnight task executed successfully.");
        ScheduleMidnightRefresh();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Error during midnight task: ") + e.what());
    }
}

void HomeDailyScrollerController::OnClickButton(Engine::DateTime date) {
    // The date is stored before the state switch, so the new state can already read it.
    if (gameState)
        gameState->selectedCalendarDate = date;
    else
        Engine::Log::Error("[HomeDailyScrollerController] gameState is null");
    if (guiStateManager) guiStateManager->SetState("daily_puzzle_select");
}

// Gives a borrowed pointer that holds until the next build, or null for an index outside the list.
// The negative test must come first, as the cast would turn -1 into a huge number.
const HomeDailyCellData* HomeDailyScrollerController::Entry(int dataIndex) const {
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= entries_.size()) return nullptr;
    return entries_[static_cast<std::size_t>(dataIndex)].get();
}

int HomeDailyScrollerController::GetNumberOfCells(::UI::ListView&) { return static_cast<int>(entries_.size()); }

float HomeDailyScrollerController::GetCellViewSize(::UI::ListView&, int dataIndex) {
    // The cast of a null entry is null too, so an index outside the list gets the smaller size.
    return dynamic_cast<const HomeDailyTodayData*>(Entry(dataIndex)) ? 500.0f : 250.0f;
}

::UI::ListCellView* HomeDailyScrollerController::GetCellView(::UI::ListView& view, int dataIndex, int) {
    const HomeDailyCellData* entry = Entry(dataIndex);
    if (!entry) return nullptr;
    // The all-days template is the starting choice; the tests below replace it for today and past
    // days.
    const Engine::Ref<HomeDailyCellView>* prefab = &dailyCellViewAllDaysPrefab;
    const char* name = "[AllDays]";
    if (dynamic_cast<const HomeDailyTodayData*>(entry)) {
        prefab = &dailyCellViewFirstDayPrefab;
        name = "[NewDay]";
    } else if (dynamic_cast<const HomeDailyDayData*>(entry)) {
        prefab = &dailyCellViewDayPrefab;
        name = "[Day]";
    }
    if (!*prefab) {
        Engine::Log::Error(std::string("[HomeDailyScrollerController] no cell template for ") + name);
        return nullptr;
    }
    auto* cell = dynamic_cast<HomeDailyCellView*>(view.GetCellView(**prefab));
    if (!cell) return nullptr;
    cell->GetObject().SetName(name);
    // Passes the shared pointer, not the raw one, so a view can hold its entry even after entries_
    // is replaced.
    cell->SetData(entries_[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

}  // namespace Crossword::UI
