/*
 * Reads pack descriptions from JSON text into PuzzlePackData objects. LoadFolder hands each asset
 * of a folder to FromJson, which first settles the fields a pack cannot do without and then lets a
 * FieldReader fill in the optional ones. Errors therefore come in two grades: a bad identity or
 * type rejects the pack, while a bad optional field costs only that field and a warning.
 */
#include "game/content/PuzzlePackData.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/app/Resources.h"
#include "platform/json/Reader.h"
#include "platform/log/Log.h"

namespace Crossword {
namespace {

std::optional<float> ToFloat(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // The range is tested before the cast because converting a double beyond the float range is
    // undefined behaviour in C++. A value such as 1e300 is thus treated like a wrong type.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

// Copies single members of one JSON object into typed fields. An absent key leaves the target
// untouched without a word; a present but unusable value leaves it untouched with a warning. The
// object is held by reference, so the reader must not outlive it, while the asset name is copied.
class FieldReader {
public:
    FieldReader(const nlohmann::json& object, std::string_view assetName) : object_(object), asset_(assetName) {}

    // The reader function is passed in, so one body serves the four scalar types. It must return
    // something that tests false on failure and yields the value when dereferenced.
    template <typename T, typename Read>
    void Field(std::string_view key, T& target, Read read) {
        if (!object_.contains(key)) return;
        if (auto value = read(object_, key)) {
            target = static_cast<T>(*value);
        } else {
            Warn(key);
        }
    }

    void Int(std::string_view key, std::int32_t& target) { Field(key, target, Json::Reader::GetInt); }
    void Float(std::string_view key, float& target) { Field(key, target, Json::Reader::GetFloat); }
    void Bool(std::string_view key, bool& target) { Field(key, target, Json::Reader::GetBool); }
    void String(std::string_view key, std::string& target) { Field(key, target, Json::Reader::GetString); }

    void Color(std::string_view key, Engine::Color& target) {
        // The test has to come before the lookup: operator[] on a const JSON object requires that
        // the key exists.
        if (!object_.contains(key)) return;
        const nlohmann::json& v = object_[std::string(key)];
        if (!v.is_array() || v.size() != 4) return Warn(key);
        // The components are gathered here first, so that a bad fourth number cannot leave the
        // target with three new values and an old one.
        float parts[4];
        for (std::size_t i = 0; i < 4; ++i) {
            const std::optional<float> f = ToFloat(v[i]);
            if (!f) return Warn(key);
            parts[i] = *f;
        }
        target = Engine::Color(parts[0], parts[1], parts[2], parts[3]);
    }

    void FloatMap(std::string_view key, std::map<std::string, float>& target) {
        if (!object_.contains(key)) return;
        const nlohmann::json& v = object_[std::string(key)];
        if (!v.is_object()) return Warn(key);
        // Filled on the side and moved over at the end: one entry that is not a number rejects the
        // whole map, and the target keeps its former content.
        std::map<std::string, float> map;
        for (const auto& [k, item] : v.items()) {
            const std::optional<float> f = ToFloat(item);
            if (!f) return Warn(key);
            map[k] = *f;
        }
        target = std::move(map);
    }

private:
    void Warn(std::string_view key) const {
        Engine::Log::Warning("[Packs] field " + std::string(key) + " of " + asset_ + " has the wrong type; ignored");
    }

    const nlohmann::json& object_;
    std::string asset_;
};

}  // namespace

std::optional<PuzzlePackData> PuzzlePackData::FromJson(std::string_view assetName, std::string_view text) {
    const std::string asset(assetName);
    const std::optional<nlohmann::json> json = Json::Reader::Parse(text, std::string(Folder) + "/" + asset);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        Engine::Log::Error("[Packs] description is not an object: " + asset);
        return std::nullopt;
    }
    PuzzlePackData pack;
    pack.assetName = asset;
    const std::optional<std::string> id = Json::Reader::GetString(*json, "id");
    if (!id || id->empty()) {
        Engine::Log::Error("[Packs] description has no id: " + asset);
        return std::nullopt;
    }
    pack.id = *id;
    const std::optional<std::int32_t> type = Json::Reader::GetInt(*json, "packType");
    // An absent type counts as 0, Normal. A present one must be 0 or 1, so a text or a 2 rejects
    // the pack instead of falling back, and the cast below can only produce a named enumerator.
    if (json->contains("packType") && (!type || (*type != 0 && *type != 1))) {
        Engine::Log::Error("[Packs] unknown pack type in description: " + asset);
        return std::nullopt;
    }
    pack.packType = static_cast<PackType>(type.value_or(0));

    // From here on nothing can reject the pack; each field that is absent or unusable keeps the
    // default from the class declaration.
    FieldReader r(*json, asset);
    r.Int("puzzleCount", pack.puzzleCount);
    r.Int("puzzleStartedCount", pack.puzzleStartedCount);
    r.Int("puzzleCompletedCount", pack.puzzleCompletedCount);
    r.Float("packProgress", pack.packProgress);
    r.String("packName", pack.packName);
    r.String("packIcon", pack.packIcon);
    r.Float("iconOffsetX", pack.iconOffsetX);
    r.Color("titleColor", pack.titleColor);
    r.Color("darkColor", pack.darkColor);
    r.Bool("ignorePackProgressOnLock", pack.ignorePackProgressOnLock);
    r.Bool("isLocked", pack.isLocked);
    r.Bool("isReady", pack.isReady);
    r.Float("activePosX", pack.activePosX);
    r.Float("activePosY", pack.activePosY);
    r.Float("activeWidth", pack.activeWidth);
    r.Float("activeHeight", pack.activeHeight);
    r.String("pattern", pack.pattern);
    r.Color("patternColor", pack.patternColor);
    r.Float("patternScale", pack.patternScale);
    r.Int("addedYear", pack.addedYear);
    r.Int("addedMonth", pack.addedMonth);
    r.Int("addedDay", pack.addedDay);
    r.FloatMap("puzzleProgressList", pack.puzzleProgressList);
    return pack;
}

std::vector<std::shared_ptr<PuzzlePackData>> PuzzlePackData::LoadFolder(std::string_view folder) {
    std::vector<std::shared_ptr<PuzzlePackData>> packs;
    for (const Engine::Resources::Asset& asset : Engine::Resources::LoadFolder(folder)) {
        if (std::optional<PuzzlePackData> pack = FromJson(asset.name, asset.text)) {
            // Only descriptions that parsed get here, so the result can be shorter than the
            // folder, or empty, and never holds a null pointer.
            packs.push_back(std::make_shared<PuzzlePackData>(std::move(*pack)));
        }
    }
    return packs;
}

}  // namespace Crossword
