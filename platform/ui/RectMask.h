#pragma once

#include "platform/engine/Component.h"

namespace UI {

// Clips the object's children (not the object's own graphic) to its rect, for drawing and for taps.
class RectMask final : public Engine::Component {
    ENGINE_COMPONENT(RectMask)
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace UI
