/*
 * Builds the log line for an exception that Barrier::Run has caught. With a component it names
 * type, step and object path; with null, as for a call no component owns, just the step.
 */
#include "platform/engine/Barrier.h"

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/log/Log.h"

namespace Engine {

void Barrier::Report(const Component* component, std::string_view step, std::string_view what) {
    std::string line = "[Engine] exception in ";
    if (component) {
        line += std::string(component->TypeName()) + "." + std::string(step) + " on \"" +
                component->GetObject().Path() + "\": ";
    } else {
        line += std::string(step) + ": ";
    }
    line += what;
    Log::Error(line);
}

}  // namespace Engine
