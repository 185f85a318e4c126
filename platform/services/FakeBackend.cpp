/*
 * Answers dependency checks with the preset status or fault.
 */
#include "platform/services/FakeBackend.h"

namespace Services {

Engine::AsyncOp<DependencyStatus> FakeBackend::CheckAndFixDependenciesAsync() {
    ++dependencyChecks;
    Engine::AsyncOp<DependencyStatus> op;
    // held_ and the returned op stand for the same operation, so completing held_ finishes the
    // caller's.
    held_ = op;
    if (!holdDependencyCheck) CompleteDependencyCheck();
    return op;
}

void FakeBackend::CompleteDependencyCheck() {
    if (!held_) return;
    if (dependencyFault) {
        held_->SetException(*dependencyFault);
    } else {
        held_->SetResult(dependencyStatus);
    }
    held_.reset();
}

}  // namespace Services
