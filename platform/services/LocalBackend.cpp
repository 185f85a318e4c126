/*
 * Holds the process-wide back-end and builds the local one on first use if none was set. Current
 * and SetCurrent share one slot, so setting null makes the next Current call create a fresh
 * LocalBackend.
 */
#include "platform/services/LocalBackend.h"

#include "platform/app/Application.h"

namespace Services {

namespace {
std::shared_ptr<Backend>& CurrentSlot() {
    // Being a function static, the slot is constructed on first call, whatever the order of static
    // initialisation elsewhere.
    static std::shared_ptr<Backend> current;
    return current;
}
}  // namespace

Backend& Backend::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = std::make_shared<LocalBackend>();
    return *slot;
}

void Backend::SetCurrent(std::shared_ptr<Backend> backend) { CurrentSlot() = std::move(backend); }

LocalBackend::LocalBackend()
    : app_(std::make_shared<App>(App{Engine::Application::Identifier()})),
      remoteConfig_(std::make_shared<LocalRemoteConfig>()) {}

Engine::AsyncOp<DependencyStatus> LocalBackend::CheckAndFixDependenciesAsync() {
    return Engine::AsyncOp<DependencyStatus>::FromResult(DependencyStatus::Available);
}

}  // namespace Services
