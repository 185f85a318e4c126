#pragma once

#include <string>

namespace TavTools::TavTheme {

// One entry of a theme: a style key and what it maps to.
template <typename T>
struct KeyValue {
    std::string name;
    T value{};
};

}  // namespace TavTools::TavTheme
