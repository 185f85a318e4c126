#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace UI {

// An interface image: a sprite (or, without one, a plain rectangle, rounded by `CornerRadius`) tinted by
// the colour, drawn simple, sliced, tiled or filled. `UvOffset` scrolls the texture of a tiled image (a
// repeat-wrapped texture with a per-instance offset). An image marked `InvertedMask` is drawn only where
// the image mask of its parent is absent (a cut-out).
class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    using Type = Render::ImageMode;

    const std::shared_ptr<const Render::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Render::Sprite> sprite);

    Type ImageType() const { return style_.mode; }
    void SetImageType(Type type);
    Render::FillMethod FillMethod() const { return style_.fillMethod; }
    void SetFillMethod(Render::FillMethod method);
    int FillOrigin() const { return style_.fillOrigin; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return style_.fillAmount; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool FillClockwise() const { return style_.fillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool PreserveAspect() const { return style_.preserveAspect; }
    void SetPreserveAspect(bool preserve);
    float PixelsPerUnitMultiplier() const { return style_.pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);
    Engine::Vec2 UvOffset() const { return style_.uvOffset; }
    void SetUvOffset(Engine::Vec2 offset);
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius);
    bool InvertedMask() const { return invertedMask_; }
    void SetInvertedMask(bool inverted);

    // The sprite's size in canvas units (its pixels at 100 per unit), zero without a sprite.
    Engine::Vec2 NativeSize() const;

    void AppendCommands(Render::DisplayList& list, const Render::Transform2D& m, float alpha) override;
    Render::DrawCommand MakeCommand(const Render::Transform2D& m, float alpha) const;

private:
    std::shared_ptr<const Render::Sprite> sprite_;
    Render::ImageStyle style_{};
    float cornerRadius_ = 0.0f;
    bool invertedMask_ = false;
};

}  // namespace UI
