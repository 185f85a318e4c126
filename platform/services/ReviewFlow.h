#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/AsyncOp.h"

namespace Services {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

// What a successful request gives; spent by one launch.
struct ReviewInfo {
    std::uint64_t id = 0;
};

struct ReviewRequestResult {
    std::optional<ReviewInfo> info;
    ReviewErrorCode error = ReviewErrorCode::NoError;
};

// The platform's in-app review sheet. Answers reach the caller on the main thread.
class ReviewFlow {
public:
    virtual ~ReviewFlow() = default;

    virtual Engine::AsyncOp<ReviewRequestResult> RequestReviewFlow() = 0;
    virtual Engine::AsyncOp<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) = 0;

    // A fresh client on every call, like the platform's; `SetFactory` lets tests hand out their own.
    static std::shared_ptr<ReviewFlow> Create();
    // None puts the local stand-in back.
    static void SetFactory(std::function<std::shared_ptr<ReviewFlow>()> factory);
};

}  // namespace Services
