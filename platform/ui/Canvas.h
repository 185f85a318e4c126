#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vec2.h"
#include "platform/render/Transform2D.h"

namespace UI {

// The root of an interface drawn over the world. A root canvas (one with no canvas above it) covers the
// screen: its rect is the screen's size in canvas units, kept current from creation on, so widgets can
// measure it at once; its CanvasScaler (when present) gives the scale. Canvases are drawn, and hit, in the
// order of `SortingOrder`, then hierarchy order; within one canvas the hierarchy order decides.
class Canvas final : public Engine::Component {
    ENGINE_COMPONENT(Canvas)
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    bool IsRootCanvas() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas's size in canvas units.
    Engine::Vec2 Size() const;
    // Maps the canvas object's local space (origin at its centre, y up) to screen pixels (y down).
    Render::Transform2D DeviceTransform() const;

    // Sets a root canvas's rect from the screen; the layout step calls it every frame.
    void UpdateSize();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
};

}  // namespace UI
