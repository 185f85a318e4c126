/*
 * Converts numbers to and from text with `std::to_chars` and `std::from_chars`, which ignore the
 * locale. Templates hold the shared work, and the public functions fix the number type. The
 * parsers accept a text only when all of it was consumed, and report failure as an empty optional.
 */
#include "platform/text/Numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Text {
namespace {

template <typename T>
std::string FormatShortest(T value) {
    // 64 characters hold the longest shortest-form double and any 64-bit integer.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
    // `from_chars` takes a leading "-" but no "+", so the plus is removed here. The check after it
    // refuses "+-5", which would otherwise read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::string copy(text);
    std::size_t marks = 0;
    for (char& c : copy) {
        if (c == ',') {
            c = '.';
        }
        if (c == '.') {
            ++marks;
        }
    }
    if (marks > 1) {
        return std::nullopt;
    }
    T value{};
    const auto [ptr, ec] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    // `from_chars` also understands "inf" and "nan", hence the finite check; the pointer check
    // refuses trailing characters, as in "1.5x".
    if (ec != std::errc() || ptr != copy.data() + copy.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Fails on a value outside the range of `T` as well as on trailing characters: "12a" stops
    // after two digits and is refused.
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string FormatFloat(float value) { return FormatShortest(value); }
std::string FormatDouble(double value) { return FormatShortest(value); }

std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<std::int32_t> ParseInt(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::string FormatInt(std::int64_t value) { return FormatShortest(value); }

std::string FormatPadded(std::int64_t value, int digits) {
    const bool negative = value < 0;
    // Through the unsigned magnitude, so the lowest value has no overflow.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1u : static_cast<std::uint64_t>(value);
    std::string number = FormatShortest(magnitude);
    // `digits` is a minimum and longer numbers are not cut: 123 with 2 digits stays "123". A zero
    // or negative width pads nothing.
    if (digits > 0 && number.size() < static_cast<std::size_t>(digits)) {
        number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    }
    return negative ? "-" + number : number;
}

}  // namespace Text
