#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

// The look of a sliding on/off switch beside the toggle control on its own object: the handle sits at
// x = +handleMoveDistance when on and -handleMoveDistance when off, and the background takes the on or
// off colour. It snaps to the toggle's value when created and animates every change from its start on.
class TavToggle : public Engine::Component {
    ENGINE_COMPONENT(TavToggle)
public:
    static constexpr float AnimationDuration = 0.2f;

    Engine::Color offColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color onColor{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Ref<UI::Image> background;
    Engine::Ref<Engine::Object> handle;
    float handleMoveDistance = 35.0f;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Animate(bool on);

    Engine::Ref<UI::Toggle> toggle_;
    Engine::ScopedSubscription valueChanged_;
};
