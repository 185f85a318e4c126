#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace UI {

// Named drawing layers of the world, lowest first. "Default" is always there; the play scene adds
// "Cells". A name that was never declared draws as "Default".
class SortingLayers {
public:
    static void SetLayers(std::vector<std::string> namesLowestFirst);
    static int Order(std::string_view name);
    static const std::vector<std::string>& Names();
};

}  // namespace UI
