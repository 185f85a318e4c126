#include "platform/services/SystemLinks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/log/Log.h"

extern char** environ;

namespace Services {

bool SystemLinks::DetectHeadless() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return !((x && *x) || (w && *w));
}

bool SystemLinks::OpenUrl(std::string_view url) {
    const std::string link(url);
    if (!IsAllowedUrl(url)) {
        Engine::Log::Warning("Refused to open a link that is not https or mailto: " + link);
        return false;
    }
    Engine::Log::Info("Open URL: " + link);
    if (headless_) return true;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(link.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Engine::Log::Warning("Could not start xdg-open for: " + link);
        return false;
    }
    // xdg-open hands the link on and exits at once; reaping it keeps no zombie behind.
    int status = 0;
    waitpid(pid, &status, 0);
    return true;
}

ShareResultCode SystemLinks::Share(std::string_view text, std::string_view url) {
    std::string message(text);
    if (!url.empty()) message += (message.empty() ? "" : " ") + std::string(url);
    Engine::Log::Info("Share: " + message);
    if (headless_ || !clipboard_) return ShareResultCode::Completed;
    if (!clipboard_(message)) return ShareResultCode::Unknown;
    Engine::Log::Info("Share: copied to the clipboard");
    return ShareResultCode::Completed;
}

}  // namespace Services
