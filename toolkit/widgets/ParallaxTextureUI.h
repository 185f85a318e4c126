#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

namespace Tarvel::TavUI {

// Scrolls the texture of the image on its own object endlessly: each frame the image's texture offset
// moves by speed / 100 per second on each axis. Every image keeps its own offset, so images that share a
// sprite scroll independently. Only the caller whose key owns the speeds may change them; a caller that
// takes over becomes the owner.
class ParallaxTextureUI : public Engine::Component {
    ENGINE_COMPONENT(ParallaxTextureUI)
public:
    float baseHorizontalSpeed = 0.5f;
    float baseVerticalSpeed = 0.5f;
    float maxHorizontalSpeed = 1.0f;
    float maxVerticalSpeed = 1.0f;

    // The speed is clamped to [-max, max].
    void SetHorizontalSpeed(float speed, std::string_view ownerKey, bool takeOver);
    void SetVerticalSpeed(float speed, std::string_view ownerKey, bool takeOver);
    void ResetHorizontalSpeed() { horizontalSpeed_ = baseHorizontalSpeed; }
    void ResetVerticalSpeed() { verticalSpeed_ = baseVerticalSpeed; }

    float HorizontalSpeed() const { return horizontalSpeed_; }
    float VerticalSpeed() const { return verticalSpeed_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetSpeed(float& target, float speed, float max, std::string_view ownerKey, bool takeOver);

    float horizontalSpeed_ = 0.0f;
    float verticalSpeed_ = 0.0f;
    Engine::Ref<UI::Image> image_;
    std::string speedOwner_;
};

}  // namespace Tarvel::TavUI
