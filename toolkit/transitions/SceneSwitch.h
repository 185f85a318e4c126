#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace MaskTransitions {

// Triggers the transitions of `TransitionManager::Instance()` from interface events, and, for development
// only, from the S (cover) and E (reveal) keys. Survives scene loads.
class SceneSwitch : public Engine::Component {
    ENGINE_COMPONENT(SceneSwitch)
public:
    std::string sceneToLoadName;
    float totalTransitionTime = 1.0f;
    // The S and E keys are letters the player types: they act only with this set and the input system's
    // debug keys on. No scene sets it.
    bool debugKeys = false;

    void SwitchScene();
    void PlayTransition();
    void PlayStartHalf();
    void PlayEndHalf();

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace MaskTransitions
