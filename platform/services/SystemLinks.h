#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "platform/services/Links.h"

namespace Services {

// Opens links with `xdg-open`, started through posix_spawn with an argument vector (no shell, so a
// link's text is never interpreted). Headless it only logs "Open URL: <url>". Sharing puts the text and
// the link on the clipboard in the window (headless it only logs them); its result is `Completed` once
// handed on, `Unknown` when the copy failed.
class SystemLinks : public Links {
public:
    // Copies a text to the desktop's clipboard; false when it could not.
    using CopyText = std::function<bool(std::string_view)>;

    explicit SystemLinks(bool headless) : headless_(headless) {}

    // Without one, sharing only logs.
    void SetClipboard(CopyText copy) { clipboard_ = std::move(copy); }

    bool OpenUrl(std::string_view url) override;
    ShareResultCode Share(std::string_view text, std::string_view url) override;

    // Headless when no display is named in the environment.
    static bool DetectHeadless();

private:
    bool headless_;
    CopyText clipboard_;
};

}  // namespace Services
