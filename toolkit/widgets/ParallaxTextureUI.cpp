/*
 * Adds the speeds, scaled by frame time, to the image's texture offset on each update. Both
 * setters go through one shared clamp and owner check, so taking over one axis also takes over the
 * other.
 */
#include "toolkit/widgets/ParallaxTextureUI.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace Tarvel::TavUI {

void ParallaxTextureUI::OnCreate() {
    horizontalSpeed_ = baseHorizontalSpeed;
    verticalSpeed_ = baseVerticalSpeed;
    image_ = GetObject().GetComponent<UI::Image>();
}

void ParallaxTextureUI::OnUpdate() {
    if (!image_) return;
    const float dt = GetWorld() ? GetWorld()->DeltaTime() : 0.0f;
    const Engine::Vec2 offset = image_->UvOffset();
    // At speed 0.5 the offset grows by 0.005 per second.
    image_->SetUvOffset({offset.x + horizontalSpeed_ / 100.0f * dt, offset.y + verticalSpeed_ / 100.0f * dt});
}

void ParallaxTextureUI::SetSpeed(float& target, float speed, float max, std::string_view ownerKey, bool takeOver) {
    // Ownership moves before the check below, so a caller that takes over can set its speed in the
    // same call.
    if (takeOver) speedOwner_ = ownerKey;
    if (ownerKey != speedOwner_) return;
    target = std::max(-max, std::min(speed, max));
}

void ParallaxTextureUI::SetHorizontalSpeed(float speed, std::string_view ownerKey, bool takeOver) {
    SetSpeed(horizontalSpeed_, speed, maxHorizontalSpeed, ownerKey, takeOver);
}

void ParallaxTextureUI::SetVerticalSpeed(float speed, std::string_view ownerKey, bool takeOver) {
    SetSpeed(verticalSpeed_, speed, maxVerticalSpeed, ownerKey, takeOver);
}

}  // namespace Tarvel::TavUI
