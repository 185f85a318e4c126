/*
 * Parses theme JSON into colour and sprite lists and answers lookups by key. FromJson fills the
 * lists, loading sprites on the way, and LoadFolder runs it over each asset of a folder. Both
 * getters go through GetValue, which turns the matching list into a map on the first lookup and
 * reuses it afterwards, so entries added later are not seen.
 */
#include "toolkit/theme/Theme.h"

#include <cstdint>
#include <string>

#include "platform/app/Resources.h"
#include "platform/json/Reader.h"
#include "platform/log/Log.h"
#include "toolkit/theme/SpriteResource.h"

namespace TavTools::TavTheme {
namespace {

// Takes a hex string or an array of exactly four numbers. Array numbers are used as they are,
// without scaling or a range check: [1, 0, 0, 0.5] becomes Color(1, 0, 0, 0.5).
std::optional<Engine::Color> ParseColor(const nlohmann::json& value) {
    if (value.is_string()) return Engine::Color::FromHex(value.get_ref<const std::string&>());
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    float channels[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number()) return std::nullopt;
        channels[i] = value[i].get<float>();
    }
    return Engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

template <typename T>
Theme::Dictionary<T> Theme::BuildDictionary(const std::vector<KeyValue<T>>& list) {
    Dictionary<T> map;
    for (const KeyValue<T>& entry : list) map[entry.name] = entry.value;  // a later duplicate wins
    return map;
}

template <typename T>
const Theme::Dictionary<T>& Theme::EnsureDictionary(std::optional<Dictionary<T>>& slot,
                                                    const std::vector<KeyValue<T>>& list) {
    // An unset slot means "not built yet", which differs from a built but empty map, so an empty
    // list is not rebuilt on each lookup.
    if (!slot) slot = BuildDictionary(list);
    return *slot;
}

template <typename T>
T Theme::GetValue(std::string_view key, const std::vector<KeyValue<T>>& list, std::optional<Dictionary<T>>& slot,
                  T defaultValue) {
    const Dictionary<T>& map = EnsureDictionary(slot, list);
    // The map compares with std::less<>, so a string_view key is looked up without making a
    // std::string.
    if (auto it = map.find(key); it != map.end()) return it->second;
    Engine::Log::Warning("Key '" + std::string(key) + "' not found in ThemeSet.");
    return defaultValue;
}

Engine::Color Theme::GetColor(std::string_view key) const {
    return GetValue(key, colors, colorDictionary_, Engine::Color::Clear());
}

Theme::SpritePtr Theme::GetSprite(std::string_view key) const {
    // The type is spelled out because a nullptr argument cannot be deduced as SpritePtr.
    return GetValue<SpritePtr>(key, sprites, spriteDictionary_, nullptr);
}

std::optional<Theme> Theme::FromJson(std::string_view text, std::string_view what) {
    const std::optional<nlohmann::json> json = Json::Reader::Parse(text, what);
    if (!json) return std::nullopt;
    // A root that is not an object is handled like one without an id, so both end in the same
    // error.
    const std::optional<std::string> id = json->is_object() ? Json::Reader::GetString(*json, "themeId") : std::nullopt;
    if (!id || id->empty()) {
        Engine::Log::Error("[Themes] " + std::string(what) + " is not a theme: no themeId");
        return std::nullopt;
    }
    Theme theme;
    theme.themeId = *id;
    const auto warn = [&](std::string_view list, std::size_t index) {
        Engine::Log::Warning("[Themes] " + std::string(what) + ": entry " + std::to_string(index) + " of " +
                             std::string(list) + " is broken; left out");
    };
    // Each list: an array of {"name", "value"} objects; `read` turns a value into the entry's value.
    const auto readList = [&](std::string_view list, auto& target, auto read) {
        // A missing list is accepted and leaves the target empty; one that is not an array warns
        // once, with index 0, and is skipped.
        const auto it = json->find(list);
        if (it == json->end()) return;
        if (!it->is_array()) return warn(list, 0);
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& entry = (*it)[i];
            const std::optional<std::string> name =
                entry.is_object() ? Json::Reader::GetString(entry, "name") : std::nullopt;
            // The value is read only when a non-empty name and a "value" field are present.
            // Failing any of these steps gives nullopt, and the warning then shows the entry's
            // position in the JSON array.
            auto value = (name && !name->empty() && entry.contains("value")) ? read(entry["value"]) : std::nullopt;
            if (!value) {
                warn(list, i);
                continue;
            }
            target.push_back({*name, *value});
        }
    };
    readList("colors", theme.colors, ParseColor);
    // An empty optional marks a broken entry, while an optional holding a null pointer is kept, so
    // looking up that key later gives no sprite but also no missing-key warning.
    readList("sprites", theme.sprites, [](const nlohmann::json& value) -> std::optional<SpritePtr> {
        if (!value.is_string()) return std::nullopt;
        // A sprite that cannot be loaded stays in the list as none, as an unset sprite would.
        return SpriteResource::Load(value.get_ref<const std::string&>());
    });
    return theme;
}

std::vector<std::shared_ptr<Theme>> Theme::LoadFolder(std::string_view folder) {
    std::vector<std::shared_ptr<Theme>> themes;
    for (const Engine::Resources::Asset& asset : Engine::Resources::LoadFolder(folder))
        if (auto theme = FromJson(asset.text, asset.name)) themes.push_back(std::make_shared<Theme>(std::move(*theme)));
    return themes;
}

}  // namespace TavTools::TavTheme
