/*
 * Pairs a raw pointer with a weak hold on the target's life token, and each read through Get
 * checks that token before the pointer is handed out. While a CloneContext is active, constructing
 * or copying a set handle from another one also registers a callback there, through which a cloned
 * component's handles move from the original objects to their copies. Comparisons go through Get
 * as well, so a handle whose target is gone equals nullptr.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "platform/engine/CloneContext.h"
#include "platform/engine/Trackable.h"

namespace Engine {

// Non-owning handle to an object or component. Reads as empty once its target has been destroyed
// (the destroy takes effect at the end of the frame), so it never dangles.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target) { Assign(target); }  // NOLINT(google-explicit-constructor)
    Ref(T& target) { Assign(&target); }  // NOLINT(google-explicit-constructor)

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT(google-explicit-constructor)
        // Get yields null for a dead target, so the new handle starts out empty instead of taking
        // over an expired pointer.
        Assign(other.Get());
        RegisterForClone();
    }

    Ref(const Ref& other) : ptr_(other.ptr_), token_(other.token_) { RegisterForClone(); }
    Ref(Ref&& other) noexcept : ptr_(other.ptr_), token_(std::move(other.token_)) {
        other.ptr_ = nullptr;
        RegisterForClone();
    }
    Ref& operator=(const Ref& other) {
        ptr_ = other.ptr_;
        token_ = other.token_;
        RegisterForClone();
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        ptr_ = other.ptr_;
        token_ = std::move(other.token_);
        other.ptr_ = nullptr;
        return *this;
    }
    Ref& operator=(T* target) {
        Assign(target);
        return *this;
    }
    ~Ref() {
        // The registered callback captures this, so a handle that dies during cloning has to
        // withdraw it.
        if (CloneContext* ctx = CloneContext::Active()) ctx->UnregisterRef(this);
    }

    // The target, or nullptr once it is destroyed or when unset.
    T* Get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    template <typename U>
    Ref<U> As() const {
        // Empty when the target is gone or is not a U, as dynamic_cast gives null in both cases.
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    void Assign(T* target) {
        ptr_ = target;
        if (target) {
            token_ = static_cast<const Trackable*>(target)->LifeToken();
        } else {
            token_.reset();
        }
    }

    void RegisterForClone() {
        CloneContext* ctx = CloneContext::Active();
        if (!ctx || !ptr_) return;
        const Trackable* original = static_cast<const Trackable*>(ptr_);
        // When Lookup finds no copy, as for a target outside the cloned tree, the handle keeps
        // pointing at the original.
        ctx->RegisterRef(this, [this, original](const CloneContext& c) {
            if (Trackable* copy = c.Lookup(original)) Assign(dynamic_cast<T*>(copy));
        });
    }

    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace Engine
