#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Text {

// Number text that never depends on the process locale.

// Shortest text that reads back to the same value, with "." as the decimal mark ("0.75", "1e-05").
std::string FormatFloat(float value);
std::string FormatDouble(double value);

// Reads "." or "," as the decimal mark, never as a grouping mark: "0,75" is 0.75 and "1,234.5" is
// no number. An optional sign and an exponent are accepted; surrounding spaces, other characters and
// values that are not finite are not.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Plain decimal integers: an optional sign, then digits only, within range.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

std::string FormatInt(std::int64_t value);
// At least `digits` digits, zero-padded after the sign: FormatPadded(7, 2) = "07", FormatPadded(-7, 2) = "-07".
std::string FormatPadded(std::int64_t value, int digits);
// The "D2" format: FormatD2(5) = "05".
inline std::string FormatD2(std::int64_t value) { return FormatPadded(value, 2); }

}  // namespace Text
