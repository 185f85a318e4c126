/*
 * Walks back from yesterday through the shared list of played dates until a day is missing, then
 * switches on that many marks.
 */
#include "menus/DailyStreakManager.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/time/Clock.h"

void DailyStreakManager::CalculateStreaks() {
    if (!gameState) {
        Engine::Log::Error("[DailyStreakManager] gameState is not set");
        // Today counts even when the list cannot be read.
        ShowStreakMarks(1);
        return;
    }
    const auto& played = gameState->playedDates;
    // Date() drops the time of day, so the comparison is between whole days.
    Engine::DateTime d = Engine::Clock::Current().Now().Date().AddDays(-1);
    for (int k = 1; k <= 12; ++k) {
        // `k` already includes today. If yesterday and the day before were played but not the day
        // before that, the search stops at k = 3 and three marks show.
        if (std::find(played.begin(), played.end(), d) == played.end()) {
            ShowStreakMarks(k);
            return;
        }
        d = d.AddDays(-1);
    }
    Engine::Log::Error("[DailyStreakManager] Loop safe exceeded");
    ShowStreakMarks(13);
}

void DailyStreakManager::ShowStreakMarks(int n) {
    for (std::size_t i = 0; i < dailyStreakOKs.size(); ++i)
        if (Engine::Object* mark = dailyStreakOKs[i].Get()) mark->SetActive(static_cast<int>(i) < n);
}
