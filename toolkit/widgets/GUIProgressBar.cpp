#include "toolkit/widgets/GUIProgressBar.h"

#include "platform/text/Numbers.h"

namespace Tarvel::OrinUI {

void GUIProgressBar::OnStart() {
    slider_ = GetObject().GetComponent<UI::Slider>();
    label_ = GetObject().GetComponentInChildren<UI::Label>();
    if (slider_) valueChanged_ = slider_->OnValueChanged.Add([this](float) { OnValueChanged(); });
    OnValueChanged();
}

void GUIProgressBar::OnValueChanged() {
    if (!slider_ || !label_) return;
    label_->SetText(Text::FormatFloat(slider_->Value()) + " %");
}

}  // namespace Tarvel::OrinUI
