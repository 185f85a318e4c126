/*
 * Hands one text and one accepted https link to the current Links, then passes its result to the
 * callback.
 */
#include "platform/services/ShareSheet.h"

namespace Services {

bool ShareSheet::AddUrl(std::string_view url) {
    if (!url.starts_with("https://") || !Links::IsAllowedUrl(url)) return false;
    url_ = url;
    return true;
}

void ShareSheet::Show() {
    const ShareResultCode result = Links::Current().Share(text_, url_);
    if (callback_) callback_(result, {});
}

}  // namespace Services
