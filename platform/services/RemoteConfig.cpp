/*
 * Implements the value layers shared by remote-configuration clients. Fetches replace the fetched
 * layer, ActivateFetched copies it to the active layer, and GetValue looks there first and then in
 * the defaults.
 */
#include "platform/services/RemoteConfig.h"

#include <string>
#include <variant>

namespace Services {

ConfigValue RemoteConfig::GetValue(std::string_view key) const {
    const auto def = defaults_.find(key);
    std::optional<std::string> fallback;
    if (def != defaults_.end()) fallback = def->second;
    // A remote value also carries the default, if there is one, as its fallback.
    if (const auto it = active_.find(key); it != active_.end())
        return ConfigValue(std::string(key), it->second, ValueSource::Remote, std::move(fallback));
    if (fallback) return ConfigValue(std::string(key), *fallback, ValueSource::Default);
    // A key in neither layer gives an empty text marked Static, not an error.
    return ConfigValue(std::string(key), {}, ValueSource::Static);
}

void RemoteConfig::StoreDefaults(const ConfigDefaults& defaults) {
    for (const auto& [key, value] : defaults) {
        // Overwrites a default of the same key and keeps the others; the number 5 is stored as
        // "5".
        defaults_[key] = std::visit(
            [](const auto& v) -> std::string {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                    return v;
                } else {
                    return std::to_string(v);
                }
            },
            value);
    }
}

void RemoteConfig::StoreFetch(ValueMap values, LastFetchStatus status, Engine::DateTime time) {
    fetched_ = std::move(values);
    info_ = {status, time};
}

void RemoteConfig::StoreFailedFetch(Engine::DateTime time) { info_ = {LastFetchStatus::Failure, time}; }

bool RemoteConfig::ActivateFetched() {
    // Compared before the copy, since afterwards the two maps are equal.
    const bool changed = active_ != fetched_;
    active_ = fetched_;
    return changed;
}

// With {a:1, b:2} fetched and {b:3, c:4} as next, the result is b, c, then the removed a.
std::vector<std::string> RemoteConfig::ChangedKeys(const ValueMap& next) const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : next) {
        const auto it = fetched_.find(k);
        if (it == fetched_.end() || it->second != v) keys.push_back(k);
    }
    for (const auto& [k, v] : fetched_)
        if (next.find(k) == next.end()) keys.push_back(k);
    return keys;
}

}  // namespace Services
