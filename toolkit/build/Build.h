#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/math/Vec2.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "toolkit/build/ClickRelay.h"
#include "toolkit/theme/UIColorLink.h"
#include "toolkit/widgets/GUIButton.h"
#include "toolkit/widgets/TavToggle.h"

// The small kit every screen builder uses: children, placement, themed colours and sprites, labels,
// images, buttons and toggles. Everything is created on the parent's world; call it between BeginBuild
// and EndBuild so that links and buttons are wired before any of them starts.
namespace Build {

// A new active child of `parent`, last among its siblings.
Engine::Object& Child(Engine::Object& parent, std::string_view name);

// Placement, in the parent's units (the canvas is 1080 wide).
// Fills the parent, `inset` in from every edge.
void Stretch(Engine::Object& o, float inset = 0.0f);
// Fills the parent with separate insets.
void Stretch(Engine::Object& o, float left, float top, float right, float bottom);
// A box of `size` pinned at `anchor` (0..1 of the parent, pivot at the same point), moved by `offset`.
void Place(Engine::Object& o, Engine::Vec2 anchor, Engine::Vec2 size, Engine::Vec2 offset = {});
// Full width, `height` high, its top `top` below the parent's top edge.
void TopStrip(Engine::Object& o, float top, float height, float sideInset = 0.0f);
// Full width, `height` high, its bottom `bottom` above the parent's bottom edge.
void BottomStrip(Engine::Object& o, float bottom, float height, float sideInset = 0.0f);

// The active theme's colour `styleKey` on the object's image or label. Without `overrideAlpha` the
// graphic keeps its own alpha (a faded or translucent element stays so).
TavTools::TavTheme::UIColorLink& Colour(Engine::Object& o, std::string_view styleKey, bool overrideAlpha = true);

// A plain (optionally rounded) rectangle in the theme colour `styleKey` (none: white, left as it is).
UI::Image& Panel(Engine::Object& o, std::string_view styleKey, float cornerRadius = 0.0f);
// An SVG sprite from the resources ("Sprites/Menu/lock"; none: set later), tinted by `styleKey` when one
// is given.
UI::Image& Icon(Engine::Object& o, std::string_view spritePath, std::string_view styleKey = {});

struct TextStyle {
    float size = 44.0f;
    bool bold = false;
    Render::TextAlign align = Render::TextAlign::Center;
    Render::TextVerticalAlign verticalAlign = Render::TextVerticalAlign::Middle;
    std::string_view colourKey{};
    bool wrap = false;
    // Shrinks the text down to this size to fit the box (0: never shrinks).
    float minSize = 0.0f;
};
// A label filling its object; it takes no taps so the button under it does.
UI::Label& Label(Engine::Object& o, std::string_view text, const TextStyle& style);
// A child named `name` that fills `parent` and shows `text`.
UI::Label& TextChild(Engine::Object& parent, std::string_view name, std::string_view text, const TextStyle& style);

// A button on the object's image (one is added when missing, transparent unless `styleKey` colours
// it); `onClick` is a configured entry, so copies of the object keep it.
Tarvel::OrinUI::GUIButton& Button(Engine::Object& o, std::function<void()> onClick, std::string_view styleKey = {},
                                  float cornerRadius = 0.0f);

// A tap on the object calls `call` with `target` (a component of the same subtree, so copies of a
// template call their own copy); a clear hit area is added when the object has no image.
ClickRelay& Tap(Engine::Object& o, Engine::Component& target, ClickRelay::Call call);
// A tap on the object runs `onClick` (a configured entry: capture references, not pointers, when the
// object is a template).
ClickRelay& Tap(Engine::Object& o, std::function<void()> onClick);

// An on/off switch: a pill in `offKey`/`onKey` colours with a round handle; `size` is the pill's.
struct ToggleParts {
    UI::Toggle* toggle = nullptr;
    TavToggle* look = nullptr;
};
ToggleParts Toggle(Engine::Object& o, bool on, Engine::Color offColour, Engine::Color onColour,
                   Engine::Vec2 size = {132.0f, 72.0f});

}  // namespace Build
