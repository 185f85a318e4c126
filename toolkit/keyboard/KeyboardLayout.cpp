/*
 * Turns JSON text into keyboard layouts and contains damage at the smallest level it can. FromJson
 * gives up only when the text does not parse or lacks a rows array; below that, a broken key or a
 * style that is not an object is dropped and the rest is kept. ReadKey fills one key on top of its
 * defaults, with ParseKeyType reading its type. LoadFolder runs FromJson over the assets of a
 * folder and shares the results as read-only layouts.
 */
#include "toolkit/keyboard/KeyboardLayout.h"

#include <string>

#include "platform/app/Resources.h"
#include "platform/json/Reader.h"
#include "platform/log/Log.h"
#include "toolkit/theme/SpriteResource.h"

namespace {

// Takes the name or the number of a key type: "action" and 2 both give KeyType::action. An unknown
// name, a number outside 0 to 2 or a fraction such as 1.5 gives none, so no value outside the enum
// gets through the cast.
std::optional<KeyType> ParseKeyType(const nlohmann::json& value) {
    if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        if (name == "spacer") return KeyType::spacer;
        if (name == "character") return KeyType::character;
        if (name == "action") return KeyType::action;
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= 0 && n <= 2) return static_cast<KeyType>(n);
    }
    return std::nullopt;
}

// Reads the fields present; false when one has the wrong type.
bool ReadKey(const nlohmann::json& object, KeyboardKey& key) {
    if (!object.is_object()) return false;
    bool ok = true;
    // Handles one optional field with the given Json::Reader getter. An absent field returns early
    // and keeps the default; a present one that cannot be read marks the key as broken, but the
    // remaining fields are still read.
    const auto field = [&](std::string_view name, auto& target, auto read) {
        if (!object.contains(name)) return;
        if (auto value = read(object, name)) {
            target = *value;
        } else {
            ok = false;
        }
    };
    // The presence check must come first: indexing a const JSON object with a missing name is not
    // allowed.
    if (object.contains("type")) {
        const auto type = ParseKeyType(object["type"]);
        if (!type) return false;
        key.type = *type;
    }
    field("displayIcon", key.displayIcon, Json::Reader::GetBool);
    field("label", key.label, Json::Reader::GetString);
    field("keyValue", key.keyValue, Json::Reader::GetString);
    field("width", key.width, Json::Reader::GetFloat);
    field("leftClickableOffset", key.leftClickableOffset, Json::Reader::GetFloat);
    field("rightClickableOffset", key.rightClickableOffset, Json::Reader::GetFloat);
    field("hoverObjectId", key.hoverObjectId, Json::Reader::GetString);
    field("overrideSpacing", key.overrideSpacing, Json::Reader::GetBool);
    field("leftSpace", key.leftSpace, Json::Reader::GetFloat);
    field("rightSpace", key.rightSpace, Json::Reader::GetFloat);
    // Read into a local because the key keeps the loaded sprite, not its path. An absent or empty
    // path leaves the icon unset.
    std::string icon;
    field("icon", icon, Json::Reader::GetString);
    if (!icon.empty()) key.icon = TavTools::TavTheme::SpriteResource::Load(icon);
    return ok;
}

}  // namespace

std::optional<KeyboardLayout> KeyboardLayout::FromJson(std::string_view text, std::string_view what) {
    const std::optional<nlohmann::json> json = Json::Reader::Parse(text, what);
    if (!json) return std::nullopt;
    // The order counts: each test makes the next one valid, since `rows` may only be indexed once
    // the text is known to be an object that contains it.
    if (!json->is_object() || !json->contains("rows") || !(*json)["rows"].is_array()) {
        Engine::Log::Error("[Keyboards] " + std::string(what) + " is not a keyboard layout: no rows");
        return std::nullopt;
    }
    KeyboardLayout layout;
    // A missing or mistyped id or title becomes an empty string and does not reject the layout.
    layout.layoutId = Json::Reader::GetString(*json, "layoutId").value_or("");
    layout.layoutTitle = Json::Reader::GetString(*json, "layoutTitle").value_or("");
    if (const auto styles = json->find("keyStyles"); styles != json->end() && styles->is_array()) {
        for (const nlohmann::json& s : *styles) {
            if (!s.is_object()) continue;
            layout.keyStyles.push_back({Json::Reader::GetString(s, "styleId").value_or(""),
                                        Json::Reader::GetString(s, "keyPrefab").value_or("")});
        }
    }
    const nlohmann::json& rows = (*json)["rows"];
    for (std::size_t r = 0; r < rows.size(); ++r) {
        KeyboardRow row;
        // Points into the parsed document, which outlives the loop, so the keys are not copied.
        const nlohmann::json* keys = nullptr;
        if (rows[r].is_object())
            if (const auto it = rows[r].find("keys"); it != rows[r].end()) keys = &*it;
        if (!keys || !keys->is_array()) {
            Engine::Log::Warning("[Keyboards] " + std::string(what) + ": row " + std::to_string(r) + " has no keys");
        } else {
            for (std::size_t k = 0; k < keys->size(); ++k) {
                KeyboardKey key;
                if (ReadKey((*keys)[k], key)) {
                    // A dropped key leaves no gap: if key 1 of three is broken, the row holds the
                    // old keys 0 and 2 side by side. The warning's numbers count from 0 in the
                    // JSON, not in the finished row.
                    row.keys.push_back(std::move(key));
                } else {
                    Engine::Log::Warning("[Keyboards] " + std::string(what) + ": key " + std::to_string(k) +
                                         " of row " + std::to_string(r) + " is broken; left out");
                }
            }
        }
        // A row without keys is still added, empty, so row positions match the JSON: three rows
        // with a bad second one remain three.
        layout.rows.push_back(std::move(row));
    }
    return layout;
}

std::vector<std::shared_ptr<const KeyboardLayout>> KeyboardLayout::LoadFolder(std::string_view folder) {
    std::vector<std::shared_ptr<const KeyboardLayout>> layouts;
    // The asset's name serves as the label in log lines. A good layout is moved into its shared
    // copy, so its rows are not duplicated.
    for (const Engine::Resources::Asset& asset : Engine::Resources::LoadFolder(folder))
        if (auto layout = FromJson(asset.text, asset.name))
            layouts.push_back(std::make_shared<const KeyboardLayout>(std::move(*layout)));
    return layouts;
}
