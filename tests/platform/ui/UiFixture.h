/*
 * Gives UI tests a world with a screen, a scaled canvas and a renderer that records its commands,
 * so they run without a window. Tests add objects through Make and Box, then run a frame or read
 * the layout directly.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/render/CountingRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "tests/support/Harness.h"

namespace UiTest {

// A headless world with a 1080 x 1920 screen, a counting renderer and one root canvas scaled from the
// 1080 x 1920 reference.
struct UiFixture {
    explicit UiFixture(int width = 1080, int height = 1920) {
        UI::Screen::SetSize(width, height);
        // The screen is static state shared by all tests in the process, so a safe area left by
        // another test is cleared before the canvas is sized.
        UI::Screen::ClearSafeArea();
        renderer = UI::SceneRenderer::Install(h.World(), &counting);
        canvasObject = &h.World().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<UI::Canvas>();
        scaler = &canvasObject->AddComponent<UI::CanvasScaler>();
        // Called once the scaler is in place, so children can be laid out and measured before any
        // frame has run.
        canvas->UpdateSize();
    }

    // No parent means the canvas, so an object outside it has to come from the world's own
    // CreateObject.
    Engine::Object& Make(const std::string& name, Engine::Object* parent = nullptr) {
        return h.World().CreateObject(name, parent ? parent : canvasObject);
    }
    Engine::Object& Box(const std::string& name, Engine::Vec2 center, Engine::Vec2 size, Engine::Object* parent = nullptr) {
        Engine::Object& o = Make(name, parent);
        o.Transform().SetFixed({0.5f, 0.5f}, size, center);
        o.AddComponent<UI::Image>();
        return o;
    }

    TestSupport::Harness h;
    Render::CountingRenderer counting;
    std::shared_ptr<UI::SceneRenderer> renderer;
    Engine::Object* canvasObject = nullptr;
    UI::Canvas* canvas = nullptr;
    UI::CanvasScaler* scaler = nullptr;
};

}  // namespace UiTest
