#include "tools/validator/ContentValidator.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "platform/text/Utf8.h"
#include "tools/validator/PuzzleChecker.h"

namespace Validator {

namespace {

const char* const kIntFields[] = {
    "packType", "puzzleCount", "puzzleStartedCount", "puzzleCompletedCount", "addedYear", "addedMonth", "addedDay"};
const char* const kTextFields[] = {"id", "packName", "packIcon", "pattern"};
const char* const kNumberFields[] = {"packProgress", "iconOffsetX",  "activePosX",  "activePosY",
                                     "activeWidth",  "activeHeight", "patternScale"};
const char* const kFlagFields[] = {"ignorePackProgressOnLock", "isLocked", "isReady"};
const char* const kColorFields[] = {"titleColor", "darkColor", "patternColor"};
const char* const kRunTimeFields[] = {"puzzleStartedCount", "puzzleCompletedCount", "packProgress",
                                      "puzzleProgressList"};

// Lower-case letters, digits and "_": safe in a file name and a resource path.
bool IsPlainName(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool IsSpritePath(std::string_view s) {
    return !s.empty() && s.front() != '/' && s.find("//") == std::string_view::npos &&
           std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '/';
           });
}

// "tr_pp_" and a number from 1 without leading zeros.
bool IsNormalPackId(std::string_view s) {
    constexpr std::string_view prefix = "tr_pp_";
    if (s.substr(0, prefix.size()) != prefix || s.size() == prefix.size() || s[prefix.size()] == '0') {
        return false;
    }
    const auto number = s.substr(prefix.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string KindOf(const std::string& assetName) {
    const auto first = assetName.find('_');
    if (first == std::string::npos) {
        return {};
    }
    const auto second = assetName.find('_', first + 1);
    return assetName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

struct Bounds {
    int minCols, maxCols, minRows, maxRows;
};

std::optional<Bounds> SizeOf(const std::string& kind) {
    if (kind == "ds") {
        return Bounds{6, 7, 7, 9};
    }
    if (kind == "dm") {
        return Bounds{8, 9, 10, 12};
    }
    if (kind == "db") {
        return Bounds{10, 11, 13, 15};
    }
    return std::nullopt;
}

}  // namespace

ContentValidator::ContentValidator(std::filesystem::path root) : root_(std::move(root)) {
    std::string error;
    if (auto table = StemTable::Load(StemTablePath(root_), &error)) {
        rules_.emplace(std::move(*table));
    } else {
        Problem("the giveaway rules cannot be checked: " + error);
    }
}

std::filesystem::path ContentValidator::StemTablePath(const std::filesystem::path& root) {
    return root / "content" / "words" / "suffixes.txt";
}

std::optional<nlohmann::json> ContentValidator::ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Problem(path.string() + ": missing");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) {
        Problem(path.string() + ": not valid JSON");
        return std::nullopt;
    }
    return json;
}

std::vector<PackEntry> ContentValidator::LoadPacks() {
    std::vector<PackEntry> packs;
    const auto folder = root_ / "assets" / "Resources" / "Packs";
    auto manifest = ReadJson(folder / "manifest.json");
    if (!manifest) {
        return packs;
    }
    if (!manifest->is_array()) {
        Problem("manifest.json is not a list");
        return packs;
    }
    std::set<std::string> ids;
    bool dailySeen = false;
    int normalCount = 0;
    std::set<std::string> kinds;
    for (const auto& item : *manifest) {
        if (!item.is_string()) {
            Problem("manifest.json lists a value that is not a text");
            continue;
        }
        const std::string assetName = item.get<std::string>();
        if (!IsPlainName(assetName)) {
            Problem("manifest.json lists the unsafe asset name \"" + assetName + "\"");
            continue;
        }
        auto d = ReadJson(folder / (assetName + ".json"));
        if (!d) {
            continue;
        }
        CheckDescription(assetName, *d);
        if (!d->is_object() || !(*d)["id"].is_string() || !(*d)["packType"].is_number_integer()) {
            continue;
        }
        const std::string id = (*d)["id"].get<std::string>();
        if (!ids.insert(id).second) {
            Problem(assetName + ": the id " + id + " is not unique");
        }
        if ((*d)["packType"] == 0) {
            ++normalCount;
            if (dailySeen) {
                Problem(assetName + ": a normal pack listed after a daily source");
            }
            if (id != "tr_pp_" + std::to_string(normalCount)) {
                Problem(assetName + ": normal pack " + std::to_string(normalCount) + " has the id " + id);
            }
        } else {
            dailySeen = true;
            kinds.insert(KindOf(assetName));
        }
        packs.push_back({assetName, *d});
    }
    if (normalCount < 4) {
        Problem("fewer than 4 normal packs");
    }
    for (const char* kind : {"ds", "dm", "db"}) {
        if (kinds.count(kind) == 0) {
            Problem(std::string("no daily source of the kind ") + kind);
        }
    }
    if (ids.count("tr_pp_1") == 0) {
        Problem("the starter pack tr_pp_1 is missing");
    }
    return packs;
}

void ContentValidator::CheckDescription(const std::string& assetName, const nlohmann::json& d) {
    const std::string where = "Packs/" + assetName + ".json: ";
    if (!d.is_object()) {
        Problem(where + "not a JSON object");
        return;
    }
    const std::size_t before = problems_.size();
    std::set<std::string> known;
    auto require = [&](const char* key, const std::function<bool(const nlohmann::json&)>& ok, const char* kind) {
        known.insert(key);
        if (!d.contains(key) || !ok(d[key])) {
            Problem(where + "\"" + key + "\" is missing or not " + kind);
        }
    };
    for (const char* key : kIntFields) {
        require(
            key, [](const nlohmann::json& v) { return v.is_number_integer(); }, "a whole number");
    }
    for (const char* key : kTextFields) {
        require(
            key, [](const nlohmann::json& v) { return v.is_string(); }, "a text");
    }
    for (const char* key : kNumberFields) {
        require(
            key, [](const nlohmann::json& v) { return v.is_number(); }, "a number");
    }
    for (const char* key : kFlagFields) {
        require(
            key, [](const nlohmann::json& v) { return v.is_boolean(); }, "true or false");
    }
    for (const char* key : kColorFields) {
        require(
            key,
            [](const nlohmann::json& v) {
                return v.is_array() && v.size() == 4 && std::all_of(v.begin(), v.end(), [](const nlohmann::json& x) {
                           return x.is_number() && x.get<double>() >= 0 && x.get<double>() <= 1;
                       });
            },
            "four numbers from 0 to 1");
    }
    require(
        "puzzleProgressList", [](const nlohmann::json& v) { return v.is_object() && v.empty(); }, "an empty map");
    for (const auto& [key, value] : d.items()) {
        if (known.count(key) == 0) {
            Problem(where + "\"" + key + "\" is no field of a pack description");
        }
    }
    if (problems_.size() != before) {
        return;
    }
    for (const char* key : kRunTimeFields) {
        const auto& v = d[key];
        if (!(v.is_number() ? v.get<double>() == 0 : v.empty())) {
            Problem(where + "the run-time field \"" + std::string(key) + "\" is not at its neutral value");
        }
    }
    const int type = d["packType"].get<int>();
    const std::string id = d["id"].get<std::string>();
    const int count = d["puzzleCount"].get<int>();
    if (type != 0 && type != 1) {
        Problem(where + "packType is neither 0 nor 1");
    }
    if (count < 1) {
        Problem(where + "puzzleCount is below 1");
    }
    if (d["isLocked"] != false || d["isReady"] != true || d["ignorePackProgressOnLock"] != false) {
        Problem(where + "must be authored unlocked, ready and following the pack progress rule");
    }
    if (d["activeWidth"].get<double>() <= 0 || d["activeHeight"].get<double>() <= 0) {
        Problem(where + "the book picture has no size on the active-book card");
    }
    if (type == 0) {
        if (id != assetName || !IsNormalPackId(id)) {
            Problem(where + "a normal pack's id and asset name must be the same tr_pp_<number>");
        } else if (d["packName"] != id.substr(6)) {
            Problem(where + "packName is not the pack's number");
        }
    } else {
        if (!SizeOf(KindOf(assetName))) {
            Problem(where + "the asset name of a daily source names no daily kind");
        }
        if (!IsPlainName(id)) {
            Problem(where + "the daily source's id is not a plain identifier");
        }
        if (d["addedYear"] != 2023 || d["addedMonth"] != 8 || d["addedDay"] != 1) {
            Problem(where + "a daily source is added on 2023-08-01");
        }
        if (count < 200) {
            Problem(where + "a daily source needs 200 puzzles or more");
        }
    }
    for (const char* key : {"packIcon", "pattern"}) {
        const std::string sprite = d[key].get<std::string>();
        const auto base = root_ / "assets" / "Resources" / sprite;
        if (!IsSpritePath(sprite) ||
            (!std::filesystem::exists(base.string() + ".svg") && !std::filesystem::exists(base.string() + ".png"))) {
            Problem(where + "the sprite \"" + sprite + "\" is missing");
        }
    }
}

void ContentValidator::CheckPuzzle(const std::string& puzzleId, const std::string& packKind, const nlohmann::json& d) {
    ++puzzlesChecked_;
    const auto problems = PuzzleChecker::Check(d);
    for (const auto& problem : problems) {
        Problem(puzzleId + ": " + problem);
    }
    if (rules_ && problems.empty()) {
        std::vector<GiveawayRules::Word> words;
        for (auto& [answer, clue] : PuzzleChecker::AnswersWithClues(d)) {
            words.push_back({std::move(answer), std::move(clue)});
        }
        for (const auto& breach : rules_->Check(words)) {
            Problem(puzzleId + ": " + GiveawayRules::Describe(breach));
        }
    }
    const auto bounds = SizeOf(packKind);
    const Bounds size = bounds ? *bounds : Bounds{8, 11, 10, 15};
    if (d.is_object() && d["cols"].is_number_integer() && d["rows"].is_number_integer()) {
        const int cols = d["cols"].get<int>();
        const int rows = d["rows"].get<int>();
        if (cols < size.minCols || cols > size.maxCols || rows < size.minRows || rows > size.maxRows) {
            Problem(puzzleId + ": " + std::to_string(cols) + "x" + std::to_string(rows) + " is not of its size class");
        }
    }
}

void ContentValidator::CheckSources(const std::vector<PackEntry>& packs) {
    for (const auto& pack : packs) {
        const std::string id = pack.description["id"].get<std::string>();
        const int count = pack.description["puzzleCount"].get<int>();
        const std::string kind = pack.description["packType"] == 1 ? KindOf(pack.assetName) : "";
        auto source = ReadJson(root_ / "content" / "packs" / (id + ".json"));
        if (!source) {
            continue;
        }
        if (!source->is_object() || source->size() != static_cast<std::size_t>(count)) {
            Problem("content/packs/" + id + ".json: not an object of exactly " + std::to_string(count) + " puzzles");
        }
        for (int n = 1; n <= count; ++n) {
            const std::string puzzleId = id + "-" + std::to_string(n);
            if (!source->is_object() || !source->contains(puzzleId)) {
                Problem("content/packs/" + id + ".json: " + puzzleId + " is missing");
                continue;
            }
            sources_[puzzleId] = (*source)[puzzleId];
            CheckPuzzle(puzzleId, kind, (*source)[puzzleId]);
        }
    }
}

void ContentValidator::CheckEnciphered(const std::vector<PackEntry>& packs) {
    if (!decipher_) {
        Problem("the enciphered texts cannot be checked: no decipher function");
        return;
    }
    for (const auto& pack : packs) {
        const std::string id = pack.description["id"].get<std::string>();
        const int count = pack.description["puzzleCount"].get<int>();
        const std::string kind = pack.description["packType"] == 1 ? KindOf(pack.assetName) : "";
        const std::string where = "PuzzleData/Packs/tr/" + id + ".txt: ";
        auto text = ReadJson(root_ / "assets" / "Resources" / "PuzzleData" / "Packs" / "tr" / (id + ".txt"));
        if (!text) {
            continue;
        }
        if (!text->is_object() || text->size() != static_cast<std::size_t>(count)) {
            Problem(where + "not an object of exactly " + std::to_string(count) + " puzzles");
            continue;
        }
        for (int n = 1; n <= count; ++n) {
            const std::string puzzleId = id + "-" + std::to_string(n);
            if (!text->contains(puzzleId) || !(*text)[puzzleId].is_string()) {
                Problem(where + puzzleId + " is missing or not a text");
                continue;
            }
            const std::optional<std::string> plain = decipher_((*text)[puzzleId].get<std::string>());
            if (!plain) {
                Problem(where + puzzleId + " does not decipher");
                continue;
            }
            auto d = nlohmann::json::parse(*plain, nullptr, false);
            if (d.is_discarded()) {
                Problem(where + puzzleId + " deciphers to text that is not JSON");
                continue;
            }
            CheckPuzzle(puzzleId, kind, d);
            if (auto source = Source(puzzleId); source && *source != d) {
                Problem(where + puzzleId + " differs from content/packs/" + id + ".json");
            }
        }
    }
}

int ContentValidator::CheckKeyboards(const std::filesystem::path& folder) {
    int layouts = 0;
    std::set<std::string> letters;
    for (const auto& [puzzleId, d] : sources_) {
        for (const auto& answer : PuzzleChecker::Answers(d)) {
            for (const auto& letter : Text::Utf8::Characters(answer)) {
                letters.insert(letter);
            }
        }
    }
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (item.path().extension() != ".json" || item.path().filename() == "manifest.json") {
            continue;
        }
        auto layout = ReadJson(item.path());
        if (!layout) {
            continue;
        }
        // The character keys' values, wherever the layout nests its rows.
        std::set<std::string> keys;
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                if (node.contains("keyValue") && node["keyValue"].is_string() &&
                    (!node.contains("type") || node["type"] == 1 || node["type"] == "character")) {
                    keys.insert(node["keyValue"].get<std::string>());
                }
                for (const auto& [key, value] : node.items()) {
                    walk(value);
                }
            } else if (node.is_array()) {
                for (const auto& value : node) {
                    walk(value);
                }
            }
        };
        walk(*layout);
        ++layouts;
        for (const auto& letter : letters) {
            if (keys.count(letter) == 0) {
                Problem(item.path().filename().string() + ": the keyboard has no key " + letter);
            }
        }
    }
    return layouts;
}

void ContentValidator::CheckAll() {
    const auto packs = LoadPacks();
    CheckSources(packs);
    if (CanDecipher()) {
        CheckEnciphered(packs);
    }
}

std::optional<nlohmann::json> ContentValidator::Source(const std::string& puzzleId) const {
    const auto found = sources_.find(puzzleId);
    if (found == sources_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace Validator
