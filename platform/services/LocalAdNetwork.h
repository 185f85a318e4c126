#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/services/AdNetwork.h"

namespace Services {

class AdOverlay;

// The advert network of a desktop build. By default it has no fill: it initialises, but no banner is
// ever shown and no interstitial is ever ready, so the game goes on as when no advert has loaded. With
// `fill` (the option `--test-ads`) it shows test adverts drawn by the game itself: a grey banner strip
// and a full-screen interstitial overlay on a canvas above everything (`AdOverlay`, made in the current
// world when first needed).
// It is initialised after `initSeconds`; an interstitial loads `loadSeconds` after initialisation and
// after each close, and closes when tapped or after `interstitialSeconds` (a timeout counts as closed).
// An interstitial asked for while none is ready is reported closed at once. Events reach the caller on
// the main thread in a later frame whatever `SetInvokeEventsOnMainThread` says, as there is no other
// thread here. The player's consent is remembered in the preferences.
class LocalAdNetwork : public AdNetwork, public std::enable_shared_from_this<LocalAdNetwork> {
public:
    // Whether a loaded interstitial counts as ready: never, always, or on every n-th question.
    enum class ReadyPolicy { Never, Always, EveryNth };

    struct Options {
        double initSeconds = 0.5;
        double loadSeconds = 2.0;
        double interstitialSeconds = 5.0;
        ReadyPolicy readyPolicy = ReadyPolicy::Always;
        int everyNth = 3;
        // Whether test adverts are served at all.
        bool fill = false;

        // Every wait 0 s, for headless runs.
        static Options Headless() { return {0.0, 0.0, 0.0, ReadyPolicy::Always, 3, false}; }
        // The same with test adverts.
        Options WithFill() const {
            Options o = *this;
            o.fill = true;
            return o;
        }
    };

    static constexpr std::string_view ConsentKey = "adsConsent";

    LocalAdNetwork() = default;
    explicit LocalAdNetwork(Options options) : options_(options) {}

    void Initialize(std::function<void()> onInitialized) override;
    void SetInvokeEventsOnMainThread(bool on) override { mainThread_ = on; }
    void ShowBanner(AdPosition position, AdSize size) override;
    void HideBanner() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(std::function<void()> onClosed) override;

    // The player's answer, remembered across runs; none until given.
    static std::optional<bool> Consent();
    static void SetConsent(bool granted);

    // Advances the timers; the overlay calls it once a frame.
    void Tick(double seconds);
    // The player closed the interstitial.
    void CloseInterstitial();

    bool IsInitialized() const { return initialized_; }
    bool InvokesEventsOnMainThread() const { return mainThread_; }
    std::optional<AdPosition> BannerPosition() const { return banner_; }
    bool IsInterstitialLoaded() const { return loaded_; }
    bool IsInterstitialShowing() const { return showing_; }
    const Options& GetOptions() const { return options_; }

private:
    void Deliver(std::function<void()> fn);
    AdOverlay* Overlay();
    void StartLoading();

    Options options_;
    bool mainThread_ = false;
    bool initStarted_ = false;
    bool initialized_ = false;
    double initLeft_ = 0.0;
    std::vector<std::function<void()>> onInitialized_;
    bool loading_ = false;
    bool loaded_ = false;
    double loadLeft_ = 0.0;
    int readyQuestions_ = 0;
    bool showing_ = false;
    double showLeft_ = 0.0;
    std::function<void()> onClosed_;
    std::optional<AdPosition> banner_;
    AdSize bannerSize_ = AdSize::Adaptive;
    Engine::Ref<AdOverlay> overlay_;
};

}  // namespace Services
