/*
 * Finds the interface graphic at creation and recolours it on each restyle, provided there is a
 * key, an active theme and a graphic.
 */
#include "toolkit/theme/UIColorLink.h"

#include "platform/engine/Object.h"

namespace TavTools::TavTheme {

void UIColorLink::OnCreate() {
    target_ = GetObject().GetComponent<UI::Graphic>();
    TargetFound();
}

void UIColorLink::ApplyStyle() {
    const std::optional<Engine::Color> color = ActiveColor();
    if (!color || !target_) return;
    target_->SetColor(overrideAlpha ? *color : color->WithAlpha(target_->Color().a));
}

}  // namespace TavTools::TavTheme
