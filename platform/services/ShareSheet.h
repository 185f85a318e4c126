#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/Links.h"

namespace Services {

// One share of a text and a link through `Links::Current()`. The callback runs once, on the main
// thread, when the sheet closes, with the result and an error text (empty on success).
class ShareSheet {
public:
    using CompletionCallback = std::function<void(ShareResultCode, const std::string& error)>;

    void AddText(std::string_view text) { text_ = text; }
    // Only https links can be shared; another text leaves the link out and gives false.
    bool AddUrl(std::string_view url);
    void SetCompletionCallback(CompletionCallback callback) { callback_ = std::move(callback); }
    void Show();

    const std::string& Text() const { return text_; }
    const std::string& Url() const { return url_; }

private:
    std::string text_;
    std::string url_;
    CompletionCallback callback_;
};

}  // namespace Services
