#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"

// Confines the camera on its object to the screen's safe area minus margins that leave room for
// interface panels. Each margin is in the units of its side's canvas and counts only when that canvas is
// set. The viewport is set when the component is enabled, when a margin is set, on ApplySafeAreaView and,
// while enabled, whenever the screen's size or safe area changes (a window resize); after that change
// OnViewApplied lets the camera's size be fitted again inside the new viewport.
class SizeAreaFitter : public Engine::Component {
    ENGINE_COMPONENT(SizeAreaFitter)
public:
    Engine::Ref<UI::Canvas> topMarginCanvas;
    Engine::Ref<UI::Canvas> bottomMarginCanvas;
    Engine::Ref<UI::Canvas> leftMarginCanvas;
    Engine::Ref<UI::Canvas> rightMarginCanvas;

    float TopMargin() const { return topMargin_; }
    void SetTopMargin(float v);
    float BottomMargin() const { return bottomMargin_; }
    void SetBottomMargin(float v);
    float LeftMargin() const { return leftMargin_; }
    void SetLeftMargin(float v);
    float RightMargin() const { return rightMargin_; }
    void SetRightMargin(float v);

    void ApplySafeAreaView();

    // After the viewport was set again because the screen changed. Listeners hold a ScopedSubscription.
    Engine::Event<> OnViewApplied;

    // Screen pixels per unit of the canvas (1 without one). A scaler that scales with the screen gives
    // the width or the height scale, never a blend.
    static float CanvasPixelScale(const UI::Canvas* canvas);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyIfCreated();

    float topMargin_ = 0.0f;
    float bottomMargin_ = 0.0f;
    float leftMargin_ = 0.0f;
    float rightMargin_ = 0.0f;
    Engine::Ref<UI::Camera> camera_;
    Engine::ScopedSubscription screenChanged_;
};
