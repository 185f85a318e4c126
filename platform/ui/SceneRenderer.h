#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Color.h"
#include "platform/render/DisplayList.h"
#include "platform/render/Renderer.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine

namespace UI {

// Lays out and draws a world. In the layout step it sizes the root canvases and runs their layout groups
// and size fitters; in the render step it builds the frame's display list (each camera's world inside its
// viewport, then the canvases by sorting order and hierarchy, overlays being canvases with a high sorting
// order) and hands it to the renderer only when the world was marked changed and the list differs from
// the last frame's. Then only the damage is drawn, the pixels where the two lists differ, unless the
// renderer, its clear colour or the screen size changed or a redraw was requested. The renderer must
// outlive this object (or be replaced with SetRenderer first).
class SceneRenderer {
public:
    explicit SceneRenderer(Render::Renderer* renderer = nullptr) : renderer_(renderer) {}

    // Hooks a renderer into the world's layout and render steps; the world keeps it alive.
    static std::shared_ptr<SceneRenderer> Install(Engine::World& world, Render::Renderer* renderer);

    void SetRenderer(Render::Renderer* renderer) { renderer_ = renderer; }
    void SetClearColor(Engine::Color color) { clear_ = color; }
    Engine::Color ClearColor() const { return clear_; }
    // Draws the next frame whole, even when nothing changed (the window was exposed or resized).
    void RequestRedraw() { forceRedraw_ = true; }
    // Off, every frame is drawn whole: the baseline for the benchmarks. The pixels are the same either way.
    static bool PartialRedraw() { return partialRedraw_; }
    static void SetPartialRedraw(bool on) { partialRedraw_ = on; }

    void Layout(Engine::World& world);
    void Render(Engine::World& world);
    void BuildDisplayList(Engine::World& world, Render::DisplayList& out);

    const Render::DisplayList& LastFrame() const { return last_; }
    std::uint64_t FramesDrawn() const { return drawn_; }
    std::uint64_t FramesSkipped() const { return skipped_; }

private:
    void AppendWorld(Engine::World& world, Render::DisplayList& out);
    void AppendCanvasNode(Engine::Object& o, const struct NodeState& parent, Render::DisplayList& out, bool isRoot);

    void Draw(bool whole);

    static inline bool partialRedraw_ = true;

    Render::Renderer* renderer_;
    Engine::Color clear_ = Engine::Color::Black();
    // What the last list was drawn by, with and at: a change of any needs a whole frame.
    Render::Renderer* lastRenderer_ = nullptr;
    Engine::Color lastClear_ = Engine::Color::Black();
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    Render::DisplayList last_;
    Render::DisplayList scratch_;
    bool forceRedraw_ = true;
    std::uint64_t drawn_ = 0;
    std::uint64_t skipped_ = 0;
};

}  // namespace UI
