#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/engine/World.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"
#include "platform/ui/PointerEventData.h"
#include "tests/support/Harness.h"

namespace WidgetTests {

// A headless world stepped in 10 ms frames. Objects made between Begin() and End() get their OnCreate and
// OnEnable only at End(), after the test has filled their fields, as a scene builder would.
struct WidgetWorld {
    TestSupport::Harness h{0.01};

    Engine::World& World() { return h.World(); }
    void Begin() { World().BeginBuild(); }
    void End() { World().EndBuild(); }
    Engine::Object& Make(const std::string& name, Engine::Object* parent = nullptr) {
        return World().CreateObject(name, parent);
    }
    // Runs frames until `seconds` of game time have passed since the start of the world.
    void RunUntil(double seconds) {
        while (World().TimeSinceStart() + 1e-9 < seconds) h.Frame();
    }
};

// The names of the scene events raised, in order.
struct EventLog {
    std::vector<std::string> names;
    void Wire(Engine::SceneEvent& e, std::string name) {
        e.AddConfigured([this, name] { names.push_back(name); });
    }
    std::vector<std::string> Take() { return std::exchange(names, {}); }
};

inline std::shared_ptr<const Render::Sprite> MakeSprite(const std::string& name) {
    return Render::Sprite::FromBitmap(Render::Bitmap(1, 1), name);
}

inline UI::PointerEventData Pointer() { return UI::PointerEventData{}; }

using Names = std::vector<std::string>;

}  // namespace WidgetTests
