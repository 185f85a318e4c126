#pragma once

#include "platform/ui/Image.h"

namespace MaskTransitions {

// An image drawn only where the mask of its parent is absent: the cover of a transition shows
// everywhere except inside the growing hole of the parent's shape.
class CutoutMaskUI : public UI::Image {
    ENGINE_COMPONENT(CutoutMaskUI)
public:
    CutoutMaskUI() { SetInvertedMask(true); }
};

}  // namespace MaskTransitions
