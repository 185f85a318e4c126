#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/KindMemo.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Trackable.h"

namespace Engine {

class Object;
class RectTransform;
class World;

// Base of every component. The owning object holds it; the engine calls the lifecycle methods in this
// order: OnCreate (once, when its object is first active) -> OnEnable -> OnStart (once, before the first
// OnUpdate) -> OnUpdate / OnLateUpdate each frame -> OnDisable -> OnDestroy. Every call runs behind the
// engine's exception barrier.
class Component : public Trackable {
public:
    Component() = default;
    // A copy keeps the enabled flag and the derived class's fields; lifecycle state starts fresh.
    Component(const Component& o) : Trackable(o), enabled_(o.enabled_), startOrder_(o.startOrder_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    Object& GetObject() const { return *object_; }
    RectTransform& Transform() const;
    World* GetWorld() const;

    bool Enabled() const { return enabled_; }
    // Runs only this component's OnEnable / OnDisable (when its object is active).
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return created_; }
    bool IsStarted() const { return started_; }
    bool IsDestroyed() const { return destroyed_; }

    // Lower values start first within one start pass; scene builders use it to fix a start order.
    int StartOrder() const { return startOrder_; }
    void SetStartOrder(int order) { startOrder_ = order; }

    virtual std::string_view TypeName() const { return "Component"; }
    // The concrete class's tag (see ENGINE_COMPONENT): lets lookups of final classes skip dynamic_cast.
    virtual const void* TypeId() const { return nullptr; }
    // Which of OnUpdate (1) and OnLateUpdate (2) the concrete class overrides; unknown reads as both.
    virtual unsigned UpdateMask() const { return 3u; }

    // Off, lookups take the plain paths (tree walks, dynamic_cast, parent walks): a baseline for the
    // benchmarks. Results are the same either way.
    static bool FastLookups() { return fastLookups_; }
    static void SetFastLookups(bool on) { fastLookups_ = on; }
    // A copy of this component for object copies; see ENGINE_COMPONENT.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // Routines are owned by this component and end when its object becomes inactive or is destroyed;
    // disabling only the component does not end them. Starting one runs it at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls in game time; they run in the order they fall due and never after this component
    // is destroyed. A key names the call for cancelling.
    void Invoke(std::string key, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view key);
    void CancelInvoke();
    bool IsInvoking(std::string_view key) const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;

    static inline bool fastLookups_ = true;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledRan_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    int startOrder_ = 0;
    std::uint64_t sequence_ = 0;
};

namespace detail {
void LogNotCopyable(std::string_view type);

template <typename T>
std::unique_ptr<Component> CloneOf(const T& src) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(src);
    } else {
        LogNotCopyable(T::StaticTypeName());
        return nullptr;
    }
}

// A final class with its own ENGINE_COMPONENT: its instances are exactly those with its tag.
template <typename T>
constexpr bool HasExactTypeId = std::is_final_v<T> && std::is_base_of_v<Component, T> && requires {
    requires std::is_same_v<decltype(&T::TypeId), const void* (T::*)() const>;
};

// Any other component class: the cast's answer for the component's own class, asked once per class.
template <typename T>
T* ComponentCast(Component* c) {
    if constexpr (HasExactTypeId<T>) {
        if (Component::FastLookups()) return c->TypeId() == T::StaticTypeId() ? static_cast<T*>(c) : nullptr;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        if (Component::FastLookups()) {
            static KindMemo memo;
            const std::type_info& type = typeid(*c);
            int is = memo.Find(type);
            if (is < 0) {
                is = dynamic_cast<T*>(c) ? 1 : 0;
                memo.Remember(type, is != 0);
            }
            return is ? static_cast<T*>(c) : nullptr;
        }
    }
    return dynamic_cast<T*>(c);
}
}  // namespace detail

// The component as a T, or nullptr when it is none: a dynamic_cast that final classes answer by their tag
// and other component classes once per class.
template <typename T>
T* ComponentAs(Component* c) {
    return detail::ComponentCast<T>(c);
}
template <typename T>
const T* ComponentAs(const Component* c) {
    return detail::ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace Engine

// Put first in the body of every concrete component class: gives its simple name and its copy.
#define ENGINE_COMPONENT(Class)                                                  \
public:                                                                          \
    static const void* StaticTypeId() {                                          \
        static const char tag = 0;                                               \
        return &tag;                                                             \
    }                                                                            \
    const void* TypeId() const override { return StaticTypeId(); }               \
    unsigned UpdateMask() const override {                                       \
        using Base = void (::Engine::Component::*)();                            \
        if (typeid(*this) != typeid(Class)) return 3u;                           \
        return (std::is_same_v<decltype(&Class::OnUpdate), Base> ? 0u : 1u) |    \
               (std::is_same_v<decltype(&Class::OnLateUpdate), Base> ? 0u : 2u); \
    }                                                                            \
    static constexpr std::string_view StaticTypeName() { return #Class; }        \
    std::string_view TypeName() const override { return #Class; }                \
    std::unique_ptr<::Engine::Component> Clone() const override { return ::Engine::detail::CloneOf<Class>(*this); }
