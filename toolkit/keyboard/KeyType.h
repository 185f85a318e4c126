#pragma once

#include <cstdint>

// What a key of a layout is: a gap, a letter, or a control key such as "[backspace]".
enum class KeyType : std::int32_t { spacer = 0, character = 1, action = 2 };
