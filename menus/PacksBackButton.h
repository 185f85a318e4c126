#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// The packs page's back button, sliding in from and out to the left edge. Sliding out deactivates the
// button's object; the scene activates it again before a slide-in.
class PacksBackButton : public Engine::Component {
    ENGINE_COMPONENT(PacksBackButton)
public:
    Engine::Ref<Engine::Object> buttonTransform;
    float animationDuration = 0.2f;

    bool IsDisplayed() const { return isDisplayed_; }
    void SetIsDisplayed(bool displayed);

private:
    void SlideIn();
    void SlideOut();
    void HideAfterSlide();

    bool isDisplayed_ = false;
};
