#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Rect.h"

namespace Window {

// How GameLoop runs a world: in the window, or headless with a fixed step.
struct RunOptions {
    bool headless = false;
    // Frames to run before the screenshot (with a script: after it); headless runs end after them, and
    // so does a windowed run when it is above 0.
    int frames = 0;
    std::filesystem::path screenshot;
    std::filesystem::path script;
    // The screen (headless) or the window's starting size in points; 1080 x 1920 headless, in a window
    // the largest 9:16 size that fits the display unless given.
    std::optional<std::pair<int, int>> size;
    std::optional<Engine::Rect> safeArea;
    double fixedStep = 1.0 / 60.0;
    std::string title = "Bulmaca";
    // Frames per second the window loop aims at (read every frame; 60 when unset).
    std::function<int()> targetFrameRate;
    // Asked every frame; true ends the loop (the application asked to quit).
    std::function<bool()> quitRequested;
    // When set, the script starts in the first frame in which this is true, after at most
    // `scriptReadyFrames` frames (else the run fails, naming `scriptReadyName`).
    std::function<bool()> scriptReady;
    int scriptReadyFrames = 3600;
    std::string scriptReadyName = "the script's start";
    // Opens the audio device in the window (headless is always silent).
    bool audio = true;

    // "1080x1920"; none when malformed or not positive.
    static std::optional<std::pair<int, int>> ParseSize(std::string_view text);
    // "x,y,w,h" in pixels from the lower-left corner; none when malformed.
    static std::optional<Engine::Rect> ParseRect(std::string_view text);
};

}  // namespace Window
