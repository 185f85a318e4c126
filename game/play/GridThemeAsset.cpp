/*
 * Reads grid themes from JSON text, one by one or for a whole asset folder. FromJson is strict,
 * and a single bad entry rejects its whole theme, while LoadFolder just leaves that theme out and
 * goes on with the next asset.
 */
#include "game/play/GridThemeAsset.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/app/Resources.h"
#include "platform/json/Reader.h"
#include "platform/log/Log.h"

namespace Crossword {
namespace {

// The match is exact and case-sensitive: "blank" is unknown and makes FromJson reject the theme.
std::optional<CellType> ReadCellType(std::string_view name) {
    if (name == "Blank") return CellType::Blank;
    if (name == "Clue") return CellType::Clue;
    if (name == "Block") return CellType::Block;
    return std::nullopt;
}

}  // namespace

std::optional<GridManager::GridTheme> GridThemeAsset::FromJson(std::string_view text, std::string_view what) {
    const std::optional<nlohmann::json> json = Json::Reader::Parse(text, what);
    if (!json) return std::nullopt;
    const auto fail = [&](std::string_view why) {
        Engine::Log::Error("Grid theme " + std::string(what) + ": " + std::string(why));
        return std::nullopt;
    };
    const std::optional<std::string> name = json->is_object() ? Json::Reader::GetString(*json, "name") : std::nullopt;
    // Anything but an object yields end(), so the check below turns it away together with a
    // missing list, before the iterator is read.
    const auto list = json->is_object() ? json->find("tileThemeByType") : json->end();
    if (!name || list == json->end() || !list->is_array())
        return fail("expected an object with a name and a list tileThemeByType");
    GridManager::GridTheme theme;
    theme.name = *name;
    for (const nlohmann::json& entry : *list) {
        const std::optional<std::string> kind = Json::Reader::GetString(entry, "cellType");
        const std::optional<CellType> cellType = kind ? ReadCellType(*kind) : std::nullopt;
        if (!cellType) return fail("a tile theme has no known cellType");
        const auto tile = entry.find("tileTheme");
        if (tile == entry.end()) return fail("the " + *kind + " entry has no tileTheme");
        // TileTheme reads text, so the nested value is written out again first. Its label joins
        // both names, for example "light Clue".
        std::optional<TileTheme> tileTheme = TileTheme::FromJson(tile->dump(), std::string(what) + " " + *kind);
        if (!tileTheme) return std::nullopt;
        if (tileTheme->colors.empty()) return fail("the " + *kind + " tile theme has no colours");
        // Held by shared pointer to const, so copies of the grid theme share one tile theme.
        // Entries keep the order of the list.
        theme.tileThemeByType.push_back({*cellType, std::make_shared<const TileTheme>(std::move(*tileTheme))});
    }
    return theme;
}

std::vector<GridManager::GridTheme> GridThemeAsset::LoadFolder(std::string_view folder) {
    std::vector<GridManager::GridTheme> themes;
    for (const Engine::Resources::Asset& asset : Engine::Resources::LoadFolder(folder))
        if (auto theme = FromJson(asset.text, asset.name)) themes.push_back(std::move(*theme));
    return themes;
}

}  // namespace Crossword
