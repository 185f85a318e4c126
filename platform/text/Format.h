#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Text {

// One argument of `Format`. Text is held by view: an argument lives only for the call it is made for.
class FormatArg {
public:
    FormatArg(std::string_view text) : value_(text) {}
    FormatArg(const std::string& text) : value_(std::string_view(text)) {}
    FormatArg(const char* text) : value_(std::string_view(text)) {}
    FormatArg(bool value) : value_(std::string_view(value ? "True" : "False")) {}
    FormatArg(char c) : value_(c) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    template <std::signed_integral T>
    FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}
    template <std::unsigned_integral T>
    FormatArg(T value) : value_(static_cast<std::uint64_t>(value)) {}

    // `spec` is what follows ":" in the placeholder: "D2" or "00" pad integers to that many digits;
    // anything else is ignored.
    std::string Render(std::string_view spec) const;

private:
    std::variant<std::string_view, char, float, double, std::int64_t, std::uint64_t> value_;
};

// Fills "{0}", "{1}", ... with the arguments by position; "{0:D2}" and "{0:00}" zero-pad integers. "{{" and
// "}}" are single braces. A placeholder without its argument, or not well formed, stays as written.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatArgs(pattern, list);
}

}  // namespace Text
