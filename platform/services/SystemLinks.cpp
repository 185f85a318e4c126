/*
 * Opens links in a separate opener process and hands shared text to a clipboard function. OpenUrl
 * checks the link, starts the process and counts it in Children; a detached thread then waits for
 * that process and lowers the count, which RunningOpeners reads and WaitForOpeners blocks on.
 * Headless mode stops before the process or the clipboard is used.
 */
#include "platform/services/SystemLinks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "platform/log/Log.h"

extern char** environ;

namespace Services {

// The mutex guards `running`; a reaping thread notifies `ended` after lowering it.
struct SystemLinks::Children {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

SystemLinks::SystemLinks(bool headless, std::vector<std::string> opener)
    : headless_(headless), opener_(std::move(opener)), children_(std::make_shared<Children>()) {}

bool SystemLinks::DetectHeadless() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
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
    if (opener_.empty()) return false;
    std::vector<std::string> args = opener_;
    args.push_back(link);
    std::vector<char*> argv;
    // Pointers are taken only once `args` is complete, as a later push_back could move the
    // strings.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        Engine::Log::Warning("Could not start " + opener_.front() + " for: " + link);
        return false;
    }
    {
        // Counted before the thread starts, so the reaper cannot lower the count first.
        std::lock_guard lock(children_->mutex);
        ++children_->running;
    }
    try {
        std::thread([children = children_, pid] {
            int status = 0;
            // A signal can interrupt the wait with EINTR; without the retry the child would be
            // counted as reaped too early.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            std::lock_guard lock(children->mutex);
            --children->running;
            children->ended.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // Without a thread the child stays a zombie until the program ends; the link is open all the same.
        std::lock_guard lock(children_->mutex);
        --children_->running;
        Engine::Log::Warning("Could not start a thread to reap " + opener_.front());
    }
    return true;
}

int SystemLinks::RunningOpeners() const {
    std::lock_guard lock(children_->mutex);
    return children_->running;
}

void SystemLinks::WaitForOpeners() const {
    std::unique_lock lock(children_->mutex);
    children_->ended.wait(lock, [this] { return children_->running == 0; });
}

ShareResultCode SystemLinks::Share(std::string_view text, std::string_view url) {
    std::string message(text);
    // The space goes in only between two parts: an empty text leaves the url alone.
    if (!url.empty()) message += (message.empty() ? "" : " ") + std::string(url);
    Engine::Log::Info("Share: " + message);
    if (headless_ || !clipboard_) return ShareResultCode::Completed;
    if (!clipboard_(message)) return ShareResultCode::Unknown;
    Engine::Log::Info("Share: copied to the clipboard");
    return ShareResultCode::Completed;
}

}  // namespace Services
