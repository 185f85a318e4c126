#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/PixelRect.h"
#include "platform/window/Letterbox.h"
#include "platform/window/PointerSynth.h"

struct SDL_Window;
union SDL_Event;

namespace Input {
class InputSystem;
}

namespace Window {

// The game's SDL window: resizable, portrait, high-DPI aware. The game area keeps the 9:16 aspect inside
// the window (black bars around it), and frames are drawn by Cairo at the window's pixel size straight into
// the window surface. Reads SDL events into the input system: the mouse as finger 0, wheel and
// right-button drag as a pinch, real touches as fingers, Escape as the back action, typed letters and the
// control keys as key strings.
class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window at a size in window points, or without one at the largest 9:16 portrait size that
    // fits the display's usable area with room for the window's decorations; on failure gives a message
    // that says why (no display).
    std::optional<std::string> Open(const std::string& title, std::optional<std::pair<int, int>> size);
    // The largest 9:16 portrait size inside a usable area of that many points, less the room that
    // decorations take (a title bar, borders); never below the window's minimum size.
    static std::pair<int, int> PortraitSizeFor(int usableWidth, int usableHeight);
    bool IsOpen() const { return window_ != nullptr; }

    // Reads pending events into the input system; false once the window was asked to close.
    bool PumpEvents(Input::InputSystem& input);
    // The game area's pixels (valid until the next PumpEvents); sized like the screen.
    Render::Bitmap& Target();
    // Shows the drawn frame: only `drawn`, the rectangles of the game area that it changed, unless the
    // surface is new or was exposed, when all of it.
    void Present(const std::vector<Render::PixelRect>& drawn);
    // True once after the surface was replaced or exposed: the next frame must be drawn in full.
    bool ConsumeNeedsRedraw();
    const Letterbox& Area() const { return area_; }

private:
    void RefreshSurface();
    void Handle(const SDL_Event& e, Input::InputSystem& input);
    Engine::Vec2 ToScreen(float windowX, float windowY) const;

    SDL_Window* window_ = nullptr;
    Letterbox area_{};
    float pixelsPerPoint_ = 1.0f;
    Render::Bitmap target_;
    Render::Bitmap offscreen_;  // when the window surface is not 32-bit XRGB/ARGB
    bool direct_ = false;
    bool needsRedraw_ = true;
    bool presentWhole_ = true;
    std::unique_ptr<PointerSynth> synth_;
    Input::InputSystem* synthInput_ = nullptr;
    long long touchIds_[2] = {-1, -1};
};

}  // namespace Window
