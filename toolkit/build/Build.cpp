/*
 * Free functions that assemble interface objects: Child creates them, a few set transforms, and
 * the rest add components and wire them together. The larger helpers are made of the smaller ones:
 * Button lays a Child, stretched and painted by Panel, under its clear image, while Panel, Icon
 * and Label pass a nonempty style key on to Colour. Nothing is stored here; the functions change
 * the object they are given and hand back what they added or found on it.
 */
#include "toolkit/build/Build.h"

#include <utility>

#include "platform/engine/World.h"
#include "toolkit/theme/SpriteResource.h"

namespace Build {

using TavTools::TavTheme::UIColorLink;

Engine::Object& Child(Engine::Object& parent, std::string_view name) {
    Engine::World* world = parent.GetWorld();
    return world->CreateObject(std::string(name), &parent);
}

void Stretch(Engine::Object& o, float inset) { Stretch(o, inset, inset, inset, inset); }

void Stretch(Engine::Object& o, float left, float top, float right, float bottom) {
    auto& t = o.Transform();
    t.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    t.SetPivot({0.5f, 0.5f});
    // Offsets are measured from the anchors with y pointing up, so the right and top insets are
    // negated: left 10, top 20, right 30, bottom 40 give a minimum of (10, 40) and a maximum of
    // (-30, -20).
    t.SetOffsetMin({left, bottom});
    t.SetOffsetMax({-right, -top});
}

void Place(Engine::Object& o, Engine::Vec2 anchor, Engine::Vec2 size, Engine::Vec2 offset) {
    auto& t = o.Transform();
    t.SetAnchors(anchor, anchor);
    // With the pivot on the anchor the box lines up with the parent's edge instead of straddling
    // it: anchor (1, 1) puts its top right corner on the parent's, and an offset of (-10, -10)
    // then moves it inward.
    t.SetPivot(anchor);
    t.SetSizeDelta(size);
    t.SetAnchoredPosition(offset);
}

void TopStrip(Engine::Object& o, float top, float height, float sideInset) {
    auto& t = o.Transform();
    t.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    t.SetPivot({0.5f, 1.0f});
    // The anchors already span the parent's width, so x is a correction to that width: a side
    // inset of 40 in a parent 1080 wide gives -80, a strip 1000 wide, and the centred pivot leaves
    // 40 free on either side.
    t.SetSizeDelta({-2.0f * sideInset, height});
    // Anchor and pivot both sit on the top edge, so going down is negative and the height does not
    // shift the strip's top.
    t.SetAnchoredPosition({0.0f, -top});
}

void BottomStrip(Engine::Object& o, float bottom, float height, float sideInset) {
    auto& t = o.Transform();
    t.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    t.SetPivot({0.5f, 0.0f});
    t.SetSizeDelta({-2.0f * sideInset, height});
    t.SetAnchoredPosition({0.0f, bottom});
}

UIColorLink& Colour(Engine::Object& o, std::string_view styleKey, bool overrideAlpha) {
    auto& link = o.AddComponent<UIColorLink>();
    // Without a default key the link's start keeps the key set here.
    link.useDefaultStyleKey = false;
    link.overrideAlpha = overrideAlpha;
    link.SetActiveStyleKey(styleKey);
    return link;
}

UI::Image& Panel(Engine::Object& o, std::string_view styleKey, float cornerRadius) {
    auto* image = o.GetComponent<UI::Image>();
    // An image already on the object is reused and only its corner radius changes; a nonempty key
    // still adds a colour link.
    if (!image) image = &o.AddComponent<UI::Image>();
    image->SetCornerRadius(cornerRadius);
    if (!styleKey.empty()) Colour(o, styleKey);
    return *image;
}

UI::Image& Icon(Engine::Object& o, std::string_view spritePath, std::string_view styleKey) {
    auto& image = o.AddComponent<UI::Image>();
    if (!spritePath.empty()) image.SetSprite(TavTools::TavTheme::SpriteResource::Load(spritePath));
    image.SetPreserveAspect(true);
    // Taps pass through the icon to whatever lies under it, such as the hit image made by Button
    // or Tap.
    image.SetRaycastTarget(false);
    if (!styleKey.empty()) Colour(o, styleKey);
    return image;
}

UI::Label& Label(Engine::Object& o, std::string_view text, const TextStyle& style) {
    auto& label = o.AddComponent<UI::Label>();
    label.SetText(text);
    label.SetFontSize(style.size);
    label.SetBold(style.bold);
    label.SetAlignment(style.align, style.verticalAlign);
    label.SetWrapping(style.wrap);
    // The upper limit is the normal size, so text can shrink but not grow: size 44 with minSize 20
    // stays between 20 and 44.
    if (style.minSize > 0.0f) {
        label.SetFontSizeRange(style.minSize, style.size);
        label.SetAutoSize(true);
    }
    label.SetRaycastTarget(false);
    if (!style.colourKey.empty()) Colour(o, style.colourKey);
    return label;
}

UI::Label& TextChild(Engine::Object& parent, std::string_view name, std::string_view text, const TextStyle& style) {
    Engine::Object& o = Child(parent, name);
    Stretch(o);
    return Label(o, text, style);
}

Tarvel::OrinUI::GUIButton& Button(Engine::Object& o, std::function<void()> onClick, std::string_view styleKey,
                                  float cornerRadius) {
    // The button repaints the image on its own object with its looks, so that image is a clear hit area
    // and the themed face is a child under the button's content.
    auto* hit = o.GetComponent<UI::Image>();
    if (!hit) hit = &o.AddComponent<UI::Image>();
    const Engine::Color clear{1.0f, 1.0f, 1.0f, 0.0f};
    hit->SetColor(clear);
    if (!styleKey.empty()) {
        Engine::Object& face = Child(o, "Face");
        // Child adds the face last, which would draw it over content the button already has, so it
        // is moved to the front of the sibling order.
        face.SetAsFirstSibling();
        Stretch(face);
        Panel(face, styleKey, cornerRadius).SetRaycastTarget(false);
    }
    auto& button = o.AddComponent<Tarvel::OrinUI::GUIButton>();
    // All three colours are the same clear white, so painting any of them leaves the hit image
    // invisible and the face in view.
    button.buttonImageColor = clear;
    button.selectedImageColor = clear;
    button.disabledColor = clear;
    // An empty function is not registered, so a button can be built without a handler.
    if (onClick) button.onClick.AddConfigured(std::move(onClick));
    return button;
}

ClickRelay& Tap(Engine::Object& o, Engine::Component& target, ClickRelay::Call call) {
    if (!o.GetComponent<UI::Image>()) o.AddComponent<UI::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto& relay = o.AddComponent<ClickRelay>();
    // The relay hands the target over as a plain Engine::Component, so `call` must cast it to the
    // type that `target` really has.
    relay.target = &target;
    relay.call = call;
    return relay;
}

ClickRelay& Tap(Engine::Object& o, std::function<void()> onClick) {
    if (!o.GetComponent<UI::Image>()) o.AddComponent<UI::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto& relay = o.AddComponent<ClickRelay>();
    relay.onClick.AddConfigured(std::move(onClick));
    return relay;
}

ToggleParts Toggle(Engine::Object& o, bool on, Engine::Color offColour, Engine::Color onColour, Engine::Vec2 size) {
    o.Transform().SetSizeDelta(size);
    auto& back = o.AddComponent<UI::Image>();
    back.SetCornerRadius(size.y * 0.5f);
    auto& toggle = o.AddComponent<UI::Toggle>();
    // The starting value is set without notifying, so building the switch does not count as a
    // user's change.
    toggle.SetIsOnWithoutNotify(on);

    Engine::Object& handle = Child(o, "Handle");
    // Leaves 6 units above and below the handle: a height of 72 gives a knob of 60. The height
    // must be more than 12.
    const float knob = size.y - 12.0f;
    Place(handle, {0.5f, 0.5f}, {knob, knob});
    auto& knobImage = handle.AddComponent<UI::Image>();
    knobImage.SetCornerRadius(knob * 0.5f);
    knobImage.SetRaycastTarget(false);

    auto& look = o.AddComponent<TavToggle>();
    look.offColor = offColour;
    look.onColor = onColour;
    look.background = &back;
    look.handle = &handle;
    // Half of width minus height: 132 by 72 gives 30. A handle moved that far from the middle has
    // its centre 36 from the pill's end, equal to the end's radius, so the 6 unit margin holds
    // there too.
    look.handleMoveDistance = (size.x - size.y) * 0.5f;
    return {&toggle, &look};
}

}  // namespace Build
