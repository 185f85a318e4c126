#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "toolkit/screens/GUIAnimator.h"

// Groups motion identifiers of the GUIAnimator on its own object under automaton identifiers, so that
// one call plays several motions, on a given element or on the motions' own ones.
class GUIAutomatonMaster : public Engine::Component {
    ENGINE_COMPONENT(GUIAutomatonMaster)
public:
    struct Automaton {
        std::string automatonId;
        std::vector<std::string> motionsIds;
    };

    std::vector<Automaton> automatons;

    // Every automaton with this identifier plays its motions in order; the target may be empty.
    void Play(std::string_view automatonId, Engine::Ref<Engine::Object> target);

protected:
    void OnStart() override;

private:
    GUIAnimator* Animator();

    Engine::Ref<GUIAnimator> animator_;
};
