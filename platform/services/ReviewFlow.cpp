/*
 * Gives callers a review client: from the installed factory when one is set, otherwise a new local
 * one.
 */
#include "platform/services/ReviewFlow.h"

#include "platform/services/LocalReviewFlow.h"

namespace Services {

namespace {
std::function<std::shared_ptr<ReviewFlow>()>& Factory() {
    // Built on first use, so a factory set during static initialisation is kept.
    static std::function<std::shared_ptr<ReviewFlow>()> factory;
    return factory;
}
}  // namespace

std::shared_ptr<ReviewFlow> ReviewFlow::Create() {
    if (Factory()) return Factory()();
    return std::make_shared<LocalReviewFlow>();
}

void ReviewFlow::SetFactory(std::function<std::shared_ptr<ReviewFlow>()> factory) { Factory() = std::move(factory); }

}  // namespace Services
