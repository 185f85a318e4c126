#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/DisplayList.h"
#include "platform/render/Transform2D.h"

namespace UI {

// Base of everything an interface draws (images, labels). Colour get/set; raycast target: whether a tap
// on its rect can hit it. A disabled graphic draws nothing and takes no hits. Every visual change marks
// the world for drawing.
class Graphic : public Engine::Component {
public:
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Adds this graphic's drawing. `m` maps the object's local space (y up) to device pixels; `alpha` is
    // the product of the canvas groups above.
    virtual void AppendCommands(Render::DisplayList& list, const Render::Transform2D& m, float alpha) = 0;
    // Whether a point of the object's local space hits it (its rect by default).
    virtual bool HitTest(Engine::Vec2 localPoint) const;

protected:
    void SetDirty() const;
    // Showing or hiding a graphic changes the frame; subclasses that override these call them.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    Engine::Color color_ = Engine::Color::White();
    bool raycastTarget_ = true;
};

}  // namespace UI
