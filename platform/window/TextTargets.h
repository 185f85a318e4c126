#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Rect.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine
namespace UI {
class Label;
}

namespace Window {

// Finds what the player sees by its text, for the script lines that name a text instead of a path.
class TextTargets {
public:
    struct Shown {
        UI::Label* label = nullptr;
        // The part of the label's rect that shows: clipped by the masks above it and the screen (or the
        // camera's viewport for a world label), in screen points.
        Engine::Rect visible;
    };
    struct Tap {
        Engine::Object* target = nullptr;
        Engine::Vec2 point;
    };

    // Active, visible labels whose text is exactly `text` (markup removed), in drawing order (the last
    // is on top). A label counts as visible when it and its canvas groups are not transparent and some of
    // its rect shows.
    static std::vector<Shown> Find(Engine::World& world, std::string_view text);
    // The topmost shown label with that text whose object, or nearest ancestor, takes taps, and the
    // centre of its visible part; the reason when there is none, or when a tap there would go to
    // something else.
    static std::variant<Tap, std::string> TapTarget(Engine::World& world, std::string_view text);
    // The text a label shows: with markup on, without the tags and with the entities decoded.
    static std::string PlainText(const UI::Label& label);
    static std::string StripMarkup(std::string_view markup);
};

}  // namespace Window
