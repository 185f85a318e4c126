#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vec2.h"

namespace UI {

// How a canvas maps its units onto screen pixels: a constant scale, or scaled with the screen from a
// reference resolution, matching its width (0) or its height (1). A match value between picks one of the
// two scales, never a blend: width when it equals the screen's aspect ratio over the reference's (within
// 0.001), else height.
class CanvasScaler : public Engine::Component {
    ENGINE_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    Engine::Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Engine::Vec2 resolution);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The factor used in constant-pixel-size mode.
    float ScaleFactor() const { return constantScale_; }
    void SetScaleFactor(float factor);

    // Screen pixels per canvas unit for a screen of this size.
    float ComputeScale(float screenWidth, float screenHeight) const;

private:
    void Changed();
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Engine::Vec2 reference_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};

}  // namespace UI
