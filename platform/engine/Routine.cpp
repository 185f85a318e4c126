/*
 * Ties a suspending coroutine to its chain's RoutineState, which records the leaf to resume and
 * what it waits for.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/World.h"

namespace Engine {

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineState* state = parent.promise().state;
    child.promise().parent = parent;
    child.promise().state = state;
    if (state) state->leaf = child;
    child.resume();
    // A child that finished without waiting gives the leaf back, and false lets the parent
    // continue at once.
    if (child.done()) {
        if (state) state->leaf = parent;
        return false;
    }
    return true;
}

void Wait::WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* state = h.promise().state;
    if (!state || !state->world) return;
    const World& w = *state->world;
    state->kind = kind;
    state->startTicks = w.Ticks();
    state->startFrame = w.FrameCount();
    state->waitTicks = SecondsToTicks(seconds < 0.0f ? 0.0 : static_cast<double>(seconds));
    state->predicate = std::move(predicate);
    // Begun during the end-of-frame step, the wait is due a frame later.
    state->endOfFrameFrame = w.InEndOfFrameStep() ? w.FrameCount() + 1 : w.FrameCount();
}

}  // namespace Engine
