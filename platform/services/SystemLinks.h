#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/Links.h"

namespace Services {

// Opens links with `xdg-open`, started through posix_spawn with an argument vector (no shell, so a
// link's text is never interpreted). Headless it only logs "Open URL: <url>". Sharing logs the text
// and link, and in the window opens the link; its result is `Completed` once handed on.
//
// The opener may take its time (it can wait for the browser), so nothing waits for it on the calling
// thread: each one is reaped by a thread of its own that does nothing but wait for it.
class SystemLinks : public Links {
public:
    // `opener` is the program and its first arguments; the link is added as the last argument.
    explicit SystemLinks(bool headless, std::vector<std::string> opener = {"xdg-open"});

    bool OpenUrl(std::string_view url) override;
    ShareResultCode Share(std::string_view text, std::string_view url) override;

    // Openers started and not yet reaped.
    int RunningOpeners() const;
    // Returns once every opener started so far has ended and been reaped (tests).
    void WaitForOpeners() const;

    // Headless when no display is named in the environment.
    static bool DetectHeadless();

private:
    struct Children;

    bool headless_;
    std::vector<std::string> opener_;
    // Shared with the reaping threads, which may outlive this object.
    std::shared_ptr<Children> children_;
};

}  // namespace Services
