/*
 * Holds what a world sprite looks like and turns it into one draw command on request. Setters that
 * find a different value store it and mark the world for drawing, as do enabling and disabling.
 * AppendCommands takes the matrix from its caller and reads the rest from the fields.
 */
#include "platform/ui/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace UI {

void SpriteRenderer::Changed() const {
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Render::Sprite> sprite) {
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    Changed();
}

void SpriteRenderer::SetColor(Engine::Color color) {
    if (color_ == color) return;
    color_ = color;
    Changed();
}

void SpriteRenderer::SetSortingLayerName(std::string_view layer) {
    if (layer_ == layer) return;
    layer_.assign(layer);
    Changed();
}

void SpriteRenderer::SetSortingOrder(int order) {
    if (order_ == order) return;
    order_ = order;
    Changed();
}

Engine::Vec2 SpriteRenderer::Size() const {
    // An explicit size also outlasts later sprite changes, as nothing clears sizeSet_. Otherwise
    // 200 pixels at 100 per unit make 2 units.
    if (sizeSet_ || !sprite_) return size_;
    const float ppu = sprite_->PixelsPerUnit();
    return {sprite_->Size().x / ppu, sprite_->Size().y / ppu};
}

void SpriteRenderer::SetSize(Engine::Vec2 size) {
    sizeSet_ = true;
    if (size_ == size) return;
    size_ = size;
    Changed();
}

void SpriteRenderer::SetCornerRadius(float radius) {
    radius = std::max(radius, 0.0f);
    if (cornerRadius_ == radius) return;
    cornerRadius_ = radius;
    Changed();
}

void SpriteRenderer::AppendCommands(Render::DisplayList& list, const Render::Transform2D& m) const {
    // A fully transparent renderer adds no command.
    if (color_.a <= 0.0f) return;
    const Engine::Vec2 s = Size();
    Render::DrawCommand c;
    c.kind = Render::CommandKind::Image;
    c.transform = m;
    // Centred on the local origin: a 2 x 1 size gives {-1, -0.5, 2, 1}.
    c.rect = {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
    c.color = color_;
    c.sprite = sprite_;
    c.cornerRadius = cornerRadius_;
    list.Add(std::move(c));
}

}  // namespace UI
