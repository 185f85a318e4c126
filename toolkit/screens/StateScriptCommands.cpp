/*
 * Adds two script commands that check the screen state of the running scene. Both find the manager
 * through a BackButtonHandler and return an error text, or an empty optional on success.
 * ExpectState compares the active name once, while WaitState steps frames until HasSettled holds
 * or its frame count is used up.
 */
#include "toolkit/screens/StateScriptCommands.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/World.h"
#include "toolkit/screens/BackButtonHandler.h"
#include "toolkit/screens/GUIStateManager.h"

void StateScriptCommands::Register() {
    Window::ScriptCommandRegistry::Register("expect-state", ExpectState);
    Window::ScriptCommandRegistry::Register("wait-state", WaitState);
}

GUIStateManager* StateScriptCommands::MainStateManager(Engine::World& world) {
    // The first enabled handler with a live manager decides, so in a scene with several managers
    // the search order matters.
    for (BackButtonHandler* handler : world.FindObjectsOfType<BackButtonHandler>())
        if (handler->Enabled() && handler->guiStateManager) return handler->guiStateManager.Get();
    return nullptr;
}

// The name alone is not enough, since it changes before the screens do. Active objects are not
// enough either: a screen whose delayed hide is pending is still active while its new show is due.
// A name missing from the states never settles, and destroyed screens are ignored.
bool StateScriptCommands::HasSettled(const GUIStateManager& manager, const std::string& state) {
    if (manager.activeState != state || manager.HasScreensToShow()) return false;
    const auto it = std::find_if(manager.states.begin(), manager.states.end(),
                                 [&](const GUIStateManager::GUIState& s) { return s.name == state; });
    if (it == manager.states.end()) return false;
    return std::all_of(it->screens.begin(), it->screens.end(),
                       [](const auto& screen) { return !screen || screen->GetObject().ActiveInHierarchy(); });
}

std::optional<std::string> StateScriptCommands::ExpectState(Window::ScriptCommandRegistry::Context& context,
                                                            const std::vector<std::string>& args) {
    if (args.size() != 1) return "expects 1 argument";
    const GUIStateManager* manager = MainStateManager(context.world);
    if (!manager) return "no screen-state manager is driven by a back-button handler";
    // Compares only the name, so this can pass while screens are still waiting to be shown.
    if (manager->activeState != args[0]) return "the screen state is \"" + manager->activeState + "\"";
    return std::nullopt;
}

std::optional<std::string> StateScriptCommands::WaitState(Window::ScriptCommandRegistry::Context& context,
                                                          const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) return "expects a state and at most a frame count";
    int frames = DefaultWaitFrames;
    if (args.size() == 2) {
        const std::string& n = args[1];
        const auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), frames);
        // The whole argument must be a number: "12x" stops before the end, an empty text or an
        // overflow sets the error code, and "-1" parses but is negative.
        if (ec != std::errc() || p != n.data() + n.size() || frames < 0) return "not a frame count";
    }
    for (int i = 0;; ++i) {
        // Looked up again each frame: a scene change replaces the manager.
        const GUIStateManager* manager = MainStateManager(context.world);
        if (manager && HasSettled(*manager, args[0])) break;
        // Tested after the check, so a count of 2 allows three checks with two steps between them,
        // and 0 checks once without stepping.
        if (i >= frames) {
            if (!manager) return "no screen-state manager is driven by a back-button handler";
            if (manager->activeState == args[0])
                return "screens of \"" + args[0] + "\" still not shown after " + std::to_string(frames) + " frames";
            return "still in \"" + manager->activeState + "\" after " + std::to_string(frames) + " frames";
        }
        context.stepFrame();
    }
    // Success steps one more frame, even when the state had settled before the command began.
    context.stepFrame();
    return std::nullopt;
}
