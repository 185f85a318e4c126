#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toolkit/screens/GUIAutomatonMaster.h"

namespace Tarvel::OrinUI {

// Lets an element play an automaton of a shared master on itself.
class GUIAutomaton : public Engine::Component {
    ENGINE_COMPONENT(GUIAutomaton)
public:
    Engine::Ref<GUIAutomatonMaster> automatonMaster;

    void Play(std::string_view automatonId);
};

}  // namespace Tarvel::OrinUI
