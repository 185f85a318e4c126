#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace UI {

// An on/off control: a click flips it. Setting `IsOn` to a new value, from a click or from code, raises
// `OnValueChanged` with it (SetIsOnWithoutNotify does not); setting the value it has raises nothing.
// The optional graphic (a check mark) is enabled exactly while on.
class Toggle : public Engine::Component, public PointerHandler {
    ENGINE_COMPONENT(Toggle)
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    void SetGraphic(Graphic* graphic);

    Engine::Event<bool> OnValueChanged;

    std::uint32_t HandledPointerEvents() const override { return PointerClick; }
    void OnPointerClick(const PointerEventData&) override;

protected:
    void OnEnable() override { ApplyGraphic(); }

private:
    void ApplyGraphic();
    bool isOn_ = false;
    bool interactable_ = true;
    Engine::Ref<Graphic> graphic_;
};

}  // namespace UI
