/*
 * Asks for the banner at once if the network is ready, otherwise on its ready event; without an
 * `AdsManager` it asks for nothing.
 */
#include "services/InGameAds.h"

#include "platform/services/AdNetwork.h"
#include "services/AdsManager.h"

void InGameAds::OnCreate() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    if (ads->isInitialized) {
        ShowBannerAd();
    } else {
        initializedSubscription_ = ads->OnInitialized.Add([this] { ShowBannerAd(); });
    }
}

void InGameAds::OnDisable() {
    Services::AdNetwork::Current().HideBanner();
    // Keeps a late ready event from bringing the banner back.
    initializedSubscription_.Remove();
}

void InGameAds::ShowBannerAd() {
    bannerAdEnabled = true;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner("Bottom");
}
