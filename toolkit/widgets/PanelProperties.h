#pragma once

#include "platform/math/Color.h"

namespace Tarvel::TavUI {

// Colours shared by the panels of a screen (content asset).
struct PanelProperties {
    Engine::Color panelBackgroundColor = Engine::Color::White();
};

}  // namespace Tarvel::TavUI
