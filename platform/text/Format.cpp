/*
 * Fills numbered placeholders in a pattern. `FormatArgs` walks the pattern once, copies plain
 * text, and hands the spec of each well-formed placeholder to `FormatArg::Render`, which turns the
 * stored value into text. Inserted text is not scanned again, so braces inside an argument come
 * out unchanged.
 */
#include "platform/text/Format.h"

#include <algorithm>
#include <optional>

#include "platform/text/Numbers.h"

namespace Text {
namespace {

// The width a "D<n>" or "000" spec asks for, or none.
std::optional<int> PadWidth(std::string_view spec) {
    // "D2" gives 2 and "000" gives 3. A width above 99, or a "D" followed by something other than
    // a number, gives none, and the integer is then printed unpadded.
    if (spec.size() >= 2 && (spec[0] == 'D' || spec[0] == 'd')) {
        const auto n = ParseInt(spec.substr(1));
        if (n && *n >= 0 && *n <= 99) {
            return *n;
        }
        return std::nullopt;
    }
    if (!spec.empty() && spec.size() <= 99 && std::all_of(spec.begin(), spec.end(), [](char c) { return c == '0'; })) {
        return static_cast<int>(spec.size());
    }
    return std::nullopt;
}

}  // namespace

std::string FormatArg::Render(std::string_view spec) const {
    if (const auto* text = std::get_if<std::string_view>(&value_)) {
        return std::string(*text);
    }
    if (const auto* c = std::get_if<char>(&value_)) {
        return std::string(1, *c);
    }
    if (const auto* f = std::get_if<float>(&value_)) {
        return FormatFloat(*f);
    }
    if (const auto* d = std::get_if<double>(&value_)) {
        return FormatDouble(*d);
    }
    const auto width = PadWidth(spec);
    if (const auto* i = std::get_if<std::int64_t>(&value_)) {
        return width ? FormatPadded(*i, *width) : FormatInt(*i);
    }
    // Unsigned values are padded here because they may exceed the signed range that `FormatPadded`
    // takes.
    const std::uint64_t u = std::get<std::uint64_t>(value_);
    std::string text = std::to_string(u);
    if (width && text.size() < static_cast<std::size_t>(*width)) {
        text.insert(0, static_cast<std::size_t>(*width) - text.size(), '0');
    }
    return text;
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // Doubled braces are tested first, so "{{0}}" prints {0} and takes no argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = pattern.find('}', i + 1);
        // Without a closing brace the rest of the pattern is copied as it stands.
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const auto index = ParseInt(inside.substr(0, colon));
        // `ParseInt` accepts a sign, so "{+0}" has to be refused here. For "{0:D2}" and the
        // argument 5, `index` is 0, `spec` is "D2" and the output is "05".
        const bool digitsOnly = colon != 0 && !inside.empty() && inside[0] != '+' && inside[0] != '-';
        if (digitsOnly && index && *index >= 0 && static_cast<std::size_t>(*index) < args.size()) {
            const std::string_view spec =
                colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
            out += args[static_cast<std::size_t>(*index)].Render(spec);
        } else {
            out += pattern.substr(i, close - i + 1);
        }
        i = close + 1;
    }
    return out;
}

}  // namespace Text
