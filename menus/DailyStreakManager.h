#pragma once

#include <vector>

#include "game/content/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// Shows for how many days in a row the player has opened the game, up to today, as a row of marks.
// `gameState` is the shared state, which outlives every scene.
class DailyStreakManager : public Engine::Component {
    ENGINE_COMPONENT(DailyStreakManager)
public:
    Crossword::GameState* gameState = nullptr;
    std::vector<Engine::Ref<Engine::Object>> dailyStreakOKs;

    // Today plus the played days directly before it, at most 13.
    void CalculateStreaks();

private:
    void ShowStreakMarks(int n);
};
