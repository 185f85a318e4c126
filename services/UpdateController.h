/*
 * Declares the update popup's component, whose "later" and background handlers share one way out
 * through the state manager.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/variables/Variable.h"
#include "toolkit/screens/GUIStateManager.h"

// The update popup: "later" and a tap on its background return to "lobby".
class UpdateController : public Engine::Component {
    ENGINE_COMPONENT(UpdateController)
public:
    // When this is unset, "later" and the background tap do nothing.
    Engine::Ref<GUIStateManager> guiStateManager;
    Variables::IntVariable* updateBehaviour = nullptr;
    Engine::Ref<Engine::Object> laterButton;
    Engine::Ref<UI::Label> updateTextObj;

    void OnClickLater();
    void TryToCloseFromBg();
    void OnClickUpdate() {}

protected:
    void OnStart() override;

private:
    // Holds the listening to `onRemoteConfigInitialized` and ends it when this component is
    // destroyed.
    Engine::ScopedSubscription remoteConfigSubscription_;
};
