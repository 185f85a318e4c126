#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Services {

enum class ShareResultCode { Unknown, Cancelled, Completed };

constexpr std::string_view ShareResultCodeName(ShareResultCode c) {
    switch (c) {
        case ShareResultCode::Unknown:
            return "Unknown";
        case ShareResultCode::Cancelled:
            return "Cancelled";
        case ShareResultCode::Completed:
            return "Completed";
    }
    return "Unknown";
}

// Outgoing links: the device's default handler of links and the share sheet. Main thread only.
class Links {
public:
    virtual ~Links() = default;

    // Opens an https or mailto link; anything else is refused (logged). False when not opened.
    virtual bool OpenUrl(std::string_view url) = 0;
    // Hands a text and a link to the share sheet; the answer is the sheet's result.
    virtual ShareResultCode Share(std::string_view text, std::string_view url) = 0;

    // Only https and mailto links leave the program.
    static bool IsAllowedUrl(std::string_view url);

    // The process's links: a `SystemLinks` unless one was set. Valid until the next `SetCurrent`.
    static Links& Current();
    static void SetCurrent(std::shared_ptr<Links> links);
};

}  // namespace Services
