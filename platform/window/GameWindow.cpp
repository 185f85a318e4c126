/*
 * Stands between SDL's window and the game: events go in through PumpEvents, drawn pixels go out
 * through Present. RefreshSurface ties the two together: on opening and on a size change it
 * recomputes the letterbox, the screen size and the bitmap that frames are drawn into, and marks
 * the next frame for a full redraw and a full present. A frame therefore pumps events first, then
 * draws into Target, then presents. Pointer positions pass through the same letterbox, so input
 * and drawing share one coordinate system.
 */
#include "platform/window/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/app/Application.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerDispatch.h"
#include "platform/log/Log.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/Screen.h"
#include "platform/window/KeyMap.h"

namespace Window {

GameWindow::GameWindow() = default;

// Only a window that opened has a video subsystem to give back; Open undoes its own initialisation
// when it fails.
GameWindow::~GameWindow() {
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last subsystem gone: let SDL release what it shares between them (its D-Bus connection).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
}

namespace {

// The smallest size in window points, itself 9:16: 180 * 16 / 9 = 320.
constexpr int MinimumWidth = 180;
constexpr int MinimumHeight = 320;
// What the window manager adds around the window: SDL only knows it once the window is shown.
constexpr int DecorationWidth = 16;
constexpr int DecorationHeight = 48;

}  // namespace

// Starts from the height and goes by the width only when that would be too wide. For 1920 by 1040
// the height is 1040 - 48 = 992 and the width 992 * 9 / 16 = 558, which fits. For 500 by 1040, 558
// exceeds 500 - 16 = 484, so the size becomes 484 by 860. The minimums win over the usable area,
// so on a tiny display the result can be larger than it.
std::pair<int, int> GameWindow::PortraitSizeFor(int usableWidth, int usableHeight) {
    int height = std::max(usableHeight - DecorationHeight, MinimumHeight);
    int width = height * 9 / 16;
    if (width > usableWidth - DecorationWidth) {
        width = std::max(usableWidth - DecorationWidth, MinimumWidth);
        height = width * 16 / 9;
    }
    return {std::max(width, MinimumWidth), std::max(height, MinimumHeight)};
}

std::optional<std::string> GameWindow::Open(const std::string& title, std::optional<std::pair<int, int>> size) {
    // Keeps SDL from making touches out of the mouse and mouse events out of touches; otherwise
    // one press could reach the input system twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return std::string("Cannot open the game window: no display could be opened (") + SDL_GetError() +
               "). Set DISPLAY, or run with --headless.";
    }
    // Without a display SDL falls back to an invisible driver; that is no window for a player.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A driver named in SDL_VIDEODRIVER was asked for, so it is accepted even when it shows
    // nothing.
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "Cannot open the game window: no display could be opened (no X11 or Wayland display). "
               "Set DISPLAY, or run with --headless.";
    }
    if (!size) {
        // The starting values serve when the query fails and leaves them alone: 540 by 1024 gives
        // a window of 524 by 931.
        SDL_Rect usable{0, 0, 540, 1024};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            Engine::Log::Warning(std::string("The display's usable area is unknown: ") + SDL_GetError());
        size = PortraitSizeFor(usable.w, usable.h);
    }
    const auto [width, height] = *size;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::string msg = std::string("Cannot open the game window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return msg;
    }
    SDL_SetWindowMinimumSize(window_, MinimumWidth, MinimumHeight);
    SDL_StartTextInput();
    // The screen size and the target must be in place for the first frame, without waiting for a
    // size event.
    RefreshSurface();
    return std::nullopt;
}

// Rebuilds what depends on the window's size. SDL invalidates the old surface when the window is
// resized, so a target that wraps its pixels has to be replaced before anything draws again.
void GameWindow::RefreshSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        Engine::Log::Error(std::string("The window has no surface: ") + SDL_GetError());
        return;
    }
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    // Mouse positions come in points, the surface is measured in pixels: 540 points across a 1080
    // pixel surface give 2.
    pixelsPerPoint_ = pointsW > 0 ? static_cast<float>(surface->w) / static_cast<float>(pointsW) : 1.0f;
    area_ = Letterbox::Fit(surface->w, surface->h);
    UI::Screen::SetSize(area_.width, area_.height);

    // Frames are drawn inside the area only, so this one fill keeps the bars black until the next
    // refresh.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    const Uint32 fmt = surface->format->format;
    // Both formats hold 32-bit pixels in the layout Cairo writes, so it can draw into the surface
    // itself without a copy.
    direct_ = fmt == SDL_PIXELFORMAT_ARGB8888 || fmt == SDL_PIXELFORMAT_RGB888;
    if (direct_) {
        // The area's first pixel: area_.y rows down and area_.x pixels of 4 bytes in, so an x of
        // 100 skips 400 bytes. The stride stays the surface's pitch, which carries each row past
        // the bars.
        auto* base = static_cast<unsigned char*>(surface->pixels) + area_.y * surface->pitch + area_.x * 4;
        target_ =
            Render::Bitmap::Wrap(reinterpret_cast<std::uint32_t*>(base), area_.width, area_.height, surface->pitch);
    } else {
        // target_ only wraps these pixels, so offscreen_ is replaced first and has to outlive the
        // wrapping.
        offscreen_ = Render::Bitmap(area_.width, area_.height);
        target_ = Render::Bitmap::Wrap(offscreen_.Pixels(), area_.width, area_.height, offscreen_.Stride());
    }
    needsRedraw_ = true;
    presentWhole_ = true;
}

Render::Bitmap& GameWindow::Target() { return target_; }

void GameWindow::Present(const std::vector<Render::PixelRect>& drawn) {
    if (!window_) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    // Taken only once a surface is at hand, so a present that returned early leaves the full
    // update still due.
    const bool whole = std::exchange(presentWhole_, false);
    std::vector<SDL_Rect> rects;
    if (whole) {
        rects.push_back({0, 0, area_.width, area_.height});
    } else {
        for (const Render::PixelRect& r : drawn)
            if (!r.Empty()) rects.push_back({r.x, r.y, r.width, r.height});
    }
    // Copies the changed parts to the surface, with SDL converting the pixel format. The
    // rectangles are still relative to the game area, which is also the offscreen bitmap's origin,
    // so only the destination is shifted.
    if (!direct_ && !offscreen_.IsEmpty()) {
        SDL_Surface* src =
            SDL_CreateRGBSurfaceWithFormatFrom(offscreen_.Pixels(), offscreen_.Width(), offscreen_.Height(), 32,
                                               offscreen_.Stride(), SDL_PIXELFORMAT_ARGB8888);
        for (const SDL_Rect& r : rects) {
            SDL_Rect from = r;
            SDL_Rect to{area_.x + r.x, area_.y + r.y, r.w, r.h};
            SDL_BlitSurface(src, &from, surface, &to);
        }
        SDL_FreeSurface(src);
    }
    // Updates the bars as well, which a new or exposed surface needs and the rectangles do not
    // cover.
    if (whole) {
        SDL_UpdateWindowSurface(window_);
        return;
    }
    if (rects.empty()) return;
    // SDL expects surface coordinates: with the area at x 100, a rectangle at x 20 moves to 120.
    // This comes after the copy above, which needs the unshifted values.
    for (SDL_Rect& r : rects) {
        r.x += area_.x;
        r.y += area_.y;
    }
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

bool GameWindow::ConsumeNeedsRedraw() { return std::exchange(needsRedraw_, false); }

// Scales points to pixels before the letterbox is applied, since its offsets are in pixels.
Engine::Vec2 GameWindow::ToScreen(float wx, float wy) const {
    return area_.ToScreen({wx * pixelsPerPoint_, wy * pixelsPerPoint_});
}

bool GameWindow::PumpEvents(Input::InputSystem& input) {
    // The synth is tied to one input system, so another one gets a new synth. The scroll test
    // looks up the current world at each call and thus follows a change of world; without a world
    // the wheel pinches.
    if (!synth_ || synthInput_ != &input) {
        synth_ = std::make_unique<PointerSynth>(input);
        synthInput_ = &input;
        synth_->SetScrollTest([](Engine::Vec2 p) {
            Engine::World* w = Engine::World::Current();
            if (!w) return false;
            const UI::Raycaster::Hit hit = UI::Raycaster::Raycast(*w, p);
            return Input::PointerDispatch::FindHandler(hit.object, UI::Scroll) != nullptr;
        });
    }
    bool open = true;
    SDL_Event e;
    // A quit does not end the loop: events queued behind it are still handled, and the close is
    // reported afterwards.
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        Handle(e, input);
    }
    // Comes after the events, so a wheel event of this frame has already restarted the quiet
    // count.
    synth_->EndOfFrame();
    return open;
}

void GameWindow::Handle(const SDL_Event& e, Input::InputSystem& input) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                RefreshSurface();
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // The size is unchanged, so the surface stays and only its content has to be shown
                // again.
                needsRedraw_ = true;
                presentWhole_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The button's release may go to another window, so a right-drag pinch ends here.
                if (synth_->Pinching()) synth_->RightUp();
                // A phone app saves when it goes to the background; losing focus is our equivalent.
                Engine::Application::RaisePause();
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                Engine::Application::RaisePause();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                Engine::Application::RaiseResume();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Skips mouse events that SDL derived from a touch, as the finger events already carry
            // it.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) synth_->LeftDown(ToScreen(float(e.button.x), float(e.button.y)));
            if (e.button.button == SDL_BUTTON_RIGHT) synth_->RightDown(ToScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) synth_->LeftUp(ToScreen(float(e.button.x), float(e.button.y)));
            if (e.button.button == SDL_BUTTON_RIGHT) synth_->RightUp();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            synth_->Move(ToScreen(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            // preciseY carries the fractions of smooth wheels, and zero falls back to the whole
            // steps. A flipped direction is negated, so that a positive value means the same
            // either way.
            const float steps = e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            synth_->Wheel(ToScreen(float(mx), float(my)), e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // touchIds_ maps SDL's finger ids to slots 0 and 1, with -1 for a free slot. A finger
            // keeps its slot until it lifts, so when the first of two goes up the other remains
            // finger 1. A third finger finds no slot and is ignored, even if one frees up while it
            // is held, because only a new touch claims a slot.
            int slot = -1;
            for (int i = 0; i < 2; ++i)
                if (touchIds_[i] == static_cast<long long>(e.tfinger.fingerId)) slot = i;
            if (slot < 0 && e.type == SDL_FINGERDOWN) {
                for (int i = 0; i < 2 && slot < 0; ++i)
                    if (touchIds_[i] < 0) slot = i;
                if (slot >= 0) touchIds_[slot] = static_cast<long long>(e.tfinger.fingerId);
            }
            if (slot < 0) break;
            // Touch positions are fractions of the window, so they are scaled by its pixel size
            // rather than by pixelsPerPoint_: 0.5 across 1080 pixels is 540.
            int pw = 1, ph = 1;
            SDL_GetWindowSizeInPixels(window_, &pw, &ph);
            const Engine::Vec2 p = area_.ToScreen({e.tfinger.x * pw, e.tfinger.y * ph});
            if (e.type == SDL_FINGERDOWN) input.FingerDown(slot, p);
            if (e.type == SDL_FINGERMOTION) input.FingerMove(slot, p);
            if (e.type == SDL_FINGERUP) {
                input.FingerUp(slot, p, true);
                touchIds_[slot] = -1;
            }
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                // A held key repeats its event, but back acts once per press.
                if (!e.key.repeat) input.Back();
            } else if (auto key = KeyMap::FromKeycode(e.key.keysym.sym)) {
                input.Key(*key);
            }
            break;
        case SDL_TEXTINPUT:
            for (std::string& k : KeyMap::FromText(e.text.text)) input.Key(std::move(k));
            break;
        default:
            break;
    }
}

}  // namespace Window
