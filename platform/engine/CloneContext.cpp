/*
 * Keeps the active copy contexts of each thread as a chain through previous_. Constructing a
 * context makes it active, and Finish, or the destructor if Finish never ran, restores the one
 * before, so nested contexts must end in reverse order.
 */
#include "platform/engine/CloneContext.h"

namespace Engine {
namespace {
thread_local CloneContext* activeContext = nullptr;
}

CloneContext* CloneContext::Active() { return activeContext; }

CloneContext::CloneContext() : previous_(activeContext) { activeContext = this; }

CloneContext::~CloneContext() {
    if (!finished_) activeContext = previous_;
}

void CloneContext::Map(const Trackable* original, Trackable* copy) { map_[original] = copy; }

Trackable* CloneContext::Lookup(const Trackable* original) const {
    const auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
}

void CloneContext::RegisterRef(const void* ref, std::function<void(const CloneContext&)> fix) {
    // The ref's address is the key, so registering the same ref again replaces its earlier fix-up.
    fixes_[ref] = std::move(fix);
}

void CloneContext::UnregisterRef(const void* ref) { fixes_.erase(ref); }

void CloneContext::Finish() {
    // Fix-ups retarget refs in place; they must not register again while running.
    activeContext = previous_;
    finished_ = true;
    // Moved out before the loop, so a fix-up that calls UnregisterRef does not disturb the
    // iteration.
    auto fixes = std::move(fixes_);
    fixes_.clear();
    for (auto& [ref, fix] : fixes) fix(*this);
}

}  // namespace Engine
