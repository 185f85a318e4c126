#include "game/play/TileTheme.h"

#include <string>

#include "platform/json/Reader.h"
#include "platform/log/Log.h"

namespace Crossword {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Engine::Color> ParseColor(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

TileThemeColor TileTheme::GetTileColor(std::string_view name) const {
    for (const TileThemeColor& c : colors)
        if (c.name == name) return c;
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
        const auto background = entry.contains("background") ? ParseColor(entry["background"]) : std::nullopt;
        const auto label = entry.contains("label") ? ParseColor(entry["label"]) : std::nullopt;
        if (!background || !label) return fail("colour '" + *name + "' does not read");
        theme.colors.push_back({*name, *background, *label});
    }
    return theme;
}

}  // namespace Crossword
