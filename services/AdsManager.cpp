/*
 * Forwards banner and interstitial calls to the shared network object and turns its callbacks into
 * this manager's own events. The callbacks hold an `Engine::Ref` instead of `this` and resolve it
 * before use, so one that arrives after the manager is gone does nothing.
 */
#include "services/AdsManager.h"

#include <string>

#include "platform/engine/Ref.h"
#include "platform/log/Log.h"
#include "platform/services/AdNetwork.h"

void AdsManager::OnStart() {
    // A discarded duplicate must not initialise the network a second time.
    if (Instance() != this) return;
    Services::AdNetwork& network = Services::AdNetwork::Current();
    network.Initialize([self = Engine::Ref<AdsManager>(*this)] {
        if (AdsManager* m = self.Get()) m->OnAdsInitialized();
    });
    network.SetInvokeEventsOnMainThread(true);
}

void AdsManager::OnAdsInitialized() {
    // Set before the event goes out, so a handler that checks the flag already sees true. Whoever
    // comes later reads the flag, since the event has passed.
    isInitialized = true;
    OnInitialized.Raise();
}

void AdsManager::ShowBanner(std::string_view position) {
    // Parsed before the network is touched, so an unknown name leaves the current banner as it is.
    const std::optional<Services::AdPosition> p = Services::ParseAdPosition(position);
    if (!p) {
        Engine::Log::Error("[AdsManager] unknown banner position: \"" + std::string(position) + "\"");
        return;
    }
    Services::AdNetwork::Current().ShowBanner(*p, Services::AdSize::Adaptive);
}

void AdsManager::HideBanner() { Services::AdNetwork::Current().HideBanner(); }

void AdsManager::ShowInterstitial() {
    Services::AdNetwork::Current().ShowInterstitial([self = Engine::Ref<AdsManager>(*this)] {
        if (AdsManager* m = self.Get()) m->OnInterstitialFinished();
    });
}

bool AdsManager::IsInterstitialReady() { return Services::AdNetwork::Current().IsInterstitialReady(); }

void AdsManager::OnInterstitialFinished() { OnInterstitialClosed.Raise(); }
