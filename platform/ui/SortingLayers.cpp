/*
 * Keeps one process-wide list of layer names, where a name's index is its drawing order.
 */
#include "platform/ui/SortingLayers.h"

#include <algorithm>

namespace UI {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default", "Cells"};
    return layers;
}
}  // namespace

void SortingLayers::SetLayers(std::vector<std::string> names) {
    // "Default" must exist, as Order falls back to it. A list of just "Cells" becomes Default 0,
    // Cells 1.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

int SortingLayers::Order(std::string_view name) {
    const auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
    return static_cast<int>(it - l.begin());
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

}  // namespace UI
