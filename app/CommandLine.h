#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window/RunOptions.h"

namespace App {

// The game's command line.
struct CommandLine {
    Window::RunOptions run;
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    bool help = false;
    bool listNotifications = false;
    bool testAds = false;
    std::string error;  // not empty: the line was not understood

    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace App
