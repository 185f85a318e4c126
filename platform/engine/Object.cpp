/*
 * Keeps the object tree consistent while objects are switched on and off, moved, reordered and
 * given components. Each object is owned by its parent's child list, or by the world when it is a
 * root, and points back through a plain parent pointer that the upward walks follow. Changes that
 * can alter activity compare the effective state before and after and let the world run the
 * callbacks only on a difference.
 */
#include "platform/engine/Object.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace Engine {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    return World::Require().CreateObject(std::move(name), parent);
}

bool Object::ActiveInHierarchy() const {
    if (!Component::FastLookups()) {
        for (const Object* o = this; o; o = o->parent_)
            if (!o->activeSelf_) return false;
        return true;
    }
    // The answer holds for one hierarchy epoch. A stale one is rebuilt through the parent, which
    // refreshes the caches of the ancestors it visits, so siblings asked next stop early.
    const std::uint64_t epoch = world_->HierarchyEpoch();
    if (cachedEpoch_ != epoch) {
        cachedActive_ = activeSelf_ && (!parent_ || parent_->ActiveInHierarchy());
        cachedEpoch_ = epoch;
    }
    return cachedActive_;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    // Must come before the second read below, which could otherwise return the cached old answer.
    world_->HierarchyChanged();
    const bool now = ActiveInHierarchy();
    world_->MarkDirty();
    // Under an inactive parent the flag flips but both reads are false, so no callbacks run.
    if (was == now) return;
    if (now) {
        world_->Activate(*this);
    } else {
        world_->Deactivate(*this);
    }
}

Object& Object::Root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool Object::IsDescendantOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void Object::SetParent(Object* parent) {
    if (parent == parent_) return;
    // A parent inside the own subtree would close a loop, and the walks up to the root would never
    // end.
    if (parent == this || (parent && parent->IsDescendantOf(*this))) {
        Log::Error("[Engine] cannot move \"" + Path() + "\" under its own subtree");
        return;
    }
    const bool was = ActiveInHierarchy();
    // Owns this object between the two lists; erasing its old slot while the slot still held it
    // would destroy it.
    std::unique_ptr<Object> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        const auto it =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = world_->DetachRoot(*this);
    }
    parent_ = parent;
    world_->HierarchyChanged();
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        world_->AdoptRoot(std::move(self));
    }
    world_->MarkDirty();
    // Callbacks come last, when parent pointer and child lists agree again. An active object moved
    // under an inactive parent is deactivated here.
    const bool now = ActiveInHierarchy();
    if (was != now) {
        if (now) {
            world_->Activate(*this);
        } else {
            world_->Deactivate(*this);
        }
    }
}

Object* Object::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

std::size_t Object::SiblingIndex() const {
    if (!parent_) return world_->RootIndex(*this);
    const auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return i;
    return 0;
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!parent_) {
        world_->MoveRoot(*this, index);
        return;
    }
    auto& s = parent_->children_;
    const std::size_t cur = SiblingIndex();
    index = std::min(index, s.size() - 1);
    if (cur == index) return;
    auto self = std::move(s[cur]);
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(cur));
    // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    world_->MarkDirty();
}

// The cast gives the largest index, which is cut to the last position among a parent's children.
void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

std::string Object::Path() const {
    std::string p = name_;
    for (const Object* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

bool Object::IsPersistent() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->persistent_;
}

void Object::MarkPersistent() {
    // Only the root's flag is read by IsPersistent, so the object has to be a root before it is
    // set.
    if (parent_) SetParent(nullptr);
    persistent_ = true;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The back pointer is set before the world hears of the component, since GetObject
    // dereferences it.
    c.object_ = this;
    // Most objects get a few components, one after another.
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(component));
    world_->ComponentAttached(c);
}

}  // namespace Engine
