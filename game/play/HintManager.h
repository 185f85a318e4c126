#pragma once

#include "platform/engine/Component.h"

namespace Crossword {

// Marks the play scene's hint object. It has no behaviour of its own: the hints are HintController's.
class HintManager : public Engine::Component {
    ENGINE_COMPONENT(HintManager)
};

}  // namespace Crossword
