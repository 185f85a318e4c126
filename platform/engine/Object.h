#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Trackable.h"

namespace Engine {

class World;

enum HideFlags : std::uint32_t {
    HideNone = 0,
    HideInHierarchy = 1u << 0,
    DontSave = 1u << 1,
    HideAndDontSave = HideInHierarchy | DontSave,
};

// A scene object: a name, an active flag, a parent, ordered owned children, a rect transform and owned
// components. Objects are created through World (or Object::Create) and destroyed through World::Destroy,
// which takes effect at the end of the frame.
class Object : public Trackable {
public:
    Object(World& world, std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Creates an object under parent (or at the root of the active scene) in the current world.
    static Object& Create(std::string name = "New Object", Object* parent = nullptr);

    World* GetWorld() const { return world_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Runs OnEnable / OnDisable of the whole affected subtree before it returns.
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    Object& Root();
    // Moves this object (and its subtree) under parent, at the end of its children; nullptr = scene root.
    void SetParent(Object* parent);
    std::size_t ChildCount() const { return children_.size(); }
    Object* Child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    Object* FindChild(std::string_view name) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsDescendantOf(const Object& ancestor) const;
    // Names from the root down, joined with "/".
    std::string Path() const;

    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }

    std::uint32_t Flags() const { return hideFlags_; }
    void SetFlags(std::uint32_t flags) { hideFlags_ = flags; }
    bool IsPersistent() const;
    // It and its subtree survive scene changes; a child is moved to the root first.
    void MarkPersistent();
    bool IsDestroyRequested() const { return destroyRequested_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = detail::ComponentCast<T>(c.get())) return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }

    template <typename T>
    T& GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return *t;
        return AddComponent<T>();
    }

    // Depth first in hierarchy order, this object included; inactive objects are skipped unless asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // Every T of the subtree, in hierarchy order; the first T of each object only when firstPerObject.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false, bool firstPerObject = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive, firstPerObject);
        return out;
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Component;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstPerObject) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        if (firstPerObject) {
            if (T* t = GetComponent<T>()) out.push_back(t);
        } else {
            for (T* t : GetComponents<T>()) out.push_back(t);
        }
        for (const auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive, firstPerObject);
    }

    void Attach(std::unique_ptr<Component> component);

    World* world_;
    std::string name_;
    bool activeSelf_ = true;
    bool persistent_ = false;
    mutable bool cachedActive_ = false;
    mutable std::uint64_t cachedEpoch_ = 0;  // the world's hierarchy epoch cachedActive_ was read at
    bool destroyRequested_ = false;
    std::uint32_t hideFlags_ = HideNone;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform transform_;
};

}  // namespace Engine
