#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace Tarvel::TavTools {

// Finds or creates its instance on first use. An object of T placed in a scene does not register itself.
template <typename T>
class Singleton : public Engine::Component {
public:
    static T* Instance() {
        if (instance_.IsAlive()) return instance_.Get();
        const std::string name(T::StaticTypeName());
        Engine::Log::Warning("[Singleton<" + name + ">] Instance accessed but was null. Creating a new one.");
        const auto found = Engine::FindObjectsOfType<T>();
        if (!found.empty()) {
            instance_ = found.front();
            if (found.size() > 1) Engine::Log::Error("There is more than one " + name + " in the scene.");
        }
        if (!instance_.IsAlive()) {
            Engine::Object& o = Engine::Object::Create();
            o.SetFlags(Engine::HideAndDontSave);
            instance_ = &o.AddComponent<T>();
        }
        return instance_.Get();
    }

private:
    static inline Engine::Ref<T> instance_;
};

}  // namespace Tarvel::TavTools
