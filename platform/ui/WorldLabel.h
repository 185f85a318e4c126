#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Label.h"

namespace UI {

// A label placed in the world (its rect and font size in world units: one grid cell is 1 x 1), drawn
// through the camera with the world's sprites, by sorting layer and order like a sprite renderer.
class WorldLabel final : public Label {
    ENGINE_COMPONENT(WorldLabel)
public:
    WorldLabel();

    const std::string& SortingLayerName() const { return layer_; }
    void SetSortingLayerName(std::string_view layer);
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order);

private:
    std::string layer_ = "Default";
    int order_ = 10;
};

}  // namespace UI
