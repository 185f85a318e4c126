#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "toolkit/theme/StyleLink.h"

namespace TavTools::TavTheme {

// A link and the keys it takes when a BoolStateStyle is true or false.
struct BoolControlledLink {
    Engine::Ref<StyleLink> controllerLink;
    std::string trueStateStyleKey;
    std::string falseStateStyleKey;
};

}  // namespace TavTools::TavTheme
