#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

// A placeholder arrival screen with two count labels; it does nothing yet.
class ScreenManagerArrived : public Engine::Component {
    ENGINE_COMPONENT(ScreenManagerArrived)
public:
    Engine::Ref<UI::Label> soldierCountText;
    Engine::Ref<UI::Label> soldierCountDoubleText;

    void UpdateValues() {}
};
