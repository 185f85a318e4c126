#pragma once

#include <string_view>

namespace Engine {
class Object;
class World;
}  // namespace Engine

// The keyboard's object templates, registered with a world by name: a whole keyboard (background,
// rows stacked to fill it, a TavKeyboard using the two templates below), one row (keys left to right at
// the widths the keyboard gives them, centred) and one key (touch area, button, text or icon, three
// hold images "mid", "left" and "right"). No colour link uses a default key, which its start would
// put over the key that the key sets when it is built.
class KeyboardTemplates {
public:
    static constexpr std::string_view Keyboard = "Keyboard";
    static constexpr std::string_view Row = "KeyboardRow";
    static constexpr std::string_view Key = "KeyboardKey";

    static void Register(Engine::World& world);

    // The builders, for templates that start from these and change a part.
    static void BuildKeyboard(Engine::Object& o);
    static void BuildRow(Engine::Object& o);
    static void BuildKey(Engine::Object& o);
};
