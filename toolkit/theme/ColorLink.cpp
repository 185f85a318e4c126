/*
 * Finds the sprite renderer at creation and recolours it on each restyle; without a renderer, key
 * or active theme the colour stays untouched.
 */
#include "toolkit/theme/ColorLink.h"

#include "platform/engine/Object.h"

namespace TavTools::TavTheme {

void ColorLink::OnCreate() {
    target_ = GetObject().GetComponent<UI::SpriteRenderer>();
    TargetFound();
}

void ColorLink::ApplyStyle() {
    if (!target_) return;
    const std::optional<Engine::Color> color = ActiveColor();
    if (!color) return;
    target_->SetColor(overrideAlpha ? *color : color->WithAlpha(target_->Color().a));
}

}  // namespace TavTools::TavTheme
