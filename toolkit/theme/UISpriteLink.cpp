/*
 * Finds the image at creation and swaps its sprite on each restyle; without a key or active theme
 * the image keeps its sprite.
 */
#include "toolkit/theme/UISpriteLink.h"

#include "platform/engine/Object.h"

namespace TavTools::TavTheme {

void UISpriteLink::OnCreate() {
    target_ = GetObject().GetComponent<UI::Image>();
    TargetFound();
}

void UISpriteLink::ApplyStyle() {
    std::optional<Theme::SpritePtr> sprite = ActiveSprite();
    if (!sprite || !target_) return;
    target_->SetSprite(std::move(*sprite));
}

}  // namespace TavTools::TavTheme
