/*
 * Each enabling asks the manager to count again, if one is set.
 */
#include "menus/DailyStreakController.h"

void DailyStreakController::OnEnable() {
    if (DailyStreakManager* manager = dailyStreakManager.Get()) manager->CalculateStreaks();
}
