/*
 * A refused link returns false and leaves no record; Share records its arguments and answers with
 * the preset shareResult.
 */
#include "platform/services/FakeLinks.h"

namespace Services {

bool FakeLinks::OpenUrl(std::string_view url) {
    if (!IsAllowedUrl(url)) return false;
    opened.emplace_back(url);
    return true;
}

ShareResultCode FakeLinks::Share(std::string_view text, std::string_view url) {
    shared.push_back({std::string(text), std::string(url)});
    return shareResult;
}

}  // namespace Services
