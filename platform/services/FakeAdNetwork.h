#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"

namespace Services {

// A programmable advert network for tests. It records every call as a line ("Initialize",
// "InvokeEventsOnMainThread on", "ShowBanner Top Adaptive", "HideBanner", "IsInterstitialReady",
// "ShowInterstitial"), answers readiness with `interstitialReady`, and completes initialisation and
// closes interstitials on request (or at once with the `auto...` switches). Callbacks are posted to the
// current world, so they run in the next frame like the real ones.
class FakeAdNetwork : public AdNetwork {
public:
    bool interstitialReady = false;
    bool autoInitialize = false;
    bool autoCloseInterstitials = false;
    std::vector<std::string> calls;

    void Initialize(std::function<void()> onInitialized) override;
    void SetInvokeEventsOnMainThread(bool on) override;
    void ShowBanner(AdPosition position, AdSize size) override;
    void HideBanner() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(std::function<void()> onClosed) override;

    void CompleteInitialization();
    // Closes the oldest interstitial still open; false when none is.
    bool CloseInterstitial();
    std::size_t OpenInterstitials() const { return openInterstitials_.size(); }

private:
    static void Post(std::function<void()> fn);
    std::vector<std::function<void()>> pendingInit_;
    std::vector<std::function<void()>> openInterstitials_;
};

}  // namespace Services
