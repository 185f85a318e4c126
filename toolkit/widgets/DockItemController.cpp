#include "toolkit/widgets/DockItemController.h"

#include "platform/tween/Shortcuts.h"

namespace Tarvel::TavUI {

namespace {
constexpr float IconScaleSelected = 1.2f;
constexpr float IconScaleDuration = 0.2f;
}  // namespace

void DockItemController::OnCreate() {
    if (iconImage) imageTransform_ = &iconImage->GetObject();
}

void DockItemController::ScaleIcon(float scale) {
    if (imageTransform_) Tween::ScaleTo(*imageTransform_, scale, IconScaleDuration);
}

void DockItemController::OnSelected() {
    if (backgroundTransform) backgroundTransform->Transform().SetLocalRotationZ(180.0f);
    if (backgroundOuterSafe) backgroundOuterSafe->SetColor(upColor);
    isSelected = true;
    ScaleIcon(IconScaleSelected);
}

void DockItemController::OnDeselected() {
    isSelected = false;
    if (backgroundTransform) backgroundTransform->Transform().SetLocalRotationZ(0.0f);
    if (backgroundOuterSafe) backgroundOuterSafe->SetColor(downColor);
    ScaleIcon(1.0f);
}

void DockItemController::OnClick() {
    if (isSelected) {
        onDockItemReClickedEvent.Invoke();
        return;
    }
    OnDockItemClicked.Raise(*this);
    onDockItemClickedEvent.Invoke();
}

void DockItemController::OnClickWithoutEvent() { OnDockItemClicked.Raise(*this); }

}  // namespace Tarvel::TavUI
