#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace Crossword {

struct TileThemeColor {
    std::string name;
    Engine::Color background;
    Engine::Color label;
};

// Named colours of a tile kind in one grid theme (a content asset). Tiles read the entry "cursor".
class TileTheme {
public:
    std::vector<TileThemeColor> colors;

    // The first entry of that name, else the first entry. A theme without entries gives transparent
    // black with a warning.
    TileThemeColor GetTileColor(std::string_view name) const;

    // {"colors": [{"name": n, "background": "#rrggbb[aa]", "label": "#rrggbb[aa]"}]}. None, with an
    // error naming `what`, when the text is not such an object or a colour does not read.
    static std::optional<TileTheme> FromJson(std::string_view text, std::string_view what);
};

}  // namespace Crossword
