#pragma once

#include "platform/engine/Component.h"

namespace UI {

// Fades a subtree: alpha multiplies down (nested groups multiply) into every graphic below. A group that
// does not block raycasts lets taps through to what lies under its subtree; a group that is not
// interactable still takes taps but delivers no pointer events to anything under it.
class CanvasGroup final : public Engine::Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace UI
