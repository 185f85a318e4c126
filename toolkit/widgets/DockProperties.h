#pragma once

#include <memory>

#include "platform/render/Sprite.h"

namespace Tarvel::TavUI {

// The dock's background sprites (content asset).
struct DockProperties {
    std::shared_ptr<const Render::Sprite> dockBgImage;
    std::shared_ptr<const Render::Sprite> dockSelectedBgImage;
};

}  // namespace Tarvel::TavUI
