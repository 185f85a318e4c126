#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/variables/Variable.h"

namespace Variables {

// The shared variables of the program by name, like content assets that every scene references: the
// first request creates a variable with its default, later requests return the same one. They live
// for the whole run; Reset forgets them (tests).
class Registry {
public:
    static BoolVariable& Bool(std::string_view name, bool initial = false);
    static IntVariable& Int(std::string_view name, std::int32_t initial = 0);
    static FloatVariable& Float(std::string_view name, float initial = 0.0f);
    static StringVariable& String(std::string_view name, std::string_view initial = {});
    static void Reset();
};

}  // namespace Variables
