/*
 * Fetches a review info at start-up and keeps it until `RateAndReview` spends it; each launch
 * clears it, so the next one fetches again. A failed fetch at start-up is silent, while a failure
 * after the player has asked opens the store page.
 */
#include "services/RateAppManager.h"

#include "platform/app/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/services/Links.h"

void RateAppManager::OnCreate() {
    // Tests for a living instance, so a new one can take over once the first has been destroyed.
    if (!instance_.IsAlive()) {
        instance_ = this;
        GetObject().MarkPersistent();
    } else if (instance_.Get() != this) {
        Engine::Destroy(&GetObject());
    }
}

void RateAppManager::OnStart() {
    if (instance_.Get() != this) return;
    requestRoutine = StartRoutine(RequestReviewInfo(false));
}

std::string RateAppManager::StorePageUrl(std::string_view identifier) {
    return "https://play.google.com/store/apps/details?id=" + std::string(identifier);
}

void RateAppManager::DirectlyOpenAndroid() {
    Services::Links::Current().OpenUrl(StorePageUrl(Engine::Application::Identifier()));
}

void RateAppManager::RateAndReview() { StartRoutine(LaunchReview()); }

// `force` decides what a failure does: false leaves `reviewInfo` empty, true opens the store page.
Engine::Routine RateAppManager::RequestReviewInfo(bool force) {
    if (!reviewManager) reviewManager = Services::ReviewFlow::Create();
    auto op = reviewManager->RequestReviewFlow();
    // A named awaiter: g++ 12 destroys a capturing temporary inside a co_await expression twice.
    auto done = Engine::Wait::Until([op] { return op.IsDone(); });
    co_await done;
    const Services::ReviewRequestResult result = op.Result();
    if (!op.IsFaulted() && result.error == Services::ReviewErrorCode::NoError && result.info) {
        reviewInfo = result.info;
    } else if (force) {
        DirectlyOpenAndroid();
    }
}

Engine::Routine RateAppManager::LaunchReview() {
    if (!reviewInfo) {
        // Stops the start-up fetch if it is still waiting, so that two requests do not both write
        // `reviewInfo`.
        if (requestRoutine.IsValid()) StopRoutine(requestRoutine);
        requestRoutine = {};
        co_await RequestReviewInfo(true);
        // Still empty means the forced request has already opened the store page; going on would
        // have nothing to launch.
        if (!reviewInfo) co_return;
    }
    const Services::ReviewInfo info = *reviewInfo;
    auto op = reviewManager->LaunchReviewFlow(info);
    // A named awaiter: g++ 12 destroys a capturing temporary inside a co_await expression twice.
    auto done = Engine::Wait::Until([op] { return op.IsDone(); });
    co_await done;
    // Cleared before the result is checked, so success and failure alike make the next call
    // request a new info.
    reviewInfo.reset();
    if (op.IsFaulted() || op.Result() != Services::ReviewErrorCode::NoError) DirectlyOpenAndroid();
}
