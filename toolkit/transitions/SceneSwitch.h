#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace MaskTransitions {

// Triggers the transitions of `TransitionManager::Instance()` from interface events, and from the S
// (cover) and E (reveal) debug keys. Survives scene loads.
class SceneSwitch : public Engine::Component {
    ENGINE_COMPONENT(SceneSwitch)
public:
    std::string sceneToLoadName;
    float totalTransitionTime = 1.0f;

    void SwitchScene();
    void PlayTransition();
    void PlayStartHalf();
    void PlayEndHalf();

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace MaskTransitions
