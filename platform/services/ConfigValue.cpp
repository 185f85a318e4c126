/*
 * Reads configuration text as a whole number, trying the value's own text first, then the key's
 * fallback, then 0.
 */
#include "platform/services/ConfigValue.h"

#include <charconv>

#include "platform/log/Log.h"

namespace Services {

std::optional<std::int64_t> ConfigValue::ParseLong(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" stops at the a and gives none, as does a number too
    // large for 64 bits.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::int64_t ConfigValue::LongValue() const {
    if (auto v = ParseLong(text_)) return *v;
    // An empty static value reads as 0 without a warning.
    if (source_ == ValueSource::Static && text_.empty()) return 0;
    const std::optional<std::int64_t> fallback = fallback_ ? ParseLong(*fallback_) : std::nullopt;
    Engine::Log::Warning("[RemoteConfig] \"" + key_ + "\" is not a whole number: \"" + text_ + "\"; using " +
                         std::to_string(fallback.value_or(0)));
    return fallback.value_or(0);
}

}  // namespace Services
