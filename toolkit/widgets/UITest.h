#pragma once

#include "platform/engine/Component.h"

// An empty component kept for scenes that still carry it.
class UITest : public Engine::Component {
    ENGINE_COMPONENT(UITest)
};
