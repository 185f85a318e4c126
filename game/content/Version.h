#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Crossword {

// A version text of two to four non-negative whole numbers separated by points (major, minor, build,
// revision), compared number by number from the left. A missing build or revision ranks below any
// present one, so "1.1" is older than "1.1.0".
class Version {
public:
    Version() = default;

    // None for fewer than two or more than four parts, an empty part, or a part that is not plain
    // decimal digits within the 32-bit range.
    static std::optional<Version> Parse(std::string_view text);

    // The numbers in their own count of parts ("1.2.1" stays "1.2.1").
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    // -1 marks a missing part; it orders below every present one.
    std::array<long long, 4> parts_{0, 0, -1, -1};
};

}  // namespace Crossword
