/*
 * Checks when the ads manager and the two scene components call the ad network, using a fake that
 * records each call as text. The fixture installs the fake, registers a Menu and a Game scene with
 * their ad components and starts the manager. Tests then decide when initialisation completes or
 * an interstitial closes, step a frame and compare the recorded calls. The order of these steps is
 * what is being tested, since banners must wait for the network.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/FakeAdNetwork.h"
#include "services/AdsManager.h"
#include "services/InGameAds.h"
#include "services/MenuAds.h"
#include "tests/support/Harness.h"

namespace {

using Calls = std::vector<std::string>;

struct AdsFixture : ::testing::Test {
    AdsFixture() {
        // The fake has to be in place before the manager is added and runs its first frame, or its
        // Initialize call would not be recorded.
        Services::AdNetwork::SetCurrent(network);
        h.World().RegisterScene("Menu", [](Engine::World& w) { w.CreateObject("MenuAds").AddComponent<MenuAds>(); });
        h.World().RegisterScene("Game",
                                [](Engine::World& w) { w.CreateObject("InGameAds").AddComponent<InGameAds>(); });
        Engine::Object& o = h.World().CreateObject("Services");
        ads = &o.AddComponent<AdsManager>();
        ads->OnInitialized.Add([this] { ++initialized; });
        h.Frame();
    }
    // The current network is global, so it is taken out again before the next test.
    ~AdsFixture() override { Services::AdNetwork::SetCurrent(nullptr); }

    void Load(const char* scene) {
        h.World().LoadScene(scene);
        h.Frames(2);
    }
    // Keeps both ShowBanner and HideBanner calls in their order and leaves out the setup calls.
    Calls BannerCalls() const {
        Calls out;
        for (const auto& c : network->calls)
            if (c.find("Banner") != std::string::npos) out.push_back(c);
        return out;
    }

    TestSupport::Harness h;
    std::shared_ptr<Services::FakeAdNetwork> network = std::make_shared<Services::FakeAdNetwork>();
    AdsManager* ads = nullptr;
    int initialized = 0;
};

TEST_F(AdsFixture, InitialisesOnceAndAsksForMainThreadEvents) {
    EXPECT_EQ(network->calls, (Calls{"Initialize", "InvokeEventsOnMainThread on"}));
    EXPECT_FALSE(ads->isInitialized);
    network->CompleteInitialization();
    h.Frame();
    EXPECT_TRUE(ads->isInitialized);
    EXPECT_EQ(initialized, 1);
}

TEST_F(AdsFixture, BannersWaitForInitialisationThenFollowTheScenes) {
    Load("Menu");
    EXPECT_TRUE(BannerCalls().empty());
    network->CompleteInitialization();
    h.Frame();
    EXPECT_EQ(BannerCalls(), (Calls{"ShowBanner Top Adaptive"}));

    Load("Game");
    EXPECT_EQ(BannerCalls(), (Calls{"ShowBanner Top Adaptive", "ShowBanner Bottom Adaptive"}));
    auto* inGame = h.World().FindObjectsOfType<InGameAds>().front();
    EXPECT_TRUE(inGame->bannerAdEnabled);

    // Leaving the game hides its banner before the menu shows its own. The way from menu to game
    // has no such HideBanner, as the earlier list shows.
    Load("Menu");
    EXPECT_EQ(BannerCalls(), (Calls{"ShowBanner Top Adaptive", "ShowBanner Bottom Adaptive", "HideBanner",
                                    "ShowBanner Top Adaptive"}));
    network->calls.clear();
    Load("Game");
    EXPECT_EQ(BannerCalls(), (Calls{"ShowBanner Bottom Adaptive"}));  // leaving the menu hides nothing
}

TEST_F(AdsFixture, GameSceneOpenedBeforeTheNetworkIsReadyShowsItsBannerWhenItIs) {
    Load("Game");
    network->CompleteInitialization();
    h.Frame();
    EXPECT_EQ(BannerCalls(), (Calls{"ShowBanner Bottom Adaptive"}));
}

TEST_F(AdsFixture, DisabledGameAdsNeverShowTheLateBanner) {
    Load("Game");
    // Disabling records a HideBanner even though no banner was up yet. The point is that no
    // ShowBanner follows once the network is ready.
    h.World().FindObjectsOfType<InGameAds>().front()->SetEnabled(false);
    network->CompleteInitialization();
    h.Frame();
    EXPECT_EQ(BannerCalls(), (Calls{"HideBanner"}));
}

TEST_F(AdsFixture, InterstitialClosedIsRaisedOncePerInterstitial) {
    int closed = 0;
    ads->OnInterstitialClosed.Add([&] { ++closed; });
    network->interstitialReady = true;
    EXPECT_TRUE(ads->IsInterstitialReady());
    // Showing raises nothing by itself. Two interstitials are shown, and each close then adds
    // exactly one event, even when more frames pass.
    ads->ShowInterstitial();
    ads->ShowInterstitial();
    h.Frame();
    EXPECT_EQ(closed, 0);
    network->CloseInterstitial();
    h.Frame();
    EXPECT_EQ(closed, 1);
    network->CloseInterstitial();
    h.Frames(3);
    EXPECT_EQ(closed, 2);
}

TEST_F(AdsFixture, UnknownBannerPositionIsAnErrorAndShowsNothing) {
    // Position names are case-sensitive: "Top" is known, "top" is not.
    ads->ShowBanner("top");
    EXPECT_TRUE(BannerCalls().empty());
    EXPECT_TRUE(h.Log().Contains("[AdsManager] unknown banner position: \"top\""));
}

}  // namespace
