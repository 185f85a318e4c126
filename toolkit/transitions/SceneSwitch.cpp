/*
 * Forwards interface events and optional debug keys to the transition manager, with no start
 * delay. Each trigger fetches the manager through Manager(), and without one it logs an error and
 * does nothing else.
 */
#include "toolkit/transitions/SceneSwitch.h"

#include "platform/engine/Object.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "toolkit/transitions/TransitionManager.h"

namespace MaskTransitions {

namespace {
TransitionManager* Manager() {
    TransitionManager* m = TransitionManager::Instance();
    if (!m) Engine::Log::Error("[SceneSwitch] there is no TransitionManager");
    return m;
}
}  // namespace

void SceneSwitch::OnStart() { GetObject().MarkPersistent(); }

void SceneSwitch::OnUpdate() {
    if (!debugKeys) return;
    const Input::InputSystem* input = Input::InputSystem::Current();
    if (!input) return;
    // S wins when both keys go down in the same frame.
    if (input->KeyDownThisFrame("S")) {
        PlayStartHalf();
    } else if (input->KeyDownThisFrame("E")) {
        PlayEndHalf();
    }
}

void SceneSwitch::SwitchScene() {
    // The scene change runs at the manager's own halfTime; totalTransitionTime plays no part in
    // it.
    if (TransitionManager* m = Manager()) m->LoadLevel(sceneToLoadName, 0.0f);
}

void SceneSwitch::PlayTransition() {
    if (TransitionManager* m = Manager()) m->PlayTransition(totalTransitionTime, 0.0f);
}

void SceneSwitch::PlayStartHalf() {
    // A half gets half the total, 0.5 seconds for the default 1.0, whereas PlayTransition hands
    // over the whole time and the manager divides it.
    if (TransitionManager* m = Manager()) m->PlayStartHalfTransition(totalTransitionTime * 0.5f, 0.0f);
}

void SceneSwitch::PlayEndHalf() {
    if (TransitionManager* m = Manager()) m->PlayEndHalfTransition(totalTransitionTime * 0.5f, 0.0f);
}

}  // namespace MaskTransitions
