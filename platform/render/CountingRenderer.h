#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "platform/render/Renderer.h"

namespace Render {

// A renderer for tests: draws nothing, counts the frames and commands it was given and keeps the last list
// and the last frame's damage.
class CountingRenderer : public Renderer {
public:
    void RenderFrame(const DisplayList& list, Engine::Color clear) override;
    void RenderDamage(const DisplayList& list, Engine::Color clear, const Damage& damage) override;

    std::size_t Frames() const { return frames_; }
    std::size_t Commands() const { return commands_; }
    std::size_t Commands(CommandKind kind) const { return byKind_[static_cast<std::size_t>(kind)]; }
    const DisplayList& LastFrame() const { return last_; }
    Engine::Color LastClear() const { return clear_; }
    // The damage the last frame was given; none when it was a whole frame.
    const std::optional<Damage>& LastDamage() const { return damage_; }
    void Reset();

private:
    std::size_t frames_ = 0;
    std::size_t commands_ = 0;
    std::array<std::size_t, 7> byKind_{};
    DisplayList last_;
    Engine::Color clear_{};
    std::optional<Damage> damage_;
};

}  // namespace Render
