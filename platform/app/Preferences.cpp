/*
 * Keeps typed settings in one process-wide map and mirrors it to a JSON file. Setters and
 * deletions change the map first and then save the whole of it, while getters read only memory.
 * `UseFile` decides how the run goes: an absent file means an empty, writable start, a damaged one
 * is moved away first, and one that cannot be read or moved turns saving off. Entries that cannot
 * be decoded travel through the map as raw JSON, so saving other keys does not lose them.
 */
#include "platform/app/Preferences.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/app/Files.h"
#include "platform/json/Reader.h"
#include "platform/log/Log.h"
#include "platform/text/Numbers.h"

namespace Engine {
namespace {

// An entry this version cannot read is kept as it was and written back unchanged.
struct Unreadable {
    nlohmann::json raw;
};
using Value = std::variant<std::int32_t, float, std::string, Unreadable>;
using Values = std::map<std::string, Value, std::less<>>;

struct PrefState {
    Values values;
    std::optional<std::filesystem::path> file;
    // The file could not be read: it is left as it is, and this run's settings stay in memory.
    bool readOnly = false;
};

PrefState& State() {
    static PrefState state;
    return state;
}

// {"key": {"type": "int" | "float" | "string", "value": ...}}; floats as locale-free text.
std::string Encode(const PrefState& s) {
    // Keeps "type" ahead of "value" in each entry; the keys come out sorted because `values` is a
    // sorted map.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : s.values) {
        nlohmann::ordered_json entry;
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            entry["type"] = "int";
            entry["value"] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            entry["type"] = "float";
            entry["value"] = Text::FormatFloat(*f);
        } else if (const auto* u = std::get_if<Unreadable>(&value)) {
            entry = u->raw;
        } else {
            entry["type"] = "string";
            entry["value"] = std::get<std::string>(value);
        }
        out[key] = std::move(entry);
    }
    return out.dump(2) + "\n";
}

std::optional<Value> DecodeEntry(const nlohmann::json& entry) {
    // Both members must be known to exist before the lookups below, since operator[] on a const
    // json object requires the key to be present.
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) return std::nullopt;
    const nlohmann::json& type = entry["type"];
    const nlohmann::json& value = entry["value"];
    if (type == "int" && value.is_number_integer()) {
        // Large unsigned numbers are turned away before the signed conversion:
        // 18446744073709551615 would become -1 there and pass the range check.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT32_MAX) return std::nullopt;
        const auto v = value.get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return Value(static_cast<std::int32_t>(v));
    }
    if (type == "float" && value.is_string()) {
        const std::optional<float> f = Text::ParseFloat(value.get<std::string>());
        if (!f) return std::nullopt;
        return Value(*f);
    }
    if (type == "string" && value.is_string()) return Value(value.get<std::string>());
    return std::nullopt;
}

// None when the text is not an object of entries; an entry that does not read is kept as it is.
std::optional<Values> Decode(std::string_view text) {
    const std::optional<nlohmann::json> root = Json::Reader::ParseSavedFile(text);
    if (!root || !root->is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, entry] : root->items()) {
        if (std::optional<Value> value = DecodeEntry(entry)) {
            values.emplace(key, std::move(*value));
        } else {
            Log::Warning("[Preferences] unreadable value of key \"" + key + "\" kept as it is");
            // Such a key counts as present for `HasKey`, but the getters give their default for
            // it. Setting the key replaces the raw entry.
            values.emplace(key, Unreadable{entry});
        }
    }
    return values;
}

void WriteThrough() {
    if (State().readOnly) return;
    // `file` can be read here because `Save` gives true when no file is set.
    if (!Preferences::Save()) Log::Error("[Preferences] cannot write " + State().file->string());
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    const PrefState& s = State();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    // The stored type must match exactly: a key holding the int 3 gives the default to `GetFloat`,
    // with no conversion.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

template <typename T>
void Set(std::string_view key, T value) {
    PrefState& s = State();
    const auto it = s.values.find(key);
    if (it != s.values.end()) {
        // Assigning to the variant may also change the type held under the key.
        it->second = std::move(value);
    } else {
        s.values.emplace(std::string(key), std::move(value));
    }
    WriteThrough();
}

}  // namespace

void Preferences::UseFile(const std::filesystem::path& path) {
    PrefState& s = State();
    // The old values go before anything is read, so settings of a former file never mix with the
    // new one, whichever way this method returns.
    s.values.clear();
    s.file = path;
    s.readOnly = false;
    std::error_code error;
    const std::optional<std::string> text = Files::ReadText(path, error);
    if (!text) {
        // A first run: the map stays empty and the file is created by the first change.
        if (error == std::errc::no_such_file_or_directory) return;
        s.readOnly = true;
        Log::Error("[Preferences] cannot read " + path.string() + ": " + error.message() +
                   "; left as it is, and the settings of this run are not saved");
        return;
    }
    if (std::optional<Values> values = Decode(*text)) {
        s.values = std::move(*values);
        return;
    }
    const std::optional<std::filesystem::path> aside = Files::SetAside(path, "bad");
    // With the damaged file still in its place, the next change would overwrite it, so saving is
    // turned off for the run.
    if (!aside) s.readOnly = true;
    Log::Error("[Preferences] damaged file " + path.string() + " kept aside as " +
               (aside ? aside->filename().string() : std::string("(could not move it)")) + "; starting empty");
}

void Preferences::UseMemory() {
    PrefState& s = State();
    s.values.clear();
    s.file.reset();
    s.readOnly = false;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) { return Get(key, defaultValue); }
float Preferences::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return State().values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    PrefState& s = State();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    WriteThrough();
}

void Preferences::DeleteAll() {
    State().values.clear();
    WriteThrough();
}

bool Preferences::Save() {
    const PrefState& s = State();
    if (!s.file) return true;
    if (s.readOnly) return false;
    // The result is not needed: if the folder is missing, `WriteAtomic` cannot open its temporary
    // file and gives false.
    Files::CreateFolder(s.file->parent_path());
    return Files::WriteAtomic(*s.file, Encode(s));
}

}  // namespace Engine
