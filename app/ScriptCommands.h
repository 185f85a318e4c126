#pragma once

namespace App {

// Adds the game's own script lines to the script runner: tap-cell, type and the key check, expect-state
// and wait-state.
class ScriptCommands {
public:
    static void Register();
};

}  // namespace App
