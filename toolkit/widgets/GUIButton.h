#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneEvent.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"

namespace Tarvel::OrinUI {

// A button with press, release and click events, an optional toggle mode, a pressed and a disabled look
// and an optional container that shifts while pressed. A toggle shows its pressed look as its on look:
// the first tap presses and turns it on, the second releases and turns it off. A toggle that is on and
// may not be turned off by a tap ignores the pointer until `OutsideToggleOff` (or `SetEnabled(true)`).
// The image on the button's own object shows the looks.
class GUIButton : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(GUIButton)
public:
    using SpritePtr = std::shared_ptr<const Render::Sprite>;

    Engine::Ref<Engine::Object> container;
    Engine::Vec2 containerOffset{};
    bool isToggle = false;
    bool canToggleOffByClick = false;
    bool selected = false;
    Engine::Ref<UI::Label> buttonText;
    SpritePtr buttonImage;
    Engine::Color buttonImageColor = Engine::Color::White();
    SpritePtr selectedImage;
    Engine::Color selectedImageColor = Engine::Color::White();
    SpritePtr disabledImage;
    Engine::Color disabledColor = Engine::Color::White();
    bool autoPointerUp = false;
    float autoPointerUpDelay = 0.1f;
    std::vector<Engine::Ref<Engine::Object>> toggleOnDisplayList;
    std::vector<Engine::Ref<Engine::Object>> toggleOffDisplayList;
    Engine::SceneEvent onClick;
    Engine::SceneEvent onDown;
    Engine::SceneEvent onUp;
    Engine::SceneEvent onToggleOn;
    Engine::SceneEvent onToggleOff;
    bool isEnabled = true;

    // Hides the component's own SetEnabled on purpose: this one is the button's enabled look and input.
    void SetEnabled(bool enabled);
    // Flips the toggle state without a click event or a look change besides the display lists.
    void OnToggle();
    // Turns a selected toggle off from outside: it releases, clicks and accepts input again.
    void OutsideToggleOff();
    void SetButtonText(std::string_view text);

    std::uint32_t HandledPointerEvents() const override { return UI::PointerDown | UI::PointerUp | UI::PointerClick; }
    void OnPointerDown(const UI::PointerEventData&) override;
    void OnPointerUp(const UI::PointerEventData&) override;
    void OnPointerClick(const UI::PointerEventData&) override;

protected:
    void OnStart() override;

private:
    void Press();
    void Release();
    void Click();
    void ApplyToggleState();
    void UpdateDisplayLists();
    void ShiftContainer(bool pressed);
    void ShowLook(const SpritePtr& sprite, Engine::Color color);

    Engine::Ref<UI::Image> image_;
    bool acceptsInput_ = true;
    // Whether the container sits at its pressed offset; a second press (enabling a selected toggle
    // again) or a release without a press must not move it further.
    bool containerShifted_ = false;
};

}  // namespace Tarvel::OrinUI
