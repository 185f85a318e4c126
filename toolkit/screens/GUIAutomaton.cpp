/*
 * Forwards an automaton identifier to the shared master with this component's object as the
 * target; without a master it logs an error and plays nothing.
 */
#include "toolkit/screens/GUIAutomaton.h"

#include "platform/engine/Object.h"
#include "platform/log/Log.h"

namespace Tarvel::OrinUI {

void GUIAutomaton::Play(std::string_view automatonId) {
    if (!automatonMaster) {
        Engine::Log::Error("[GUIAutomaton] no automaton master on " + GetObject().Path());
        return;
    }
    automatonMaster->Play(automatonId, &GetObject());
}

}  // namespace Tarvel::OrinUI
