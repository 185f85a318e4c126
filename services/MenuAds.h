#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

// Puts the banner at the top of the menu scene once the advert network is ready. Leaving the scene
// leaves the banner as it is; the game scene moves it.
class MenuAds : public Engine::Component {
    ENGINE_COMPONENT(MenuAds)
public:
    // True once it has asked for its banner.
    bool bannerAdEnabled = false;

    void ShowBannerAd();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::ScopedSubscription initializedSubscription_;
};
