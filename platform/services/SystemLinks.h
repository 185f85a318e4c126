#pragma once

#include "platform/services/Links.h"

namespace Services {

// Opens links with `xdg-open`, started through posix_spawn with an argument vector (no shell, so a
// link's text is never interpreted). Headless it only logs "Open URL: <url>". Sharing logs the text
// and link, and in the window opens the link; its result is `Completed` once handed on.
class SystemLinks : public Links {
public:
    explicit SystemLinks(bool headless) : headless_(headless) {}

    bool OpenUrl(std::string_view url) override;
    ShareResultCode Share(std::string_view text, std::string_view url) override;

    // Headless when no display is named in the environment.
    static bool DetectHeadless();

private:
    bool headless_;
};

}  // namespace Services
