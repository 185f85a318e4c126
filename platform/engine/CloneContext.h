#pragma once

#include <functional>
#include <unordered_map>

namespace Engine {

class Trackable;

// Active while a live subtree is being copied. Refs copied during that time register themselves; once
// every copy exists, refs whose target lies inside the copied subtree are pointed at the copy's own
// counterpart, so a copied letter box writes into its own label and not the original's.
class CloneContext {
public:
    static CloneContext* Active();

    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void Map(const Trackable* original, Trackable* copy);
    Trackable* Lookup(const Trackable* original) const;

    void RegisterRef(const void* ref, std::function<void(const CloneContext&)> fix);
    void UnregisterRef(const void* ref);

    // Runs every registered fix-up once and ends the context.
    void Finish();

private:
    CloneContext* previous_ = nullptr;
    bool finished_ = false;
    std::unordered_map<const Trackable*, Trackable*> map_;
    std::unordered_map<const void*, std::function<void(const CloneContext&)>> fixes_;
};

}  // namespace Engine
