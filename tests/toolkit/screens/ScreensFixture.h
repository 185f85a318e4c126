#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/Harness.h"
#include "toolkit/screens/GUIScreen.h"
#include "toolkit/screens/GUIStateManager.h"

namespace ScreensTest {

using Tarvel::OrinUI::GUIScreen;

// A headless world on a 10 ms step with screens and one manager, and a trace of what happened: "S3+" is
// screen S3 shown, "S1-" screen S1 hidden; On adds entries limited to some transitions.
struct ScreenWorld {
    ScreenWorld() { h.World().BeginBuild(); }

    GUIScreen& Screen(const std::string& name, bool active) {
        Engine::Object& o = h.World().CreateObject(name);
        o.SetActive(active);
        auto& s = o.AddComponent<GUIScreen>();
        On(s.showEvents, {}, name + "+");
        On(s.hideEvents, {}, name + "-");
        return s;
    }

    void On(std::vector<GUIScreen::ConditionalEvent>& list, std::vector<std::string> states, std::string line) {
        GUIScreen::ConditionalEvent entry;
        entry.ifTransitionStates = std::move(states);
        entry.events.AddConfigured([this, line] { Trace(line); });
        list.push_back(std::move(entry));
    }

    GUIStateManager& Manager(std::vector<GUIStateManager::GUIState> states) {
        manager = &h.World().CreateObject("Screens").AddComponent<GUIStateManager>();
        manager->states = std::move(states);
        manager->OnStateChanged.Add([this] { Trace("changed"); });
        manager->onStateChange.Add(
            [this](const std::string& n, const std::string& p) { Trace("change " + n + "<" + p); });
        manager->OnScreenActivated.Add([this] { Trace("activated"); });
        return *manager;
    }

    // Ends the build: creation, enabling and, with one frame, the start.
    void Start() {
        h.World().EndBuild();
        h.Frame();
        trace.clear();
    }

    void Trace(std::string line) { trace.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(trace, {}); }

    TestSupport::Harness h{0.01};
    GUIStateManager* manager = nullptr;
    std::vector<std::string> trace;
};

}  // namespace ScreensTest
