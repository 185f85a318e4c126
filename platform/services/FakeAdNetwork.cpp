/*
 * Logs each network call in calls and keeps the callbacks in two lists until the test, or an auto
 * switch, completes them. Completion hands callbacks to the current world's queue and never runs
 * them directly.
 */
#include "platform/services/FakeAdNetwork.h"

#include "platform/engine/World.h"

namespace Services {

// An empty function is ignored, and without a current world the callback is dropped.
void FakeAdNetwork::Post(std::function<void()> fn) {
    if (!fn) return;
    if (Engine::World* w = Engine::World::Current()) w->Post(std::move(fn));
}

void FakeAdNetwork::Initialize(std::function<void()> onInitialized) {
    calls.emplace_back("Initialize");
    pendingInit_.push_back(std::move(onInitialized));
    if (autoInitialize) CompleteInitialization();
}

void FakeAdNetwork::SetInvokeEventsOnMainThread(bool on) {
    calls.push_back(std::string("InvokeEventsOnMainThread ") + (on ? "on" : "off"));
}

void FakeAdNetwork::ShowBanner(AdPosition position, AdSize size) {
    calls.push_back("ShowBanner " + std::string(AdPositionName(position)) +
                    (size == AdSize::Adaptive ? " Adaptive" : " Banner"));
}

void FakeAdNetwork::HideBanner() { calls.emplace_back("HideBanner"); }

bool FakeAdNetwork::IsInterstitialReady() {
    calls.emplace_back("IsInterstitialReady");
    return interstitialReady;
}

void FakeAdNetwork::ShowInterstitial(std::function<void()> onClosed) {
    calls.emplace_back("ShowInterstitial");
    openInterstitials_.push_back(std::move(onClosed));
    if (autoCloseInterstitials) CloseInterstitial();
}

void FakeAdNetwork::CompleteInitialization() {
    // Moving the list out and clearing it means each callback is posted once, even if this is
    // called again.
    auto run = std::move(pendingInit_);
    pendingInit_.clear();
    for (auto& cb : run) Post(std::move(cb));
}

bool FakeAdNetwork::CloseInterstitial() {
    if (openInterstitials_.empty()) return false;
    // Taken from the front, so interstitials close in the order they were shown.
    auto cb = std::move(openInterstitials_.front());
    openInterstitials_.erase(openInterstitials_.begin());
    Post(std::move(cb));
    return true;
}

}  // namespace Services
