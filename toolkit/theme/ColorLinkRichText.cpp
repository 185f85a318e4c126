/*
 * Looks up the world label at creation, which also applies a key set earlier, and recolours it
 * each time the base class restyles.
 */
#include "toolkit/theme/ColorLinkRichText.h"

#include "platform/engine/Object.h"

namespace TavTools::TavTheme {

void ColorLinkRichText::OnCreate() {
    target_ = GetObject().GetComponent<UI::WorldLabel>();
    TargetFound();
}

void ColorLinkRichText::ApplyStyle() {
    if (!target_) return;
    const std::optional<Engine::Color> color = ActiveColor();
    if (!color) return;
    target_->SetColor(overrideAlpha ? *color : color->WithAlpha(target_->Color().a));
}

}  // namespace TavTools::TavTheme
