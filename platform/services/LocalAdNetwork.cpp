/*
 * Simulates an advert network with countdown timers instead of a real service. Initialize starts
 * the first wait, and Tick, called by the overlay each frame, moves the state from initialising to
 * loading to loaded. ShowInterstitial uses up the loaded advert, and CloseInterstitial, reached by
 * tap or timeout, starts the next load. Callbacks go through Deliver to the world's queue, so none
 * runs inside the call that caused it.
 */
#include "platform/services/LocalAdNetwork.h"

#include <string>

#include "platform/app/Preferences.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/services/AdOverlay.h"

namespace Services {

namespace {
std::shared_ptr<AdNetwork>& CurrentSlot() {
    static std::shared_ptr<AdNetwork> current;
    return current;
}
}  // namespace

AdNetwork& AdNetwork::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = std::make_shared<LocalAdNetwork>();
    return *slot;
}

void AdNetwork::SetCurrent(std::shared_ptr<AdNetwork> network) { CurrentSlot() = std::move(network); }

// A missing key means the player was never asked, which differs from a stored 0, a refusal.
std::optional<bool> LocalAdNetwork::Consent() {
    if (!Engine::Preferences::HasKey(ConsentKey)) return std::nullopt;
    return Engine::Preferences::GetInt(ConsentKey, 0) != 0;
}

void LocalAdNetwork::SetConsent(bool granted) { Engine::Preferences::SetInt(ConsentKey, granted ? 1 : 0); }

AdOverlay* LocalAdNetwork::Overlay() {
    // weak_from_this gives an empty pointer unless a shared_ptr owns this network; the overlay
    // could then never call Tick.
    if (!overlay_ && Engine::World::Current()) overlay_ = &AdOverlay::Create(weak_from_this());
    return overlay_.Get();
}

// Without a current world the callback is dropped.
void LocalAdNetwork::Deliver(std::function<void()> fn) {
    if (Engine::World* w = Engine::World::Current()) w->Post(std::move(fn));
}

void LocalAdNetwork::Initialize(std::function<void()> onInitialized) {
    if (onInitialized) {
        if (initialized_) {
            Deliver(std::move(onInitialized));
        } else {
            onInitialized_.push_back(std::move(onInitialized));
        }
    }
    // Later calls only add their callback; the countdown is not restarted.
    if (initStarted_) return;
    initStarted_ = true;
    initLeft_ = options_.initSeconds;
    const std::optional<bool> consent = Consent();
    if (!options_.fill) {
        // Ready at once, with nothing to serve.
        Engine::Log::Info("[Ads] no advert fill on this desktop (--test-ads shows test adverts)");
        initialized_ = true;
        for (auto& cb : onInitialized_) Deliver(std::move(cb));
        onInitialized_.clear();
        return;
    }
    Engine::Log::Info(std::string("[Ads] test network starting (consent: ") +
                      (consent ? (*consent ? "granted" : "refused") : "not asked") + ")");
    // Built now, before there is anything to draw, because its frame update is what drives Tick.
    Overlay();
}

void LocalAdNetwork::StartLoading() {
    loaded_ = false;
    loading_ = options_.fill && options_.readyPolicy != ReadyPolicy::Never;
    loadLeft_ = options_.loadSeconds;
}

void LocalAdNetwork::Tick(double seconds) {
    if (initStarted_ && !initialized_) {
        // With the default 0.5 s and frames of 0.2 s, initLeft_ goes 0.3, 0.1, -0.1, so the third
        // tick initialises. The overshoot is not taken off the load time.
        initLeft_ -= seconds;
        if (initLeft_ <= 0.0) {
            initialized_ = true;
            Engine::Log::Info("[Ads] initialized");
            for (auto& cb : onInitialized_) Deliver(std::move(cb));
            onInitialized_.clear();
            StartLoading();
        }
    } else if (loading_) {
        loadLeft_ -= seconds;
    }
    // Checked outside the branches above, so a load time of 0 is finished in the same tick that
    // initialises.
    if (loading_ && loadLeft_ <= 0.0) {
        loading_ = false;
        loaded_ = true;
    }
    if (showing_) {
        showLeft_ -= seconds;
        if (showLeft_ <= 0.0) CloseInterstitial();
    }
}

void LocalAdNetwork::ShowBanner(AdPosition position, AdSize size) {
    if (!options_.fill) return;
    banner_ = position;
    bannerSize_ = size;
    Engine::Log::Info("[Ads] banner shown at " + std::string(AdPositionName(position)));
    if (AdOverlay* o = Overlay()) o->ShowBanner(position, size);
}

void LocalAdNetwork::HideBanner() {
    // Returning here also avoids building an overlay just to hide nothing.
    if (!banner_) return;
    banner_.reset();
    Engine::Log::Info("[Ads] banner hidden");
    if (AdOverlay* o = Overlay()) o->HideBanner();
}

bool LocalAdNetwork::IsInterstitialReady() {
    if (!initialized_ || !loaded_ || showing_) return false;
    switch (options_.readyPolicy) {
        case ReadyPolicy::Never:
            return false;
        case ReadyPolicy::Always:
            return true;
        case ReadyPolicy::EveryNth:
            // Only questions asked while an advert is loaded and none is showing are counted. With
            // everyNth 3 the answers are no, no, yes, and so on; values below 1 act as 1, which is
            // always yes.
            return ++readyQuestions_ % std::max(1, options_.everyNth) == 0;
    }
    return false;
}

void LocalAdNetwork::ShowInterstitial(std::function<void()> onClosed) {
    // Tests loaded_ and not the ready policy, so a loaded advert can be shown even after EveryNth
    // answered no.
    if (showing_ || !loaded_) {
        Engine::Log::Info("[Ads] no interstitial to show");
        if (onClosed) Deliver(std::move(onClosed));
        return;
    }
    showing_ = true;
    loaded_ = false;
    showLeft_ = options_.interstitialSeconds;
    onClosed_ = std::move(onClosed);
    Engine::Log::Info("[Ads] interstitial shown");
    if (AdOverlay* o = Overlay()) o->ShowInterstitial();
}

void LocalAdNetwork::CloseInterstitial() {
    if (!showing_) return;
    // Cleared first, so a tap and a timeout for the same interstitial close it once.
    showing_ = false;
    Engine::Log::Info("[Ads] interstitial closed");
    if (AdOverlay* o = Overlay()) o->HideInterstitial();
    // The exchange empties onClosed_, so the callback is delivered once.
    if (onClosed_) Deliver(std::exchange(onClosed_, {}));
    StartLoading();
}

}  // namespace Services
