#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Event.h"
#include "toolkit/tavtools/SingletonPersistent.h"

using AdsInitializedHandler = std::function<void()>;
using InterstitialClosedHandler = std::function<void()>;

// The game's one entry to the advert network (`Services::AdNetwork::Current()`): initialises it once
// when its scene starts and offers the banner and interstitial by plain arguments. Events come on the
// main thread.
class AdsManager : public Tarvel::TavTools::SingletonPersistent<AdsManager> {
    ENGINE_COMPONENT(AdsManager)
public:
    // False until the network has reported that it is ready.
    bool isInitialized = false;

    // Raised once, when the network is ready.
    Engine::Event<> OnInitialized;
    // Raised once for every interstitial shown, when it has been closed.
    Engine::Event<> OnInterstitialClosed;

    // `position` names one of the network's banner positions exactly ("Top", "Bottom", ...); another
    // name is logged as an error and shows nothing.
    void ShowBanner(std::string_view position);
    void HideBanner();
    // Show only after `IsInterstitialReady()` said yes; `OnInterstitialClosed` follows either way.
    void ShowInterstitial();
    bool IsInterstitialReady();

protected:
    void OnStart() override;

private:
    void OnAdsInitialized();
    void OnInterstitialFinished();
};
