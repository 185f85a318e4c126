#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/play/GridManager.h"

namespace Crossword {

// The grid themes that ship as content assets of the folder "TileThemes", one per interface theme and
// named after it, each with the tile theme of every cell kind:
//
// {"name": "light", "tileThemeByType": [{"cellType": "Blank" | "Clue" | "Block",
//  "tileTheme": {"colors": [{"name", "background", "label"}]}}]}
//
// Every tile theme needs a non-empty colour list, since a tile reads its colours by name and falls back
// to the first entry.
class GridThemeAsset {
public:
    static constexpr std::string_view Folder = "TileThemes";

    // None, with an error naming `what`, when the text is not such an object, a cell kind is unknown, a
    // tile theme does not read or has no colours.
    static std::optional<GridManager::GridTheme> FromJson(std::string_view text, std::string_view what);
    // Every grid theme of a folder in its manifest's order; broken ones are left out.
    static std::vector<GridManager::GridTheme> LoadFolder(std::string_view folder = Folder);
};

}  // namespace Crossword
