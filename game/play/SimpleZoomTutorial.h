#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/gestures/PinchZoomCamera.h"
#include "platform/tween/Tween.h"
#include "platform/variables/Variable.h"
#include "toolkit/screens/GUIStateManager.h"
#include "toolkit/widgets/UISpriteAnimation.h"

namespace Crossword {

// The zoom tutorial screen: slides in an animated pinch gesture and completes once the pinch-zoom
// camera has been enabled for longer than `neededConditionTime`, once per enabling.
class SimpleZoomTutorial : public Engine::Component {
    ENGINE_COMPONENT(SimpleZoomTutorial)
public:
    using ZoomTutorialCompleteHandler = Engine::Event<>;

    static constexpr float SlideDuration = 0.8f;
    static constexpr float ShownX = -50.0f;
    static constexpr Engine::Vec2 HiddenPosition{400.0f, -40.0f};

    // Holds a screen-state name; completing writes "game" into it.
    Variables::StringVariable* selectedUIState = nullptr;
    bool isActive = true;
    Engine::Ref<Gestures::PinchZoomCamera> pinchCamera;
    Engine::Ref<GUIStateManager> guiStateManager;
    Engine::Ref<Engine::Object> gestureIcon;
    Engine::Ref<UISpriteAnimation> gestureIconAnimation;
    float neededConditionTime = 0.0f;
    float conditionTimer = 0.0f;
    ZoomTutorialCompleteHandler OnCompleteEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void CompleteTutorial();

    Tween::Handle slideIn_;
};

}  // namespace Crossword
