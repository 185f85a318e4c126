#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace Tarvel::TavTools {

// Base of the long-lived services: the first created object of T is the instance and survives scene
// changes; any later object of T is destroyed at the end of its frame. Never creates an instance.
// A derived OnCreate calls this one first; its own work then also runs on a discarded duplicate.
template <typename T>
class SingletonPersistent : public Engine::Component {
public:
    // Empty until an object of T has been created, and again once that object is destroyed.
    static T* Instance() { return instance_.Get(); }

protected:
    void OnCreate() override {
        if (instance_.IsAlive()) {
            Engine::Destroy(&GetObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        GetObject().MarkPersistent();
    }

private:
    static inline Engine::Ref<T> instance_;
};

}  // namespace Tarvel::TavTools
