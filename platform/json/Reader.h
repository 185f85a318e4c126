#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Json {

// Reading helpers over nlohmann/json that never throw: malformed input is logged as an error naming
// `what` (a file or asset name) and comes back as none.
class Reader {
public:
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view what);

    // The files the program writes for itself (saves, settings, schedules) nest a few levels; a parsed
    // tree is copied and written recursively, so deeper input is refused before it is parsed.
    static constexpr std::size_t SavedFileMaxDepth = 64;
    // True when arrays and objects in `text` nest deeper than `limit`. Exact for valid JSON; for other
    // text the parse fails anyway. Never recursive.
    static bool NestsDeeperThan(std::string_view text, std::size_t limit);
    // A file of the program's own: none, without a log line, when it does not parse or nests deeper
    // than `SavedFileMaxDepth`.
    static std::optional<nlohmann::json> ParseSavedFile(std::string_view text);

    // A JSON object whose members are all strings; anything else is none.
    static std::optional<std::map<std::string, std::string>> ParseStringMap(std::string_view text,
                                                                            std::string_view what);

    // Members of an object read with their type. Absent keys, a value of another type or a number
    // out of range give none.
    static std::optional<std::int32_t> GetInt(const nlohmann::json& object, std::string_view key);
    static std::optional<float> GetFloat(const nlohmann::json& object, std::string_view key);
    static std::optional<bool> GetBool(const nlohmann::json& object, std::string_view key);
    static std::optional<std::string> GetString(const nlohmann::json& object, std::string_view key);
    // None when absent or not an array of strings; an empty array is an empty list.
    static std::optional<std::vector<std::string>> GetStringArray(const nlohmann::json& object, std::string_view key);
};

}  // namespace Json
