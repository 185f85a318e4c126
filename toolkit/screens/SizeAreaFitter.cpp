/*
 * Computes a camera viewport from the safe area and four margins. Every trigger ends in
 * ApplySafeAreaView, which converts the margins to pixels, subtracts them and divides by the
 * screen size. Enabling applies the view once without raising OnViewApplied; only later screen
 * changes raise it, after the new viewport is set.
 */
#include "toolkit/screens/SizeAreaFitter.h"

#include <cmath>

#include "platform/engine/Object.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace {

// The check is needed because CanvasPixelScale returns 1 for a null canvas, which would turn the
// margin into raw pixels.
float MarginPixels(const Engine::Ref<UI::Canvas>& canvas, float margin) {
    return canvas ? margin * SizeAreaFitter::CanvasPixelScale(canvas.Get()) : 0.0f;
}

}  // namespace

void SizeAreaFitter::OnEnable() {
    camera_ = GetObject().GetComponent<UI::Camera>();
    ApplySafeAreaView();
    screenChanged_ = UI::Screen::OnChanged().Add([this] {
        ApplySafeAreaView();
        OnViewApplied.Raise();
    });
}

// The subscribed closure captures `this`; removing it here keeps a disabled fitter from reacting
// to screen changes.
void SizeAreaFitter::OnDisable() { screenChanged_.Remove(); }

// Before creation a margin is scene data, which the first enabling applies.
void SizeAreaFitter::ApplyIfCreated() {
    if (IsCreated()) ApplySafeAreaView();
}

void SizeAreaFitter::SetTopMargin(float v) {
    topMargin_ = v;
    ApplyIfCreated();
}
void SizeAreaFitter::SetBottomMargin(float v) {
    bottomMargin_ = v;
    ApplyIfCreated();
}
void SizeAreaFitter::SetLeftMargin(float v) {
    leftMargin_ = v;
    ApplyIfCreated();
}
void SizeAreaFitter::SetRightMargin(float v) {
    rightMargin_ = v;
    ApplyIfCreated();
}

// With reference 1080x1920 on a 1080x2400 screen, the width scale is 1 and the height scale 1.25.
// A match of 0 gives 1, a match of 1 gives 1.25, and 0.5 also gives 1.25, as it differs from the
// aspect quotient 0.45 / 0.5625 = 0.8.
float SizeAreaFitter::CanvasPixelScale(const UI::Canvas* canvas) {
    if (!canvas) return 1.0f;
    const float s = canvas->ScaleFactor();
    const auto* scaler = canvas->GetObject().GetComponent<UI::CanvasScaler>();
    if (!scaler || scaler->UiScaleMode() != UI::CanvasScaler::ScaleMode::ScaleWithScreenSize) return s;
    const Engine::Vec2 reference = scaler->ReferenceResolution();
    const float m = scaler->MatchWidthOrHeight();
    const auto w = static_cast<float>(UI::Screen::Width());
    const auto h = static_cast<float>(UI::Screen::Height());
    const float widthScale = w / reference.x;
    const float heightScale = h / reference.y;
    if (m == 0.0f) return widthScale;
    if (std::fabs(m - 1.0f) < 0.001f) return heightScale;
    if (std::fabs(m - (w / h) / (reference.x / reference.y)) < 0.001f) return widthScale;
    return heightScale;
}

void SizeAreaFitter::ApplySafeAreaView() {
    const Engine::Rect safe = UI::Screen::SafeArea();
    const float top = MarginPixels(topMarginCanvas, topMargin_);
    const float bottom = MarginPixels(bottomMarginCanvas, bottomMargin_);
    const float left = MarginPixels(leftMarginCanvas, leftMargin_);
    const float right = MarginPixels(rightMarginCanvas, rightMargin_);
    // A margin setter or a direct call can come before the first enabling, when the camera has not
    // been looked up yet.
    if (!camera_) camera_ = GetObject().GetComponent<UI::Camera>();
    if (!camera_) {
        Engine::Log::Error("[SizeAreaFitter] no camera on " + GetObject().Path());
        return;
    }
    const auto w = static_cast<float>(UI::Screen::Width());
    const auto h = static_cast<float>(UI::Screen::Height());
    // On a 1000x2000 screen with safe y 100 and height 1800, a top margin of 100 and a bottom one
    // of 50 pixels give y 0.075 and height 0.825.
    camera_->SetViewport({(safe.x + left) / w, (safe.y + bottom) / h, (safe.width - (left + right)) / w,
                          (safe.height - (top + bottom)) / h});
}
