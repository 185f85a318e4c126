#pragma once

#include <functional>
#include <memory>

#include "platform/services/AdPosition.h"

namespace Services {

// The advert package as the game calls it: banners and interstitials (no rewarded or app-open adverts).
// The completion callbacks are called on the main thread, posted to the next frame when
// `SetInvokeEventsOnMainThread(true)`. `Current()` is the process's network: the local test network
// unless a test or the program set another.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void SetInvokeEventsOnMainThread(bool on) = 0;
    virtual void ShowBanner(AdPosition position, AdSize size) = 0;
    virtual void HideBanner() = 0;
    // Whether an interstitial is loaded and can be shown now.
    virtual bool IsInterstitialReady() = 0;
    // `onClosed` always comes exactly once, also when nothing could be shown.
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;

    // Main thread only; the reference stays valid until the next `SetCurrent`.
    static AdNetwork& Current();
    // None puts a fresh local network back (on next use).
    static void SetCurrent(std::shared_ptr<AdNetwork> network);
};

}  // namespace Services
