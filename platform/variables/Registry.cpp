/*
 * Hands out named variables, created on first request, from one static table per value type. The
 * same name under two types therefore means two separate variables.
 */
#include "platform/variables/Registry.h"

namespace Variables {
namespace {

template <typename T>
std::map<std::string, std::unique_ptr<Variable<T>>, std::less<>>& Table() {
    static std::map<std::string, std::unique_ptr<Variable<T>>, std::less<>> table;
    return table;
}

template <typename T>
Variable<T>& Get(std::string_view name, T initial) {
    auto& t = Table<T>();
    const auto it = t.find(name);
    // For a known name the initial value is ignored and the current variable returned.
    if (it != t.end()) return *it->second;
    auto made = std::make_unique<Variable<T>>(std::string(name), std::move(initial));
    // Taken before the pointer moves into the map. The variable lives on the heap, so the
    // reference survives later insertions.
    Variable<T>& ref = *made;
    t.emplace(std::string(name), std::move(made));
    return ref;
}

}  // namespace

BoolVariable& Registry::Bool(std::string_view name, bool initial) { return Get<bool>(name, initial); }
IntVariable& Registry::Int(std::string_view name, std::int32_t initial) { return Get<std::int32_t>(name, initial); }
FloatVariable& Registry::Float(std::string_view name, float initial) { return Get<float>(name, initial); }
StringVariable& Registry::String(std::string_view name, std::string_view initial) {
    return Get<std::string>(name, std::string(initial));
}

// Destroys the variables, so references obtained earlier must not be used afterwards.
void Registry::Reset() {
    Table<bool>().clear();
    Table<std::int32_t>().clear();
    Table<float>().clear();
    Table<std::string>().clear();
}

}  // namespace Variables
