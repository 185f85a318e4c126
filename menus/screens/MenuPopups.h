#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "services/UpdateController.h"
#include "toolkit/widgets/LoadingWheel.h"

namespace MenuScreens {

// The menu's small screens over the lobby: the two locked popups, the update popup and the loading
// screen. The scene wires every button.
class MenuPopups {
public:
    struct Parts {
        Engine::Ref<Engine::Object> lockedDaily;
        Engine::Ref<Engine::Object> lockedDailyButton;
        Engine::Ref<Engine::Object> lockedPack;
        Engine::Ref<Engine::Object> lockedPackButton;
        Engine::Ref<Engine::Object> update;
        Engine::Ref<UpdateController> updateController;
        Engine::Ref<Engine::Object> updateButton;
        Engine::Ref<Engine::Object> updateLaterButton;
        Engine::Ref<Engine::Object> loading;
        Engine::Ref<LoadingWheel> wheel;
    };
    static Parts Build(Engine::World& world, Engine::Object& parent);

private:
    static void BuildUpdate(Engine::Object& parent, Parts& parts);
    static void BuildLoading(Engine::Object& parent, Parts& parts);
};

}  // namespace MenuScreens
