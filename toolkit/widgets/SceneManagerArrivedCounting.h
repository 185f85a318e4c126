#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

// Shows a count with a leading plus sign: "+ 12", "+ -3".
class SceneManagerArrivedCounting : public Engine::Component {
    ENGINE_COMPONENT(SceneManagerArrivedCounting)
public:
    Engine::Ref<UI::Label> counterText;

    void UpdateValue(std::int32_t count);
};
