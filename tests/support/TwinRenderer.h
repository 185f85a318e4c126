#pragma once

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/render/CairoRenderer.h"

namespace TestSupport {

// Draws every frame twice: only where it is damaged into one bitmap that keeps its pixels from frame to
// frame, and whole into another. The two must always hold the same pixels.
class TwinRenderer : public Render::Renderer {
public:
    TwinRenderer(int width, int height)
        : partialFrame_(width, height), wholeFrame_(width, height), partial_(&partialFrame_), whole_(&wholeFrame_) {}

    void RenderFrame(const Render::DisplayList& list, Engine::Color clear) override {
        partial_.RenderFrame(list, clear);
        whole_.RenderFrame(list, clear);
        lastWasDamage_ = false;
        ++frames_;
    }
    void RenderDamage(const Render::DisplayList& list, Engine::Color clear, const Render::Damage& damage) override {
        partial_.RenderDamage(list, clear, damage);
        whole_.RenderFrame(list, clear);
        lastWasDamage_ = true;
        ++frames_;
        ++damagedFrames_;
        if (firstMismatch_.empty()) {
            const std::string difference = Difference();
            if (!difference.empty()) firstMismatch_ = "frame " + std::to_string(frames_) + ": " + difference;
        }
    }
    // The first frame drawn in part whose pixels differed from the whole one; empty while none did.
    const std::string& FirstMismatch() const { return firstMismatch_; }

    // Empty when both bitmaps hold the same pixels; else how many differ and the first of them.
    std::string Difference() const {
        const auto row = [](const Render::Bitmap& b, int y) {
            return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(b.Pixels()) +
                                                          static_cast<std::ptrdiff_t>(y) * b.Stride());
        };
        int count = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < wholeFrame_.Height(); ++y) {
            const std::uint32_t* a = row(partialFrame_, y);
            const std::uint32_t* b = row(wholeFrame_, y);
            for (int x = 0; x < wholeFrame_.Width(); ++x) {
                if (a[x] == b[x]) continue;
                if (count++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
        if (count == 0) return {};
        std::ostringstream out;
        out << count << " pixels differ, the first at (" << firstX << ", " << firstY << "): " << std::hex
            << partialFrame_.PixelAt(firstX, firstY) << " drawn in part, " << wholeFrame_.PixelAt(firstX, firstY)
            << " whole";
        return out.str();
    }
    // Whether the last frame was drawn in part, and how many were.
    bool LastWasDamage() const { return lastWasDamage_; }
    int DamagedFrames() const { return damagedFrames_; }
    const Render::CairoRenderer& Partial() const { return partial_; }
    const Render::Bitmap& WholeFrame() const { return wholeFrame_; }

private:
    Render::Bitmap partialFrame_;
    Render::Bitmap wholeFrame_;
    Render::CairoRenderer partial_;
    Render::CairoRenderer whole_;
    bool lastWasDamage_ = false;
    int frames_ = 0;
    int damagedFrames_ = 0;
    std::string firstMismatch_;
};

}  // namespace TestSupport
