#pragma once

#include "platform/engine/Component.h"

namespace UI {

// Shows the object's children only inside the alpha of the Image on the same object (children marked
// as inverted masks only outside it). The image itself is drawn only when `ShowMaskGraphic` is on.
// Taps on children outside the image's rect are ignored.
class ImageMask final : public Engine::Component {
    ENGINE_COMPONENT(ImageMask)
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool showMaskGraphic_ = false;
};

}  // namespace UI
