#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window/ScriptCommandRegistry.h"

class GUIStateManager;

// The script lines on the scene's main screen-state manager, the one its back-button handler drives:
//   expect-state NAME          fails unless the manager is in NAME
//   wait-state NAME [FRAMES]   runs frames until the manager is in NAME with every screen of NAME active
//                              and none still waiting to be shown, then one more; fails after FRAMES
//                              (default 600)
class StateScriptCommands {
public:
    static constexpr int DefaultWaitFrames = 600;

    static void Register();

    static std::optional<std::string> ExpectState(Window::ScriptCommandRegistry::Context& context,
                                                  const std::vector<std::string>& args);
    static std::optional<std::string> WaitState(Window::ScriptCommandRegistry::Context& context,
                                                const std::vector<std::string>& args);

    // The manager of the first enabled back-button handler; none without one.
    static GUIStateManager* MainStateManager(Engine::World& world);
    // In the state, every screen of it active, none waiting to be shown.
    static bool HasSettled(const GUIStateManager& manager, const std::string& state);
};
