/*
 * Builds the object trees behind the three registered template names. BuildKeyboard gives its
 * TavKeyboard only the names of the row and key templates, and TavKeyboard::GenerateKeyboard later
 * instantiates them by those names, a row under the keyboard and the keys under the row. BuildKey
 * makes each part of a key and stores references to it in TavKeyboardKey, which from then on
 * switches the parts on and off, resizes them and changes their style keys.
 */
#include "toolkit/keyboard/KeyboardTemplates.h"

#include <string>

#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "toolkit/keyboard/TavKeyboard.h"
#include "toolkit/keyboard/TavKeyboardKey.h"
#include "toolkit/theme/UIColorLink.h"

namespace {

using TavTools::TavTheme::UIColorLink;

// The height a key starts with; the row's layout group controls the height of its keys.
constexpr float kKeyHeight = 150.0f;
constexpr float kButtonInsetY = 8.0f;
constexpr float kCornerRadius = 16.0f;
constexpr float kLetterSize = 58.0f;
constexpr float kHoldLetterSize = 78.0f;
// How far the top of a hold image lies above the top edge of its key.
constexpr float kHoldRise = 124.0f;
constexpr float kIconSize = 60.0f;

// A key set here applies as soon as the link finds its target, also on objects first shown later.
UIColorLink& LinkStyle(Engine::Object& o, std::string_view styleKey = {}) {
    auto& link = o.AddComponent<UIColorLink>();
    // With the default key off, the link keeps the style key set here or the one TavKeyboardKey
    // sets later.
    link.useDefaultStyleKey = false;
    link.SetActiveStyleKey(styleKey);
    return link;
}

UI::Label& LetterLabel(Engine::Object& o, float size) {
    auto& label = o.AddComponent<UI::Label>();
    label.SetFontSize(size);
    label.SetBold(true);
    label.SetWrapping(false);
    label.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
    // Letters take no raycasts, so a touch on one reaches the touch area of the key beneath it.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

void KeyboardTemplates::BuildKeyboard(Engine::Object& o) {
    o.AddComponent<UI::Image>();
    LinkStyle(o, "keyboard_back");
    auto& rows = o.AddComponent<UI::VerticalLayoutGroup>();
    rows.SetPadding({0, 0, 14, 14});
    // Rows get the full width and equal treatment in height from this group; the margin at the
    // sides comes from TavKeyboard's sideSpacing, which FitKeyWidths takes off before it sizes the
    // keys.
    rows.SetChildControlWidth(true);
    rows.SetChildControlHeight(true);
    rows.SetChildForceExpandWidth(true);
    rows.SetChildForceExpandHeight(true);
    auto& keyboard = o.AddComponent<TavKeyboard>();
    // Only names are stored, so the row and key templates must be registered by the time
    // GenerateKeyboard runs, not when this builder does.
    keyboard.keyPrefab = std::string(KeyboardTemplates::Key);
    keyboard.rowPrefab = std::string(KeyboardTemplates::Row);
}

void KeyboardTemplates::BuildRow(Engine::Object& o) {
    auto& keys = o.AddComponent<UI::HorizontalLayoutGroup>();
    keys.SetChildAlignment(UI::TextAnchor::MiddleCenter);
    // Widths must stay out of the layout's control: TavKeyboardKey::UpdateWidth sets them, and a
    // controlled or expanded width would undo its scaling. Centring then splits what a shorter row
    // leaves over between its two ends.
    keys.SetChildControlWidth(false);
    keys.SetChildControlHeight(true);
    keys.SetChildForceExpandWidth(false);
    keys.SetChildForceExpandHeight(true);
}

namespace {

// A hold image over the key's button and rising above it, as wide as the button so that its neighbours
// never cover it.
Engine::Object& BuildHold(Engine::World& world, Engine::Object& key, TavKeyboardKey& k, std::string_view id,
                          Engine::Ref<Engine::Object>& textObj, Engine::Ref<UI::Label>& text) {
    auto& hold = world.CreateObject("Hold " + std::string(id), &key);
    hold.Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    hold.Transform().SetOffsetMin({4.0f, kButtonInsetY});
    // The top offset is positive, so the image reaches past the key. On a key 100 wide and 150
    // high it spans 4 to 96 across and 8 to 274 upwards, where 274 is 150 + 124.
    hold.Transform().SetOffsetMax({-4.0f, kHoldRise});
    auto& image = hold.AddComponent<UI::Image>();
    image.SetCornerRadius(kCornerRadius);
    // The image covers part of the row above while it shows, and must not take the touches meant
    // for the keys there.
    image.SetRaycastTarget(false);
    LinkStyle(hold, "keyboard_key_hold_back");
    auto& label = world.CreateObject("Text", &hold);
    // The letter takes the upper half of the image, 141 to 274 in a key 150 high, which puts it
    // just above the button (8 to 142) and so clear of the finger.
    label.Transform().SetAnchors({0.0f, 0.5f}, {1.0f, 1.0f});
    label.Transform().SetSizeDelta({0.0f, 0.0f});
    text = &LetterLabel(label, kHoldLetterSize);
    LinkStyle(label, "keyboard_key_hold_label");
    textObj = &label;
    // Hidden until OnButtonPress shows the one hold image that the layout chose for this key.
    hold.SetActive(false);
    // GenerateKeyboard compares this id with the layout key's hoverObjectId, and copies the two
    // offsets to the key when they match.
    k.hoverImages.push_back({std::string(id), &hold, 0.0f, 80.0f});
    return hold;
}

}  // namespace

void KeyboardTemplates::BuildKey(Engine::Object& o) {
    Engine::World& world = *o.GetWorld();
    o.Transform().SetSizeDelta({100.0f, kKeyHeight});
    o.AddComponent<UI::Image>().SetColor(Engine::Color::Clear());  // the touch area
    // TavKeyboardKey looks up the image and this group on its own object in OnCreate, so both are
    // added ahead of it.
    o.AddComponent<UI::CanvasGroup>();
    auto& key = o.AddComponent<TavKeyboardKey>();

    auto& button = world.CreateObject("Button", &o);
    button.Transform().SetStretch();
    // A button 134 high in a key of 150. UpdateWidth later rewrites the left and right offsets and
    // keeps these vertical ones.
    button.Transform().SetOffsetMin({4.0f, kButtonInsetY});
    button.Transform().SetOffsetMax({-4.0f, -kButtonInsetY});
    auto& buttonImage = button.AddComponent<UI::Image>();
    buttonImage.SetCornerRadius(kCornerRadius);
    buttonImage.SetRaycastTarget(false);
    key.buttonImageObj = &button;
    key.backgroundColorLink = &LinkStyle(button);

    // Text and icon share this parent, so UpdateWidth can centre either of them on the button by
    // moving one object.
    auto& label = world.CreateObject("Label", &o);
    label.Transform().SetStretch();
    key.labelTransform = &label;
    auto& text = world.CreateObject("Text", &label);
    text.Transform().SetStretch();
    key.labelText = &LetterLabel(text, kLetterSize);
    key.labelColorLink = &LinkStyle(text);
    key.labelTextObj = &text;
    auto& icon = world.CreateObject("Icon", &label);
    icon.Transform().SetFixed({0.5f, 0.5f}, {kIconSize, kIconSize});
    auto& iconImage = icon.AddComponent<UI::Image>();
    iconImage.SetPreserveAspect(true);
    iconImage.SetRaycastTarget(false);
    key.iconColorLink = &LinkStyle(icon);
    key.labelIconObj = &icon;
    // A key starts out showing text, in line with hasLabelText being true; SetLabelIcon swaps the
    // two.
    icon.SetActive(false);

    BuildHold(world, o, key, "mid", key.labelPressedMidTextObj, key.labelPressedMidText);
    BuildHold(world, o, key, "left", key.labelPressedLeftTextObj, key.labelPressedLeftText);
    BuildHold(world, o, key, "right", key.labelPressedRightTextObj, key.labelPressedRightText);

    // Style names for the colour links. The icon has none of its own: TavKeyboardKey gives its
    // link the label names.
    key.backgroundStyleKeyIdle = "keyboard_key_back_idle";
    key.backgroundStyleKeyPressed = "keyboard_key_back_pressed";
    key.backgroundStyleKeyDisabled = "keyboard_key_back_disabled";
    key.backgroundStyleActionKeyIdle = "keyboard_action_key_back_idle";
    key.backgroundStyleActionKeyPressed = "keyboard_action_key_back_pressed";
    key.backgroundStyleActionKeyDisabled = "keyboard_action_key_back_disabled";
    key.labelStyleKeyIdle = "keyboard_key_label_idle";
    key.labelStyleKeyPressed = "keyboard_key_label_pressed";
    key.labelStyleKeyDisabled = "keyboard_key_label_disabled";
    key.labelStyleActionKeyIdle = "keyboard_action_key_label_idle";
    key.labelStyleActionKeyPressed = "keyboard_action_key_label_pressed";
    key.labelStyleActionKeyDisabled = "keyboard_action_key_label_disabled";
    // Tints the text or icon of a disabled key, but only where hideLabelOnDisabled is turned off;
    // otherwise the label is hidden instead.
    key.disabledColor = {0.55f, 0.57f, 0.6f, 1.0f};
}

void KeyboardTemplates::Register(Engine::World& world) {
    world.RegisterTemplate(std::string(Keyboard), BuildKeyboard);
    world.RegisterTemplate(std::string(Row), BuildRow);
    world.RegisterTemplate(std::string(Key), BuildKey);
}
