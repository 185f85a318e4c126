/*
 * Asks for the banner at start if the network is ready, otherwise waits for the ready event.
 */
#include "services/MenuAds.h"

#include "services/AdsManager.h"

void MenuAds::OnStart() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    if (ads->isInitialized) {
        ShowBannerAd();
    } else {
        initializedSubscription_ = ads->OnInitialized.Add([this] { ShowBannerAd(); });
    }
}

// The handler captures `this`, so it must not outlive the component.
void MenuAds::OnDestroy() { initializedSubscription_.Remove(); }

void MenuAds::ShowBannerAd() {
    bannerAdEnabled = true;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner("Top");
}
