#pragma once

#include <vector>

#include "platform/services/ReviewFlow.h"

namespace Services {

// The review sheet headless and in tests: a launch logs "In-app review shown." (nothing for the player
// to rate here). Outcomes are set by fields; with `holdRequests` a request stays pending until
// `CompletePendingRequests`.
class LocalReviewFlow : public ReviewFlow {
public:
    Engine::AsyncOp<ReviewRequestResult> RequestReviewFlow() override;
    Engine::AsyncOp<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) override;

    void CompletePendingRequests();

    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    bool holdRequests = false;
    int requests = 0;
    int launches = 0;
    std::vector<std::uint64_t> launchedIds;

private:
    ReviewRequestResult NextResult();

    std::uint64_t nextId_ = 1;
    std::vector<Engine::AsyncOp<ReviewRequestResult>> pending_;
};

}  // namespace Services
