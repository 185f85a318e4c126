#pragma once

#include "platform/engine/Component.h"

namespace TavTools::TavTheme {

// Common base of the components that switch style keys by a state.
class StyleState : public Engine::Component {};

}  // namespace TavTools::TavTheme
