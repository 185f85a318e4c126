/*
 * Steps RateAppManager frame by frame against a local review flow and recorded links, from
 * preparing review info at start-up to launching it or opening the store page instead. The fixture
 * installs its fakes as global services before any manager exists and takes them out again
 * afterwards. Tests run a few frames between a call and its checks, because requests and launches
 * are answered later than they are made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/Application.h"
#include "platform/services/FakeLinks.h"
#include "platform/services/LocalReviewFlow.h"
#include "services/RateAppManager.h"
#include "tests/support/Harness.h"

namespace {

using Services::ReviewErrorCode;

struct RateFixture : ::testing::Test {
    RateFixture() {
        Services::Links::SetCurrent(links);
        // Reads the member when called, so a test that assigns a new flow changes what the next
        // caller of the factory gets. The lambda holds a pointer to this fixture, so the
        // destructor has to clear it.
        Services::ReviewFlow::SetFactory([this] { return flow; });
        Engine::Application::SetIdentifier("com.dorlan.bulmaca");
    }
    ~RateFixture() override {
        Services::Links::SetCurrent(nullptr);
        Services::ReviewFlow::SetFactory(nullptr);
    }
    RateAppManager& Start() {
        manager = &h.World().CreateObject("Rate").AddComponent<RateAppManager>();
        h.Frames(3);
        return *manager;
    }
    std::string StorePage() const { return RateAppManager::StorePageUrl("com.dorlan.bulmaca"); }

    TestSupport::Harness h;
    std::shared_ptr<Services::FakeLinks> links = std::make_shared<Services::FakeLinks>();
    std::shared_ptr<Services::LocalReviewFlow> flow = std::make_shared<Services::LocalReviewFlow>();
    RateAppManager* manager = nullptr;
};

TEST_F(RateFixture, PreparedInfoIsUsedOnceThenPreparedAnew) {
    Start();
    EXPECT_EQ(RateAppManager::Instance(), manager);
    ASSERT_TRUE(manager->reviewInfo.has_value());
    EXPECT_EQ(flow->requests, 1);
    manager->RateAndReview();
    h.Frames(3);
    EXPECT_FALSE(manager->reviewInfo.has_value());
    // No prepared info is left here, so this launch needs a second request, and its answer carries
    // id 2.
    manager->RateAndReview();
    h.Frames(4);
    EXPECT_EQ(flow->requests, 2);
    EXPECT_EQ(flow->launchedIds, (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(h.Log().Count("In-app review shown."), 2u);
    EXPECT_TRUE(links->opened.empty());
}

TEST_F(RateFixture, RateWhileStartUpRequestWaitsReplacesIt) {
    flow->holdRequests = true;
    Start();
    EXPECT_EQ(flow->requests, 1);
    manager->RateAndReview();
    EXPECT_EQ(flow->requests, 2);
    flow->holdRequests = false;
    flow->CompletePendingRequests();
    h.Frames(4);
    // The stopped start-up request's answer (id 1) is ignored; the forced one's (id 2) is launched.
    EXPECT_EQ(flow->launchedIds, (std::vector<std::uint64_t>{2}));
    EXPECT_EQ(flow->launches, 1);
}

TEST_F(RateFixture, FailuresFallBackToTheStorePage) {
    struct Case {
        ReviewErrorCode request;
        ReviewErrorCode launch;
        int launches;
    };
    // A failed request means nothing to launch (0 launches); a good request with a failed launch
    // counts 1. Both must end with exactly one store page.
    for (const Case c : {Case{ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError, 0},
                         Case{ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, 1}}) {
        // Each case gets its own world, because a manager that finds another one in place removes
        // itself.
        TestSupport::Harness local;
        flow = std::make_shared<Services::LocalReviewFlow>();
        links->opened.clear();
        flow->requestError = c.request;
        flow->launchError = c.launch;
        auto& m = local.World().CreateObject("Rate").AddComponent<RateAppManager>();
        local.Frames(3);
        // A failed start-up request stays silent; the store page opens only once a rating is asked
        // for.
        EXPECT_TRUE(links->opened.empty());
        m.RateAndReview();
        local.Frames(4);
        EXPECT_EQ(flow->launches, c.launches);
        ASSERT_EQ(links->opened.size(), 1u);
        EXPECT_EQ(links->opened[0], StorePage());
    }
}

TEST_F(RateFixture, SecondCopyRemovesItself) {
    Start();
    auto& second = h.World().CreateObject("Rate2");
    second.AddComponent<RateAppManager>();
    // The object dies during the next frames, so its fate is read through a Ref; the plain
    // reference would dangle.
    Engine::Ref<Engine::Object> ref(&second);
    h.Frames(2);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(RateAppManager::Instance(), manager);
    EXPECT_EQ(flow->requests, 1);
}

}  // namespace
