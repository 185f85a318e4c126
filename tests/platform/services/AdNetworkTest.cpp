/*
 * Drives the local advert network and its fake through simulated frames and checks what they show,
 * log and call back. Callbacks arrive in a later frame and not inside the call, so the tests make
 * a request, advance the harness and then count. AdFixture holds the harness, the network and
 * those counters. A request to show an interstitial is answered with one closing call whether or
 * not an advert was shown, and several tests guard that rule.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/FakeAdNetwork.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/ui/Screen.h"
#include "tests/support/Harness.h"

namespace {

using Services::AdPosition;
using Services::AdSize;
using Services::LocalAdNetwork;

struct AdFixture {
    explicit AdFixture(LocalAdNetwork::Options options = LocalAdNetwork::Options::Headless().WithFill())
        : network(std::make_shared<LocalAdNetwork>(options)) {
        UI::Screen::SetSize(1080, 1920);
        // The callback holds a pointer to this fixture and runs in a later frame, so the fixture
        // must not be moved or copied while it waits.
        network->Initialize([this] { ++initialized; });
        network->SetInvokeEventsOnMainThread(true);
    }
    // Searches the world anew on each call and gives null when there is no overlay, as is the case
    // without fill.
    Services::AdOverlay* Overlay() const {
        auto found = h.World().FindObjectsOfType<Services::AdOverlay>();
        return found.empty() ? nullptr : found.front();
    }

    // Mutable because the const Overlay needs the world. Declared before the network, so it is
    // built first and destroyed after the fixture has let go of the network.
    mutable TestSupport::Harness h{0.01};
    std::shared_ptr<LocalAdNetwork> network;
    int initialized = 0;
    int closed = 0;
};

TEST(ParseAdPosition, NamesMatchExactly) {
    EXPECT_EQ(Services::ParseAdPosition("Top"), AdPosition::Top);
    EXPECT_EQ(Services::ParseAdPosition("Bottom"), AdPosition::Bottom);
    EXPECT_EQ(Services::ParseAdPosition("BottomRight"), AdPosition::BottomRight);
    // Matching is case sensitive and does not trim, so a lower-case name or a trailing space gives
    // no position and no fallback.
    EXPECT_EQ(Services::ParseAdPosition("top"), std::nullopt);
    EXPECT_EQ(Services::ParseAdPosition("Bottom "), std::nullopt);
    EXPECT_EQ(Services::ParseAdPosition(""), std::nullopt);
}

TEST(LocalAdNetwork, HeadlessInitialisesAndLoadsWithinAFewFrames) {
    AdFixture f;
    // Still 0 right after the fixture called Initialize, which shows that the answer is not given
    // inside the call.
    EXPECT_EQ(f.initialized, 0);
    EXPECT_FALSE(f.network->IsInterstitialReady());
    f.h.Frames(3);
    EXPECT_EQ(f.initialized, 1);
    EXPECT_TRUE(f.network->IsInitialized());
    EXPECT_TRUE(f.network->IsInterstitialReady());

    // A second initialisation does not start it again but still answers.
    int again = 0;
    f.network->Initialize([&] { ++again; });
    f.h.Frame();
    EXPECT_EQ(again, 1);
    EXPECT_EQ(f.initialized, 1);
}

TEST(LocalAdNetwork, WithoutFillItIsReadyButServesNothing) {
    // Both sets of options leave fill off: the headless one and the default one with its window
    // timings.
    for (const auto& options : {LocalAdNetwork::Options::Headless(), LocalAdNetwork::Options{}}) {
        AdFixture f(options);
        f.h.Frames(3);
        EXPECT_EQ(f.initialized, 1);
        f.network->ShowBanner(AdPosition::Top, AdSize::Adaptive);
        // Three seconds are longer than the 0.5 s and 2 s that the default options take to
        // initialise and load, so an advert that is still missing is not merely late.
        f.h.Seconds(3.0);
        EXPECT_EQ(f.network->BannerPosition(), std::nullopt);
        EXPECT_FALSE(f.network->IsInterstitialReady());
        // Nothing can be shown, yet the closing call must come, or a caller that waits for it
        // would never go on.
        f.network->ShowInterstitial([&] { ++f.closed; });
        f.h.Frame();
        EXPECT_EQ(f.closed, 1);
        EXPECT_EQ(f.Overlay(), nullptr);
        EXPECT_TRUE(f.h.Log().Contains("[Ads] no advert fill on this desktop (--test-ads shows test adverts)"));
    }
}

TEST(LocalAdNetwork, BannerStripMovesBetweenTopAndBottomAndHides) {
    AdFixture f;
    f.h.Frames(2);
    ASSERT_NE(f.Overlay(), nullptr);
    EXPECT_TRUE(f.Overlay()->GetObject().IsPersistent());
    f.network->ShowBanner(AdPosition::Top, AdSize::Adaptive);
    EXPECT_TRUE(f.Overlay()->BannerVisible());
    // Looked up once and used again after the banner has moved, so the strip must be the same
    // object with new anchors. An anchor y of 1 is the top edge and 0 the bottom; the width is
    // that of the screen set in the fixture.
    Engine::Object* banner = f.Overlay()->GetObject().FindChild("Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Transform().AnchorMin().y, 1.0f);
    EXPECT_EQ(banner->Transform().Size().x, 1080.0f);

    f.network->ShowBanner(AdPosition::Bottom, AdSize::Adaptive);
    EXPECT_EQ(banner->Transform().AnchorMin().y, 0.0f);
    EXPECT_EQ(f.network->BannerPosition(), AdPosition::Bottom);

    f.network->HideBanner();
    EXPECT_FALSE(f.Overlay()->BannerVisible());
    EXPECT_EQ(f.network->BannerPosition(), std::nullopt);
    EXPECT_TRUE(f.h.Log().Contains("[Ads] banner shown at Top"));
    EXPECT_TRUE(f.h.Log().Contains("[Ads] banner hidden"));
}

TEST(LocalAdNetwork, InterstitialClosesOnceAndLoadsAgain) {
    AdFixture f;
    f.h.Frames(3);
    ASSERT_TRUE(f.network->IsInterstitialReady());
    f.network->ShowInterstitial([&] { ++f.closed; });
    EXPECT_TRUE(f.network->IsInterstitialShowing());
    EXPECT_TRUE(f.Overlay()->InterstitialVisible());
    EXPECT_FALSE(f.network->IsInterstitialReady());
    // Headless, the advert closes by itself, and within the same three frames the next one is
    // loaded.
    f.h.Frames(3);
    EXPECT_EQ(f.closed, 1);
    EXPECT_FALSE(f.Overlay()->InterstitialVisible());
    EXPECT_TRUE(f.network->IsInterstitialReady());
    // More frames after the closing, to see that the callback is not called a second time.
    f.h.Frames(5);
    EXPECT_EQ(f.closed, 1);
}

TEST(LocalAdNetwork, InterstitialThatIsNotLoadedStillReportsClosing) {
    LocalAdNetwork::Options never = LocalAdNetwork::Options::Headless().WithFill();
    never.readyPolicy = LocalAdNetwork::ReadyPolicy::Never;
    AdFixture f(never);
    f.h.Frames(3);
    EXPECT_FALSE(f.network->IsInterstitialReady());
    // Showing without a loaded advert is no error: nothing appears, and the closing call follows
    // in the next frame.
    f.network->ShowInterstitial([&] { ++f.closed; });
    EXPECT_FALSE(f.network->IsInterstitialShowing());
    f.h.Frame();
    EXPECT_EQ(f.closed, 1);
}

TEST(LocalAdNetwork, EveryNthPolicyAnswersYesOnEveryNthQuestion) {
    LocalAdNetwork::Options nth = LocalAdNetwork::Options::Headless().WithFill();
    nth.readyPolicy = LocalAdNetwork::ReadyPolicy::EveryNth;
    nth.everyNth = 3;
    AdFixture f(nth);
    f.h.Frames(3);
    std::vector<bool> answers;
    // Asking has a side effect here, since each question is counted. With n at 3 the third and the
    // sixth are answered yes; one more question before the loop would shift the pattern.
    for (int i = 0; i < 6; ++i) answers.push_back(f.network->IsInterstitialReady());
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, false, false, true}));
}

TEST(LocalAdNetwork, WindowTimingsLoadAfterTheDelayAndATapOrTheTimeoutCloses) {
    LocalAdNetwork::Options window;  // 0.5 s to initialise, 2 s to load, 5 s on screen
    window.fill = true;
    AdFixture f(window);
    auto input = Input::InputSystem::Install(f.h.World());
    // Times add up from the start: at 0.45 s it is not initialised, at 0.55 s it is. Loading then
    // takes 2 s, so at 2.45 s there is no advert yet and at 2.65 s there is.
    f.h.Seconds(0.45);
    EXPECT_EQ(f.initialized, 0);
    f.h.Seconds(0.1);
    EXPECT_EQ(f.initialized, 1);
    f.h.Seconds(1.9);
    EXPECT_FALSE(f.network->IsInterstitialReady());
    f.h.Seconds(0.2);
    ASSERT_TRUE(f.network->IsInterstitialReady());

    f.network->ShowInterstitial([&] { ++f.closed; });
    f.h.Frame();
    // The press and the release are in separate frames, so that the overlay can see both halves of
    // the tap.
    input->FingerDown(0, {540, 960});
    f.h.Frame();
    input->FingerUp(0, {540, 960});
    f.h.Frames(2);
    EXPECT_EQ(f.closed, 1);
    EXPECT_FALSE(f.network->IsInterstitialShowing());

    // Loading starts again after the closing, so another 2 s must pass. This time nobody taps: at
    // 4.9 s the advert is still up and at 5.1 s the timeout has closed it.
    f.h.Seconds(2.1);
    f.network->ShowInterstitial([&] { ++f.closed; });
    f.h.Seconds(4.9);
    EXPECT_EQ(f.closed, 1);
    f.h.Seconds(0.2);
    EXPECT_EQ(f.closed, 2);
}

TEST(LocalAdNetwork, ConsentIsRememberedInThePreferences) {
    TestSupport::Harness h;
    // No stored answer differs from a stored refusal: nullopt means that no choice was made, false
    // that consent was denied.
    EXPECT_EQ(LocalAdNetwork::Consent(), std::nullopt);
    LocalAdNetwork::SetConsent(false);
    EXPECT_EQ(LocalAdNetwork::Consent(), false);
    LocalAdNetwork::SetConsent(true);
    EXPECT_EQ(LocalAdNetwork::Consent(), true);
}

TEST(FakeAdNetwork, RecordsCallsAndPostsCallbacksToTheNextFrame) {
    TestSupport::Harness h;
    Services::FakeAdNetwork fake;
    int inits = 0;
    int closes = 0;
    fake.Initialize([&] { ++inits; });
    fake.ShowBanner(AdPosition::Top, AdSize::Adaptive);
    fake.ShowInterstitial([&] { ++closes; });
    // The fake does nothing by itself; the test decides when initialisation finishes and when the
    // advert closes. The second closing returns false because the first has used up the waiting
    // callback.
    fake.CompleteInitialization();
    EXPECT_TRUE(fake.CloseInterstitial());
    EXPECT_FALSE(fake.CloseInterstitial());
    // Both counters start at 0, so a sum of 0 shows that neither callback ran inside the calls
    // above.
    EXPECT_EQ(inits + closes, 0);
    h.Frame();
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(closes, 1);
    // Only what the game asks for is recorded, with the banner's arguments; the two calls that
    // steer the fake leave no entry.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"Initialize", "ShowBanner Top Adaptive", "ShowInterstitial"}));
}

}  // namespace
