/*
 * Reads the named colours of a tile theme from JSON and looks them up. FromJson takes all entries
 * or none: the first bad one logs an error and discards the theme, so no caller gets a partly read
 * list.
 */
#include "game/play/TileTheme.h"

#include <string>

#include "platform/json/Reader.h"
#include "platform/log/Log.h"

namespace Crossword {
namespace {

std::optional<Engine::Color> ParseColor(const nlohmann::json& value) {
    // get_ref throws on a value of another type, so numbers, null and the like are turned away
    // first.
    if (!value.is_string()) return std::nullopt;
    return Engine::Color::FromHex(value.get_ref<const std::string&>());
}

}  // namespace

TileThemeColor TileTheme::GetTileColor(std::string_view name) const {
    for (const TileThemeColor& c : colors)
        if (c.name == name) return c;
    // The fallback entry keeps its own name, so the result's name can differ from the one asked
    // for.
    if (!colors.empty()) return colors.front();
    Engine::Log::Warning("Tile theme has no colours; '" + std::string(name) + "' is transparent.");
    return {std::string(name), Engine::Color::Clear(), Engine::Color::Clear()};
}

std::optional<TileTheme> TileTheme::FromJson(std::string_view text, std::string_view what) {
    const std::optional<nlohmann::json> json = Json::Reader::Parse(text, what);
    if (!json) return std::nullopt;
    const auto fail = [&](std::string_view why) {
        Engine::Log::Error("Tile theme " + std::string(what) + ": " + std::string(why));
        return std::nullopt;
    };
    if (!json->is_object() || !json->contains("colors") || !(*json)["colors"].is_array())
        return fail("expected an object with a list of colors");
    TileTheme theme;
    for (const nlohmann::json& entry : (*json)["colors"]) {
        const std::optional<std::string> name = Json::Reader::GetString(entry, "name");
        if (!name) return fail("a colour has no name");
        // The entry is const, and operator[] on const JSON requires the key to exist, hence the
        // contains test first.
        const auto background = entry.contains("background") ? ParseColor(entry["background"]) : std::nullopt;
        const auto label = entry.contains("label") ? ParseColor(entry["label"]) : std::nullopt;
        if (!background || !label) return fail("colour '" + *name + "' does not read");
        theme.colors.push_back({*name, *background, *label});
    }
    // An empty list is accepted and gives a theme without colours, the case GetTileColor warns
    // about.
    return theme;
}

}  // namespace Crossword
