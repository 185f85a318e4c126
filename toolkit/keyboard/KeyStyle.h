#pragma once

#include <string>

// A key look that a layout names; carried by layouts, not read by the keyboard (every key uses the
// keyboard's own key template).
struct KeyStyle {
    std::string styleId;
    std::string keyPrefab;
};
