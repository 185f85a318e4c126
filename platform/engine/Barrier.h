#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Engine {

class Component;

// Every call from the engine into game code goes through here: an escaping exception is logged with
// the component and its object's path, and the engine goes on.
class Barrier {
public:
    template <typename F>
    static bool Run(const Component* component, std::string_view step, F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            Report(component, step, e.what());
        } catch (...) {
            Report(component, step, "unknown exception");
        }
        return false;
    }

    static void Report(const Component* component, std::string_view step, std::string_view what);
};

}  // namespace Engine
