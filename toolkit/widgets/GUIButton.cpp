#include "toolkit/widgets/GUIButton.h"

namespace Tarvel::OrinUI {

void GUIButton::OnStart() { SetEnabled(isEnabled); }

void GUIButton::ShowLook(const SpritePtr& sprite, Engine::Color color) {
    if (!image_) return;
    image_->SetSprite(sprite);
    image_->SetColor(color);
}

void GUIButton::SetEnabled(bool enabled) {
    image_ = GetObject().GetComponent<UI::Image>();
    if (enabled) {
        ShowLook(buttonImage, buttonImageColor);
        acceptsInput_ = true;
        if (isToggle) {
            ApplyToggleState();
            if (selected) Press();
        }
    } else {
        acceptsInput_ = false;
        ShowLook(disabledImage, disabledColor);
    }
    isEnabled = enabled;
}

void GUIButton::UpdateDisplayLists() {
    for (const auto& o : toggleOnDisplayList)
        if (o) o->SetActive(selected);
    for (const auto& o : toggleOffDisplayList)
        if (o) o->SetActive(!selected);
}

void GUIButton::ApplyToggleState() {
    UpdateDisplayLists();
    if (!selected) {
        onToggleOff.Invoke();
    } else {
        if (!canToggleOffByClick) acceptsInput_ = false;
        onToggleOn.Invoke();
    }
}

void GUIButton::Press() {
    onDown.Invoke();
    if (selectedImage) ShowLook(selectedImage, selectedImageColor);
    if (container) ShiftContainer(true);
    if (autoPointerUp) {
        Invoke("Release", autoPointerUpDelay, [this] { Release(); });
        Invoke("Click", autoPointerUpDelay, [this] { Click(); });
    }
}

void GUIButton::Release() {
    onUp.Invoke();
    if (selectedImage) ShowLook(buttonImage, buttonImageColor);
    if (container) ShiftContainer(false);
}

void GUIButton::ShiftContainer(bool pressed) {
    if (pressed == containerShifted_) return;
    containerShifted_ = pressed;
    Engine::RectTransform& rect = container->Transform();
    const Engine::Vec2 shift = pressed ? Engine::Vec2{containerOffset.x, -containerOffset.y}
                                       : Engine::Vec2{-containerOffset.x, containerOffset.y};
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

void GUIButton::Click() {
    onClick.Invoke();
    if (isToggle) {
        selected = !selected;
        ApplyToggleState();
    }
}

void GUIButton::OnPointerDown(const UI::PointerEventData&) {
    if (acceptsInput_ && isEnabled && (!isToggle || !selected)) Press();
}

void GUIButton::OnPointerUp(const UI::PointerEventData&) {
    if (!autoPointerUp && acceptsInput_ && isEnabled && (!isToggle || selected)) Release();
}

void GUIButton::OnPointerClick(const UI::PointerEventData&) {
    if (acceptsInput_ && isEnabled) Click();
}

void GUIButton::OnToggle() {
    selected = !selected;
    ApplyToggleState();
}

void GUIButton::OutsideToggleOff() {
    if (!selected) return;
    acceptsInput_ = true;
    Release();
    Click();
}

void GUIButton::SetButtonText(std::string_view text) {
    if (buttonText) buttonText->SetText(text);
}

}  // namespace Tarvel::OrinUI
