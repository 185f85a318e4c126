#pragma once

#include <string>
#include <string_view>

namespace Json {

// One member of a JSON text that must be an object whose members are all strings (a pack's puzzle
// texts). Gives what reading the whole text into a map and looking the name up would give, without
// building the map: the text is checked whole (syntax, escapes, UTF-8, every value a string), names
// are unescaped and compared exactly, and a name given twice yields its last value.
class StringMapLookup {
public:
    enum class Status { Found, Missing, Malformed };

    struct Result {
        Status status = Status::Malformed;
        std::string value;  // the unescaped value when found
    };

    static Result Find(std::string_view text, std::string_view name);
};

}  // namespace Json
