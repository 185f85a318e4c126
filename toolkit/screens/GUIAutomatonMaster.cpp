/*
 * Resolves an automaton identifier to motion identifiers and passes each to the GUIAnimator on the
 * same object, together with the caller's target.
 */
#include "toolkit/screens/GUIAutomatonMaster.h"

#include "platform/log/Log.h"

void GUIAutomatonMaster::OnStart() { animator_ = GetObject().GetComponent<GUIAnimator>(); }

// Looked up again when missing, so a call before the scene starts still finds it.
GUIAnimator* GUIAutomatonMaster::Animator() {
    if (!animator_) animator_ = GetObject().GetComponent<GUIAnimator>();
    return animator_.Get();
}

void GUIAutomatonMaster::Play(std::string_view automatonId, Engine::Ref<Engine::Object> target) {
    GUIAnimator* animator = Animator();
    if (!animator) {
        Engine::Log::Error("[GUIAutomatonMaster] no GUIAnimator on " + GetObject().Path());
        return;
    }
    for (const Automaton& automaton : automatons) {
        if (automaton.automatonId != automatonId) continue;
        // Play only starts a motion and returns, so the listed motions run side by side; an
        // identifier the animator lacks is passed over silently.
        for (const std::string& motionId : automaton.motionsIds) animator->Play(motionId, target);
    }
}
