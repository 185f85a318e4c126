#pragma once

#include <cstdint>

#include "game/play/KeyboardSelectManager.h"
#include "game/play/SettingsKBSelect.h"
#include "platform/engine/Component.h"
#include "platform/ui/PointerHandler.h"

namespace Crossword {

// Sends a click on a keyboard button to the SettingsKBSelect on the same object; it lives on the
// button template, so every copy clicks its own button.
class SettingsKBSelectClick : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(SettingsKBSelectClick)
public:
    std::uint32_t HandledPointerEvents() const override { return UI::PointerClick; }
    void OnPointerClick(const UI::PointerEventData&) override {
        if (auto* select = GetObject().GetComponent<SettingsKBSelect>()) select->OnClick();
    }
};

}  // namespace Crossword
