#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Crossword {
class GameState;
}

// Puts the banner at the bottom of the game scene once the advert network is ready, and hides it when
// the component is disabled (leaving the scene).
class InGameAds : public Engine::Component {
    ENGINE_COMPONENT(InGameAds)
public:
    // True once it has asked for its banner.
    bool bannerAdEnabled = false;
    // Set in the scene; no code reads them.
    float bannerAdInterval = 20.0f;
    Crossword::GameState* gameState = nullptr;
    Engine::Ref<Engine::Component> hintController;

    void ShowBannerAd();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Engine::ScopedSubscription initializedSubscription_;
};
