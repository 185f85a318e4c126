#pragma once

#include "menus/DailyStreakManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Recomputes the streak each time its screen shows it.
class DailyStreakController : public Engine::Component {
    ENGINE_COMPONENT(DailyStreakController)
public:
    Engine::Ref<DailyStreakManager> dailyStreakManager;

protected:
    void OnEnable() override;
};
