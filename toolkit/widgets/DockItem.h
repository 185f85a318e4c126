#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace Tarvel::TavUI {

// Descriptive data of a dock item (content asset).
struct DockItem {
    std::shared_ptr<const Render::Sprite> itemIcon;
    std::string itemName;
};

}  // namespace Tarvel::TavUI
