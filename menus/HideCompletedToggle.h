#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"

// The switch that hides completed packs or puzzles. Every such switch reads and writes the one stored
// preference "hideCompleted" (1 = on).
class HideCompletedToggle : public Engine::Component {
    ENGINE_COMPONENT(HideCompletedToggle)
public:
    static constexpr const char* PreferenceKey = "hideCompleted";

    Engine::Ref<UI::Toggle> mainToggle;
    Engine::Event<bool> OnValueChanged;

    // Bound to the toggle's value change.
    void OnToggle(bool value);
    bool IsOn() const;

protected:
    void OnCreate() override;
};
