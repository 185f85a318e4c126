/*
 * Keeps an image's look and turns it into one draw command. Setters normalise their value, store
 * it only if it differs and then call SetDirty, so repeated writes of the same value cost nothing.
 * AppendCommands gets the command from MakeCommand and drops it when nothing would show.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/engine/Object.h"

namespace UI {

namespace {
template <typename T>
bool Assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

// Sprites compare by pointer, so another sprite object with equal contents still counts as a
// change.
void Image::SetSprite(std::shared_ptr<const Render::Sprite> sprite) {
    if (Assign(sprite_, sprite)) SetDirty();
}
void Image::SetImageType(Type type) {
    if (Assign(style_.mode, type)) SetDirty();
}
void Image::SetFillMethod(Render::FillMethod method) {
    if (Assign(style_.fillMethod, method)) SetDirty();
}
void Image::SetFillOrigin(int origin) {
    if (Assign(style_.fillOrigin, origin)) SetDirty();
}
void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so setting 1.5 on a full image changes nothing.
    if (Assign(style_.fillAmount, std::clamp(amount, 0.0f, 1.0f))) SetDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    if (Assign(style_.fillClockwise, clockwise)) SetDirty();
}
void Image::SetPreserveAspect(bool preserve) {
    if (Assign(style_.preserveAspect, preserve)) SetDirty();
}
void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The lower bound keeps the multiplier above zero.
    if (Assign(style_.pixelsPerUnitMultiplier, std::max(multiplier, 0.01f))) SetDirty();
}
void Image::SetUvOffset(Engine::Vec2 offset) {
    if (Assign(style_.uvOffset, offset)) SetDirty();
}
void Image::SetCornerRadius(float radius) {
    if (Assign(cornerRadius_, std::max(radius, 0.0f))) SetDirty();
}
void Image::SetInvertedMask(bool inverted) {
    if (Assign(invertedMask_, inverted)) SetDirty();
}

Engine::Vec2 Image::NativeSize() const {
    if (!sprite_) return {};
    // A sprite 64 wide at 50 pixels per unit comes out 128 wide; at 100 it keeps its pixel size.
    const float k = 100.0f / sprite_->PixelsPerUnit();
    return {sprite_->Size().x * k, sprite_->Size().y * k};
}

// Builds the command without testing visibility; that is left to AppendCommands. The passed alpha
// multiplies the image's own, so 0.5 and 0.5 give 0.25.
Render::DrawCommand Image::MakeCommand(const Render::Transform2D& m, float alpha) const {
    Render::DrawCommand c;
    c.kind = Render::CommandKind::Image;
    c.transform = m;
    c.rect = Transform().LocalRect();
    const Engine::Color col = Color();
    c.color = col.WithAlpha(col.a * alpha);
    c.cornerRadius = cornerRadius_;
    c.sprite = sprite_;
    c.image = style_;
    return c;
}

void Image::AppendCommands(Render::DisplayList& list, const Render::Transform2D& m, float alpha) {
    Render::DrawCommand c = MakeCommand(m, alpha);
    if (c.color.a <= 0.0f) return;
    // A filled image with amount 0 covers no area, so no command is added.
    if (style_.mode == Render::ImageMode::Filled && style_.fillAmount <= 0.0f) return;
    list.Add(std::move(c));
}

}  // namespace UI
