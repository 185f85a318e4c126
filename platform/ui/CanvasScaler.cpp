/*
 * Picks the pixels-per-unit factor that Canvas divides the screen by, and marks the world dirty on
 * each setting.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/engine/World.h"

namespace UI {

void CanvasScaler::Changed() {
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    Changed();
}
void CanvasScaler::SetReferenceResolution(Engine::Vec2 resolution) {
    reference_ = resolution;
    Changed();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = match;
    Changed();
}
void CanvasScaler::SetScaleFactor(float factor) {
    // Canvas divides by this factor, so zero and negative values become 1.
    constantScale_ = factor > 0.0f ? factor : 1.0f;
    Changed();
}

float CanvasScaler::ComputeScale(float w, float h) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    // Avoids dividing by an empty reference and returning a zero scale.
    if (reference_.x <= 0.0f || reference_.y <= 0.0f || w <= 0.0f || h <= 0.0f) return 1.0f;
    const float widthScale = w / reference_.x;
    const float heightScale = h / reference_.y;
    if (match_ == 0.0f) return widthScale;
    if (std::fabs(match_ - 1.0f) < 0.001f) return heightScale;
    // With a 1080 x 1920 reference on a 1080 x 2160 screen, the ratio is 0.5 / 0.5625, about
    // 0.889: a match of 0.889 gives width scale 1, while 0.5 gives height scale 1.125.
    if (std::fabs(match_ - (w / h) / (reference_.x / reference_.y)) < 0.001f) return widthScale;
    return heightScale;
}

}  // namespace UI
