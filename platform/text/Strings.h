#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Text {

// Every part between separators, empty ones included: Split("a;;b;", ';') = {"a", "", "b", ""} and
// Split("", ';') = {""}.
std::vector<std::string> Split(std::string_view text, char separator);

std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string Join(std::span<const std::string_view> parts, std::string_view separator);

}  // namespace Text
