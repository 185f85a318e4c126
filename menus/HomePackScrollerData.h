/*
 * Holds a pack's name as a component that a HomePackCellView can refer to.
 */
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Crossword::UI {

class HomePackScrollerData : public Engine::Component {
    ENGINE_COMPONENT(HomePackScrollerData)
public:
    std::string packName;
};

}  // namespace Crossword::UI
