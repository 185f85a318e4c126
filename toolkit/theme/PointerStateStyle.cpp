/*
 * Translates pointer events into style keys: each handler gives SetKeys a small function that
 * picks one key per entry, and SetKeys passes that key to the entry's link. Only enter and exit
 * change isHovered, which the release handler reads to choose its key.
 */
#include "toolkit/theme/PointerStateStyle.h"

namespace TavTools::TavTheme {

template <typename KeyOf>
void PointerStateStyle::SetKeys(KeyOf keyOf) {
    for (const ButtonControlledLink& link : buttonControlledLinks)
        if (link.controlledLink) link.controlledLink->SetActiveStyleKey(keyOf(link));
}

void PointerStateStyle::OnPointerEnter(const UI::PointerEventData&) {
    isHovered = true;
    SetKeys([](const ButtonControlledLink& l) -> const std::string& { return l.highlightedStateStyleKey; });
}

void PointerStateStyle::OnPointerExit(const UI::PointerEventData&) {
    isHovered = false;
    SetKeys([](const ButtonControlledLink& l) -> const std::string& { return l.normalStateStyleKey; });
}

void PointerStateStyle::OnPointerDown(const UI::PointerEventData&) {
    SetKeys([](const ButtonControlledLink& l) -> const std::string& { return l.pressedStateStyleKey; });
}

void PointerStateStyle::OnPointerUp(const UI::PointerEventData&) {
    SetKeys([this](const ButtonControlledLink& l) -> const std::string& {
        // A link without a highlighted key goes back to normal here, since an empty key would
        // leave it in the pressed style.
        return isHovered && !l.highlightedStateStyleKey.empty() ? l.highlightedStateStyleKey : l.normalStateStyleKey;
    });
}

}  // namespace TavTools::TavTheme
