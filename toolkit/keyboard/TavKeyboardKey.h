#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "toolkit/keyboard/HoverImage.h"
#include "toolkit/keyboard/KeyType.h"
#include "toolkit/theme/UIColorLink.h"

class TavKeyboard;

// One key of the on-screen keyboard, on each object made from the keyboard's key template. It shows a
// text or an icon, takes its colours through three colour links and the twelve style keys below, shows
// its hold image while a character key is held, and turns pointer events into the keyboard's
// active-key protocol. The template fills the object references; generation fills the rest.
class TavKeyboardKey : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(TavKeyboardKey)
public:
    std::string keyId;
    std::string keyValue;
    float keyWidth = 1.0f;
    float leftClickableOffset = 0.0f;
    float rightClickableOffset = 0.0f;
    bool isDisabled = false;
    bool hideLabelOnDisabled = true;
    Engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    float labelOffsetY = 80.0f;
    float labelOffsetX = 0.0f;
    KeyType keyType = KeyType::spacer;

    Engine::Ref<Engine::Object> buttonImageObj;
    Engine::Ref<Engine::Object> labelTextObj;
    Engine::Ref<Engine::Object> labelIconObj;
    Engine::Ref<Engine::Object> labelPressedMidTextObj;
    Engine::Ref<Engine::Object> labelPressedLeftTextObj;
    Engine::Ref<Engine::Object> labelPressedRightTextObj;
    // The object whose rectangle is the label's.
    Engine::Ref<Engine::Object> labelTransform;

    bool hasLabelIcon = false;
    bool hasLabelText = true;
    std::vector<HoverImage> hoverImages;

    Engine::Ref<UI::Label> labelText;
    Engine::Ref<UI::Label> labelPressedMidText;
    Engine::Ref<UI::Label> labelPressedLeftText;
    Engine::Ref<UI::Label> labelPressedRightText;
    // Found at creation on `labelIconObj`.
    Engine::Ref<UI::Image> labelIcon;

    Engine::Ref<TavTools::TavTheme::UIColorLink> backgroundColorLink;
    Engine::Ref<TavTools::TavTheme::UIColorLink> labelColorLink;
    Engine::Ref<TavTools::TavTheme::UIColorLink> iconColorLink;

    std::string backgroundStyleKeyIdle;
    std::string backgroundStyleKeyPressed;
    std::string backgroundStyleKeyDisabled;
    std::string backgroundStyleActionKeyIdle;
    std::string backgroundStyleActionKeyPressed;
    std::string backgroundStyleActionKeyDisabled;
    std::string labelStyleKeyIdle;
    std::string labelStyleKeyPressed;
    std::string labelStyleKeyDisabled;
    std::string labelStyleActionKeyIdle;
    std::string labelStyleActionKeyPressed;
    std::string labelStyleActionKeyDisabled;

    TavKeyboard* ParentKeyboard() const { return parentKeyboard_.Get(); }
    void SetParentKeyboard(TavKeyboard* keyboard) { parentKeyboard_ = keyboard; }
    Engine::Object* ButtonHoldImageObj() const { return buttonHoldImageObj_.Get(); }
    void SetButtonHoldImageObj(Engine::Object* object) { buttonHoldImageObj_ = object; }
    // Copied from the layout; the row template's arrangement, not the key, decides what they do.
    bool OverrideSpacing() const { return overrideSpacing_; }
    void SetOverrideSpacing(bool value) { overrideSpacing_ = value; }
    float LeftSpacing() const { return leftSpacing_; }
    void SetLeftSpacing(float value) { leftSpacing_ = value; }
    float RightSpacing() const { return rightSpacing_; }
    void SetRightSpacing(float value) { rightSpacing_ = value; }

    // A gap: shows nothing and takes no touches.
    void SetSpacer();
    void SetLabelText(std::string_view text);
    void SetLabelIcon(std::shared_ptr<const Render::Sprite> sprite);
    void ApplyColors();
    // The key spans its width and both clickable offsets times `unit`; its button is inset by the
    // offsets plus 4 on each side.
    void UpdateWidth(float unit);
    void SetDisabled(bool value);

    void OnButtonPress();
    void OnButtonRelease();

    std::uint32_t HandledPointerEvents() const override {
        return UI::PointerEnter | UI::PointerExit | UI::PointerDown | UI::PointerUp;
    }
    void OnPointerEnter(const UI::PointerEventData&) override;
    void OnPointerExit(const UI::PointerEventData&) override;
    void OnPointerDown(const UI::PointerEventData&) override;
    void OnPointerUp(const UI::PointerEventData&) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static void SetKey(const Engine::Ref<TavTools::TavTheme::UIColorLink>& link, const std::string& key);
    static void Show(const Engine::Ref<Engine::Object>& object, bool visible);

    Engine::Ref<TavKeyboard> parentKeyboard_;
    Engine::Ref<Engine::Object> buttonHoldImageObj_;
    Engine::Ref<UI::CanvasGroup> canvasGroup_;
    Engine::Ref<UI::Image> keyImage_;
    bool overrideSpacing_ = false;
    float leftSpacing_ = 0.0f;
    float rightSpacing_ = 0.0f;
};
