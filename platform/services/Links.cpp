#include "platform/services/Links.h"

#include "platform/services/SystemLinks.h"

namespace Services {

namespace {
std::shared_ptr<Links>& Slot() {
    static std::shared_ptr<Links> current;
    return current;
}
}  // namespace

bool Links::IsAllowedUrl(std::string_view url) {
    // A control character could smuggle a second argument or line into the handler.
    for (const char c : url) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return (url.starts_with("https://") && url.size() > 8) || (url.starts_with("mailto:") && url.size() > 7);
}

Links& Links::Current() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<SystemLinks>(SystemLinks::DetectHeadless());
    return *slot;
}

void Links::SetCurrent(std::shared_ptr<Links> links) { Slot() = std::move(links); }

}  // namespace Services
