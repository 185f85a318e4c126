#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/PuzzleOpener.h"
#include "platform/time/DateTime.h"
#include "platform/window/RunOptions.h"

namespace App {

// The game's command line.
struct CommandLine {
    Window::RunOptions run;
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    bool help = false;
    bool listNotifications = false;
    // --now: the local time at start.
    std::optional<Engine::DateTime> now;
    // --open: the puzzle opened once the menu has started.
    std::optional<PuzzleOpener::Request> open;
    bool testAds = false;
    std::string error;  // not empty: the line was not understood

    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace App
