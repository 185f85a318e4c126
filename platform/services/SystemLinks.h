#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/Links.h"

namespace Services {

// Opens links with `xdg-open`, started through posix_spawn with an argument vector (no shell, so a
// link's text is never interpreted). Headless it only logs "Open URL: <url>". Sharing puts the text and
// the link on the clipboard in the window (headless it only logs them); its result is `Completed` once
// handed on, `Unknown` when the copy failed.
//
// The opener may take its time (it can wait for the browser), so nothing waits for it on the calling
// thread: each one is reaped by a thread of its own that does nothing but wait for it.
class SystemLinks : public Links {
public:
    // `opener` is the program and its first arguments; the link is added as the last argument.
    explicit SystemLinks(bool headless, std::vector<std::string> opener = {"xdg-open"});
    // Copies a text to the desktop's clipboard; false when it could not.
    using CopyText = std::function<bool(std::string_view)>;

    // Without one, sharing only logs.
    void SetClipboard(CopyText copy) { clipboard_ = std::move(copy); }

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
    CopyText clipboard_;
};

}  // namespace Services
