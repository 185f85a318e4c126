/*
 * Simulates the review flow with results chosen through public fields, answering requests at once
 * or holding them until they are completed.
 */
#include "platform/services/LocalReviewFlow.h"

#include "platform/log/Log.h"

namespace Services {

ReviewRequestResult LocalReviewFlow::NextResult() {
    // A failed request uses up no id, so successful ones number 1, 2, 3 without gaps.
    if (requestError != ReviewErrorCode::NoError) return {std::nullopt, requestError};
    return {ReviewInfo{nextId_++}, ReviewErrorCode::NoError};
}

Engine::AsyncOp<ReviewRequestResult> LocalReviewFlow::RequestReviewFlow() {
    ++requests;
    if (!holdRequests) return Engine::AsyncOp<ReviewRequestResult>::FromResult(NextResult());
    Engine::AsyncOp<ReviewRequestResult> op;
    pending_.push_back(op);
    return op;
}

void LocalReviewFlow::CompletePendingRequests() {
    // The list is moved out first, so a request made during the loop joins a fresh list. Results
    // are built now, using requestError as it stands at completion.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& op : pending) op.SetResult(NextResult());
}

Engine::AsyncOp<ReviewErrorCode> LocalReviewFlow::LaunchReviewFlow(const ReviewInfo& info) {
    ++launches;
    launchedIds.push_back(info.id);
    if (launchError == ReviewErrorCode::NoError) Engine::Log::Info("In-app review shown.");
    return Engine::AsyncOp<ReviewErrorCode>::FromResult(launchError);
}

}  // namespace Services
