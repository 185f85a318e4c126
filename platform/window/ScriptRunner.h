#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

namespace Engine {
class World;
}
namespace Input {
class InputSystem;
}

namespace Window {

// Plays a script against a world, one command per line ("#" starts a comment):
//   frames N              run N frames
//   tap "Menu/Screen/[Day]#2"   press and release at the centre of the object (the k-th same-named sibling
//                         with #k), one frame each; the tap goes through hit testing like a finger's
//   tap-text "TEXT"       press and release at the centre of the visible part of the topmost label that
//                         shows TEXT, whose object or nearest ancestor takes taps; fails when the tap
//                         would go to something else
//   key X                 a key press (letters upper-cased with Turkish rules; "[backspace]" etc. as is);
//                         fails unless X is a control key or, by the registered key check, a key of the
//                         keyboard on screen
//   back                  the back action
//   screenshot FILE.png   writes the last drawn frame
//   expect-active PATH    fails unless the object exists and is active in the hierarchy
//   expect-text "TEXT"    fails unless an active, visible label shows exactly TEXT (markup removed)
//   log-contains TEXT     fails unless a log line written since the script started contains TEXT
// Paths and texts may be quoted (needed when they hold spaces). Commands of ScriptCommandRegistry come
// before these. The first failing line stops the script; its message names the file, the line and what
// was wrong.
class ScriptRunner {
public:
    struct Result {
        bool ok = true;
        std::string message;
        int linesRun = 0;
    };

    // `stepFrame` runs one frame; `screenshot` writes the last frame to a file and tells whether it could.
    ScriptRunner(Engine::World& world, Input::InputSystem& input, std::function<void()> stepFrame,
                 std::function<bool(const std::filesystem::path&)> screenshot);

    Result RunFile(const std::filesystem::path& file);
    Result Run(std::string_view text, std::string_view name = "script");

    // The words of one line; quoted words keep their spaces. None when a quote is not closed.
    static std::optional<std::vector<std::string>> Split(std::string_view line);

private:
    std::optional<std::string> Execute(const std::vector<std::string>& words);

    Engine::World* world_;
    Input::InputSystem* input_;
    std::function<void()> stepFrame_;
    std::function<bool(const std::filesystem::path&)> screenshot_;
    Engine::Log::Capture log_;
};

}  // namespace Window
