/*
 * Shows one key's state and passes its pointer events on to the parent keyboard. The press itself
 * is kept in the keyboard, as isKeyDown and activeKey, which all its keys share; that is how a
 * finger can go down on one key and send another. Looks change by putting style names into the
 * colour links and by showing or hiding parts, and OnButtonRelease has to undo whatever
 * OnButtonPress did. Generation sets type, label and hold image before the key starts, since
 * OnStart picks the colours by type.
 */
#include "toolkit/keyboard/TavKeyboardKey.h"

#include "toolkit/keyboard/RectInsets.h"
#include "toolkit/keyboard/TavKeyboard.h"

void TavKeyboardKey::SetKey(const Engine::Ref<TavTools::TavTheme::UIColorLink>& link, const std::string& key) {
    // A template may leave a part out: an empty reference is skipped here and in Show, so callers
    // need no check of their own.
    if (link) link->SetActiveStyleKey(key);
}

void TavKeyboardKey::Show(const Engine::Ref<Engine::Object>& object, bool visible) {
    if (object) object->SetActive(visible);
}

void TavKeyboardKey::OnCreate() {
    canvasGroup_ = GetObject().GetComponent<UI::CanvasGroup>();
    keyImage_ = GetObject().GetComponent<UI::Image>();
    if (labelIconObj) labelIcon = labelIconObj->GetComponent<UI::Image>();
}

// Gives the key the idle colours of its type. The icon link takes the label's style names, so text
// and icon look alike.
void TavKeyboardKey::OnStart() {
    switch (keyType) {
        case KeyType::character:
            SetKey(backgroundColorLink, backgroundStyleKeyIdle);
            SetKey(labelColorLink, labelStyleKeyIdle);
            SetKey(iconColorLink, labelStyleKeyIdle);
            break;
        case KeyType::action:
            SetKey(backgroundColorLink, backgroundStyleActionKeyIdle);
            SetKey(labelColorLink, labelStyleActionKeyIdle);
            SetKey(iconColorLink, labelStyleActionKeyIdle);
            break;
        case KeyType::spacer:
            break;
    }
}

// The object itself stays active, so the gap keeps its width in the row. With its own image
// disabled it has nothing to touch, and with both label flags cleared SetDisabled will not bring a
// label back.
void TavKeyboardKey::SetSpacer() {
    keyType = KeyType::spacer;
    Show(labelTextObj, false);
    Show(labelIconObj, false);
    Show(buttonImageObj, false);
    hasLabelIcon = false;
    hasLabelText = false;
    if (keyImage_) keyImage_->SetEnabled(false);
}

void TavKeyboardKey::SetLabelText(std::string_view text) {
    Show(labelTextObj, true);
    Show(labelIconObj, false);
    // The two flags record what the key shows, so SetDisabled knows which of text and icon to
    // restore.
    hasLabelText = true;
    hasLabelIcon = false;
    // All three hold labels get the text as well, so it is right whichever hold image the layout
    // picks.
    for (const Engine::Ref<UI::Label>* label :
         {&labelText, &labelPressedLeftText, &labelPressedMidText, &labelPressedRightText})
        if (*label) (*label)->SetText(text);
}

void TavKeyboardKey::SetLabelIcon(std::shared_ptr<const Render::Sprite> sprite) {
    Show(labelTextObj, false);
    Show(labelIconObj, true);
    hasLabelIcon = true;
    hasLabelText = false;
    if (labelIcon) labelIcon->SetSprite(std::move(sprite));
}

// Uses the character styles whatever the type; an action key gets its own from OnStart.
void TavKeyboardKey::ApplyColors() {
    SetKey(backgroundColorLink, backgroundStyleKeyIdle);
    SetKey(labelColorLink, labelStyleKeyIdle);
    SetKey(iconColorLink, labelStyleKeyIdle);
}

// With unit 106, width 1 and a left offset of 0.5, keyWidth is 1.5 and the key is 159 wide. The
// button is inset 57 on the left and 4 on the right, so it runs from 57 to 155 with its centre at
// 106. The label moves 0.5 * 106 * 0.5 = 26.5 from the key's centre at 79.5, which is 106 too.
void TavKeyboardKey::UpdateWidth(float unit) {
    Engine::RectTransform& rect = Transform();
    const float h = rect.Height();
    if (buttonImageObj) {
        RectInsets::SetLeft(buttonImageObj->Transform(), leftClickableOffset * unit + 4.0f);
        RectInsets::SetRight(buttonImageObj->Transform(), rightClickableOffset * unit + 4.0f);
    }
    rect.SetSize({keyWidth * unit, h});
    if (labelTransform) {
        // Same size, centred on the visible button rather than on the whole touch area.
        Engine::RectTransform& label = labelTransform->Transform();
        label.SetSize({keyWidth * unit, h});
        label.SetAnchoredX((leftClickableOffset - rightClickableOffset) * unit * 0.5f);
    }
}

void TavKeyboardKey::SetDisabled(bool value) {
    // Acts on a change only, so repeated calls cost nothing and leave the current look alone.
    if (value == isDisabled) return;
    isDisabled = value;
    if (value) {
        if (canvasGroup_) canvasGroup_->SetAlpha(0.5f);
        // Either the label disappears or it is tinted; the tint goes straight onto the text or
        // image, past the colour link.
        if (hideLabelOnDisabled) {
            Show(labelTextObj, false);
            Show(labelIconObj, false);
        } else {
            if (hasLabelText && labelText) labelText->SetColor(disabledColor);
            if (hasLabelIcon && labelIcon) labelIcon->SetColor(disabledColor);
        }
        return;
    }
    if (canvasGroup_) canvasGroup_->SetAlpha(1.0f);
    // Only the part the key really uses comes back, so an icon key does not show its text object.
    if (hasLabelText) Show(labelTextObj, true);
    if (hasLabelIcon) Show(labelIconObj, true);
    SetKey(labelColorLink, labelStyleKeyIdle);
    SetKey(iconColorLink, labelStyleKeyIdle);
    // A link that already holds the idle key does not restyle, so a tint put on directly is undone here.
    if (!hideLabelOnDisabled) {
        if (hasLabelText && labelColorLink) labelColorLink->ApplyStyle();
        if (hasLabelIcon && iconColorLink) iconColorLink->ApplyStyle();
    }
}

// A character key with a hold image shows that image and keeps its background; without one, the
// background and icon change instead.
void TavKeyboardKey::OnButtonPress() {
    switch (keyType) {
        case KeyType::action:
            SetKey(backgroundColorLink, backgroundStyleActionKeyPressed);
            SetKey(labelColorLink, labelStyleActionKeyPressed);
            break;
        case KeyType::character:
            if (Engine::Object* hold = ButtonHoldImageObj()) {
                hold->SetActive(true);
                SetKey(labelColorLink, labelStyleKeyPressed);
            } else {
                SetKey(backgroundColorLink, backgroundStyleKeyPressed);
                SetKey(iconColorLink, labelStyleKeyPressed);
            }
            break;
        case KeyType::spacer:
            break;
    }
}

// Can run twice for one press, from KeyPressed and then OnPointerUp, or from SetActiveKey and then
// OnPointerExit. It therefore just sets the idle state and keeps no count.
void TavKeyboardKey::OnButtonRelease() {
    switch (keyType) {
        case KeyType::action:
            SetKey(backgroundColorLink, backgroundStyleActionKeyIdle);
            SetKey(labelColorLink, labelStyleActionKeyIdle);
            break;
        case KeyType::character:
            SetKey(backgroundColorLink, backgroundStyleKeyIdle);
            if (Engine::Object* hold = ButtonHoldImageObj()) {
                hold->SetActive(false);
                SetKey(labelColorLink, labelStyleKeyIdle);
            } else {
                SetKey(iconColorLink, labelStyleKeyIdle);
            }
            break;
        case KeyType::spacer:
            break;
    }
}

void TavKeyboardKey::OnPointerEnter(const UI::PointerEventData&) {
    TavKeyboard* k = ParentKeyboard();
    // Without a press in progress, moving over a key does nothing. The press may have begun on any
    // key of this keyboard.
    if (!k || isDisabled || !k->isKeyDown) return;
    k->SetActiveKey(this);
    OnButtonPress();
}

// Leaves no key active, so a lift between keys sends nothing. In a slide the exit of the old key
// has to arrive before the enter of the new one; the other way round it would clear the new key.
void TavKeyboardKey::OnPointerExit(const UI::PointerEventData&) {
    TavKeyboard* k = ParentKeyboard();
    if (!k || isDisabled) return;
    k->SetActiveKey(nullptr);
    OnButtonRelease();
}

void TavKeyboardKey::OnPointerDown(const UI::PointerEventData&) {
    TavKeyboard* k = ParentKeyboard();
    if (!k) return;
    // Set before the disabled check, so a finger that lands on a disabled key can still slide onto
    // an enabled one and press it.
    k->isKeyDown = true;
    if (isDisabled) return;
    k->SetActiveKey(this);
    OnButtonPress();
}

// Sends the keyboard's active key, which need not be this one: down on "a", slide to "s", lift,
// and "s" is sent once. There is no disabled check, because isKeyDown must be cleared wherever the
// lift lands, or mere movement would go on pressing keys.
void TavKeyboardKey::OnPointerUp(const UI::PointerEventData&) {
    TavKeyboard* k = ParentKeyboard();
    if (!k) return;
    k->isKeyDown = false;
    k->KeyPressed();
    OnButtonRelease();
}
