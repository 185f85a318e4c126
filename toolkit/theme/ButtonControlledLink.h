#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "toolkit/theme/StyleLink.h"

namespace TavTools::TavTheme {

// A link and the keys it takes as a PointerStateStyle is left, hovered or pressed.
struct ButtonControlledLink {
    Engine::Ref<StyleLink> controlledLink;
    std::string normalStateStyleKey;
    std::string highlightedStateStyleKey;
    std::string pressedStateStyleKey;
};

}  // namespace TavTools::TavTheme
