#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/variables/Variable.h"
#include "toolkit/screens/GUIStateManager.h"

// Turns every write of a shared screen-state name into that state on `manager`, while enabled. The
// variable belongs to the registry and outlives the scene.
class StateVariableLink : public Engine::Component {
    ENGINE_COMPONENT(StateVariableLink)
public:
    Variables::StringVariable* variable = nullptr;
    Engine::Ref<GUIStateManager> manager;

protected:
    void OnEnable() override {
        if (!variable) return;
        changed_ = variable->OnValueChanged.Add([this](const std::string& state) {
            if (GUIStateManager* m = manager.Get()) m->SetState(state);
        });
    }
    void OnDisable() override { changed_.Remove(); }

private:
    Engine::ScopedSubscription changed_;
};
