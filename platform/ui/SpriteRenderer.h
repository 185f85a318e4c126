#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/render/DisplayList.h"
#include "platform/render/Sprite.h"

namespace UI {

// A sprite in the world, centred on its object and drawn through the camera. Its size in world units is
// the sprite's pixels over its pixels-per-unit, unless set (a sprite-less renderer draws a plain rect of
// its size, rounded by `CornerRadius`). The world draws in sorting-layer order, then sorting order, then
// hierarchy order.
class SpriteRenderer final : public Engine::Component {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    const std::shared_ptr<const Render::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Render::Sprite> sprite);
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color);
    const std::string& SortingLayerName() const { return layer_; }
    void SetSortingLayerName(std::string_view layer);
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order);
    Engine::Vec2 Size() const;
    void SetSize(Engine::Vec2 size);
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius);

    void AppendCommands(Render::DisplayList& list, const Render::Transform2D& m) const;

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed() const;
    std::shared_ptr<const Render::Sprite> sprite_;
    Engine::Color color_ = Engine::Color::White();
    std::string layer_ = "Default";
    int order_ = 0;
    bool sizeSet_ = false;
    Engine::Vec2 size_{1.0f, 1.0f};
    float cornerRadius_ = 0.0f;
};

}  // namespace UI
