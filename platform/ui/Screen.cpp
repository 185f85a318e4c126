/*
 * Keeps the screen size and an optional safe area in one process-wide state, built on first use.
 * Setters compare first and return early when nothing differs. A real change is stored before
 * Changed() runs, so listeners already read the new values.
 */
#include "platform/ui/Screen.h"

#include <algorithm>
#include <optional>

#include "platform/engine/Barrier.h"
#include "platform/engine/World.h"

namespace UI {

namespace {

struct State {
    int width = 1080;
    int height = 1920;
    std::optional<Engine::Rect> safeArea;
};

State& S() {
    static State s;
    return s;
}

void Changed() {
    if (Engine::World* w = Engine::World::Current()) w->MarkDirty();
    Engine::Barrier::Run(nullptr, "Screen.OnChanged", [] { Screen::OnChanged().Raise(); });
}

}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }

void Screen::SetSize(int width, int height) {
    // A size of at least 1 x 1 is kept, so SetSize(0, -5) stores 1 x 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (S().width == width && S().height == height) return;
    S().width = width;
    S().height = height;
    Changed();
}

Engine::Rect Screen::SafeArea() {
    // While unset, the safe area is worked out from the current size and so follows every resize.
    if (S().safeArea) return *S().safeArea;
    return {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
}

void Screen::SetSafeArea(Engine::Rect area) {
    if (S().safeArea == area) return;
    S().safeArea = area;
    Changed();
}

void Screen::ClearSafeArea() {
    if (!S().safeArea) return;
    S().safeArea.reset();
    Changed();
}

Engine::Event<>& Screen::OnChanged() {
    static Engine::Event<> changed;
    return changed;
}

}  // namespace UI
