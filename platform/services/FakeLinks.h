#pragma once

#include <string>
#include <vector>

#include "platform/services/Links.h"

namespace Services {

// Records what would have been opened or shared (allowed links only, as the real one).
class FakeLinks : public Links {
public:
    struct SharedItem {
        std::string text;
        std::string url;
    };

    bool OpenUrl(std::string_view url) override;
    ShareResultCode Share(std::string_view text, std::string_view url) override;

    std::vector<std::string> opened;
    std::vector<SharedItem> shared;
    ShareResultCode shareResult = ShareResultCode::Completed;
};

}  // namespace Services
