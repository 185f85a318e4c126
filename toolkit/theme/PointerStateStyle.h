#pragma once

#include <string>
#include <vector>

#include "platform/ui/PointerHandler.h"
#include "toolkit/theme/ButtonControlledLink.h"
#include "toolkit/theme/StyleState.h"

namespace TavTools::TavTheme {

// Sets the keys of its links as the pointer enters, leaves, presses and releases its object. An empty
// key in a slot leaves the link as it is.
class PointerStateStyle : public StyleState, public UI::PointerHandler {
    ENGINE_COMPONENT(PointerStateStyle)
public:
    // Whether the pointer is inside.
    bool isHovered = false;
    std::vector<ButtonControlledLink> buttonControlledLinks;

    std::uint32_t HandledPointerEvents() const override {
        return UI::PointerEnter | UI::PointerExit | UI::PointerDown | UI::PointerUp;
    }
    void OnPointerEnter(const UI::PointerEventData&) override;
    void OnPointerExit(const UI::PointerEventData&) override;
    void OnPointerDown(const UI::PointerEventData&) override;
    void OnPointerUp(const UI::PointerEventData&) override;

private:
    template <typename KeyOf>
    void SetKeys(KeyOf keyOf);
};

}  // namespace TavTools::TavTheme
