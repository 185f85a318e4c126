#include "platform/json/Reader.h"

#include <cmath>
#include <limits>

#include "platform/log/Log.h"

namespace Json {
namespace {

const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<nlohmann::json> Reader::Parse(std::string_view text, std::string_view what) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        Engine::Log::Error("[Json] malformed JSON in " + std::string(what));
        return std::nullopt;
    }
    return value;
}

bool Reader::NestsDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

std::optional<nlohmann::json> Reader::ParseSavedFile(std::string_view text) {
    if (NestsDeeperThan(text, SavedFileMaxDepth)) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::optional<std::map<std::string, std::string>> Reader::ParseStringMap(std::string_view text, std::string_view what) {
    std::optional<nlohmann::json> value = Parse(text, what);
    if (!value) return std::nullopt;
    if (!value->is_object()) {
        Engine::Log::Error("[Json] expected an object of strings in " + std::string(what));
        return std::nullopt;
    }
    std::map<std::string, std::string> out;
    for (auto& [key, member] : value->items()) {
        if (!member.is_string()) {
            Engine::Log::Error("[Json] expected an object of strings in " + std::string(what));
            return std::nullopt;
        }
        out[key] = member.get<std::string>();
    }
    return out;
}

std::optional<std::int32_t> Reader::GetInt(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = Member(object, key);
    if (!v || !v->is_number_integer()) return std::nullopt;
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(u);
    }
    const auto i = v->get<std::int64_t>();
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(i);
}

std::optional<float> Reader::GetFloat(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = Member(object, key);
    if (!v || !v->is_number()) return std::nullopt;
    const auto d = v->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<bool> Reader::GetBool(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = Member(object, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<std::string> Reader::GetString(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = Member(object, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<std::vector<std::string>> Reader::GetStringArray(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = Member(object, key);
    if (!v || !v->is_array()) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(v->size());
    for (const auto& item : *v) {
        if (!item.is_string()) return std::nullopt;
        out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace Json
