/*
 * Forwards a component's requests to the world, which it reaches through its object. Without an
 * object GetWorld gives null: stopping and cancelling then do nothing and IsInvoking answers
 * false. StartRoutine and Invoke use the world unchecked, so they need a component that is
 * attached to an object in a world.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace Engine {

RectTransform& Component::Transform() const { return object_->Transform(); }

World* Component::GetWorld() const { return object_ ? object_->GetWorld() : nullptr; }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again ends here, so the world is told of real changes only.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) object_->GetWorld()->ComponentEnabledChanged(*this);
}

// Answers from enabledRan_ and not from the enabled_ flag that SetEnabled writes, so the two can
// differ.
bool Component::IsActiveAndEnabled() const { return enabledRan_ && !destroyed_; }

RoutineHandle Component::StartRoutine(Routine routine) { return GetWorld()->StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) {
    if (World* w = GetWorld()) w->StopRoutine(handle);
}

void Component::StopAllRoutines() {
    if (World* w = GetWorld()) w->StopRoutinesOf(*this);
}

void Component::Invoke(std::string key, float seconds, std::function<void()> call) {
    GetWorld()->Invoke(*this, std::move(key), seconds, std::move(call));
}

void Component::CancelInvoke(std::string_view key) {
    if (World* w = GetWorld()) w->CancelInvoke(*this, key);
}

void Component::CancelInvoke() {
    if (World* w = GetWorld()) w->CancelInvoke(*this);
}

bool Component::IsInvoking(std::string_view key) const {
    const World* w = GetWorld();
    return w && w->IsInvoking(*this, key);
}

namespace detail {
void LogNotCopyable(std::string_view type) {
    Log::Error("[Engine] component " + std::string(type) + " cannot be copied");
}
}  // namespace detail

}  // namespace Engine
