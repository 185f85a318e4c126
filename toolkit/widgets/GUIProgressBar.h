#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Tarvel::OrinUI {

// Shows the value of the slider on its own object, followed by " %", in the first label among its
// children; kept current from the scene's start on.
class GUIProgressBar : public Engine::Component {
    ENGINE_COMPONENT(GUIProgressBar)
public:
    void OnValueChanged();

protected:
    void OnStart() override;

private:
    Engine::Ref<UI::Slider> slider_;
    Engine::Ref<UI::Label> label_;
    Engine::ScopedSubscription valueChanged_;
};

}  // namespace Tarvel::OrinUI
