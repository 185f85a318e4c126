#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class World;
}
namespace Input {
class InputSystem;
}

namespace Window {

// Script commands that layers above the platform add to the script runner (a grid cell, an on-screen
// key, a screen state: types the platform cannot know). Registered once at start-up, on the main
// thread; a command registered under the name of a built-in one replaces it.
class ScriptCommandRegistry {
public:
    // What a command works with while it runs; valid only during the call.
    struct Context {
        Engine::World& world;
        Input::InputSystem& input;
        // Runs one frame.
        const std::function<void()>& stepFrame;
    };
    // Gets the words after the command's name; gives the reason when the line fails, none when it passed.
    using Command = std::function<std::optional<std::string>(Context& context, const std::vector<std::string>& args)>;
    // Whether a `key` value that is not a control string is a key of the keyboard on screen: none when
    // it is, else the reason.
    using KeyCheck = std::function<std::optional<std::string>(Engine::World& world, std::string_view key)>;

    static void Register(std::string name, Command command);
    // None when no command has that name.
    static const Command* Find(std::string_view name);
    static void SetKeyCheck(KeyCheck check);
    // Empty when none was set.
    static const KeyCheck& GetKeyCheck();
    // Forgets every command and the key check.
    static void Clear();
};

}  // namespace Window
