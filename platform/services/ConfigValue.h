#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/RemoteConfigTypes.h"

namespace Services {

// One configuration value as a reader sees it. Values are kept as text; a remote value that is not a
// whole number reads as the key's built-in default (with a warning) instead of failing the reader.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string key, std::string text, ValueSource source,
                std::optional<std::string> fallback = std::nullopt)
        : key_(std::move(key)), text_(std::move(text)), source_(source), fallback_(std::move(fallback)) {}

    const std::string& Key() const { return key_; }
    ValueSource Source() const { return source_; }
    const std::string& StringValue() const { return text_; }
    // The text as a 64-bit whole number; a text that is not one gives the default's number, else 0.
    std::int64_t LongValue() const;

    static std::optional<std::int64_t> ParseLong(std::string_view text);

private:
    std::string key_;
    std::string text_;
    ValueSource source_ = ValueSource::Static;
    std::optional<std::string> fallback_;
};

}  // namespace Services
