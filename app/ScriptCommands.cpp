/*
 * Passes registration on to the grid, keyboard and state command sets; Main calls it before the
 * loop runs a script.
 */
#include "app/ScriptCommands.h"

#include "game/play/GridScriptCommands.h"
#include "toolkit/keyboard/KeyboardScriptCommands.h"
#include "toolkit/screens/StateScriptCommands.h"

namespace App {

void ScriptCommands::Register() {
    Crossword::GridScriptCommands::Register();
    KeyboardScriptCommands::Register();
    StateScriptCommands::Register();
}

}  // namespace App
