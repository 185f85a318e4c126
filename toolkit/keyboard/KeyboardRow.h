#pragma once

#include <vector>

#include "toolkit/keyboard/KeyboardKey.h"

// The keys of one keyboard row, left to right.
struct KeyboardRow {
    std::vector<KeyboardKey> keys;
};
