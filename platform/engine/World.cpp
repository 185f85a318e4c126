/*
 * Owns the object tree and advances it one frame at a time in Step, which fixes the order of
 * starts, updates, routines, delayed calls, drawing, destroys and scene switches. Component
 * callbacks run through Barrier::Run and may change the tree, so the loops around them work on
 * snapshots of Refs or by index. While a build is open, activation is only collected, and the
 * outermost EndBuild carries it out once the objects are complete. Destroy and LoadScene leave
 * their work for the end of the frame, whereas DestroyImmediate and LoadSceneNow act within the
 * call.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Barrier.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {
World* currentWorld = nullptr;

// Parses "Name#k" into the name and a 1-based index (1 when absent).
std::pair<std::string_view, std::size_t> SplitIndex(std::string_view segment) {
    // Splits at the last hash: "Slot#3" gives "Slot" and 3, "Slot#0" gives "Slot" and 1, while
    // "Slot#" and "Slot#a" stay whole with index 1.
    const auto hash = segment.rfind('#');
    if (hash == std::string_view::npos || hash + 1 >= segment.size()) return {segment, 1};
    std::size_t k = 0;
    for (std::size_t i = hash + 1; i < segment.size(); ++i) {
        const char c = segment[i];
        if (c < '0' || c > '9') return {segment, 1};
        k = k * 10 + static_cast<std::size_t>(c - '0');
    }
    return {segment.substr(0, hash), k == 0 ? 1 : k};
}

// Counts equal names in candidate order, so "Slot#2" picks the second "Slot"; the whole segment is
// tried as a literal name only if that finds nothing.
template <typename Range>
Object* PickNamed(const Range& candidates, std::string_view segment) {
    const auto [name, k] = SplitIndex(segment);
    std::size_t seen = 0;
    for (Object* o : candidates)
        if (o->Name() == name && ++seen == k) return o;
    // A name may itself contain '#'.
    if (name != segment)
        for (Object* o : candidates)
            if (o->Name() == segment) return o;
    return nullptr;
}
}  // namespace

// Rounds to the nearest tick, so a time shorter than half a tick becomes zero.
std::int64_t SecondsToTicks(double seconds) { return std::llround(seconds * static_cast<double>(TicksPerSecond)); }

// One started routine. Entries are held by pointer, so state keeps its address while routines_
// grows; the promises of the chain point to it.
struct World::RoutineEntry {
    std::uint64_t id = 0;
    Ref<Component> owner;
    // Used only for comparing addresses, so entries can be matched to an owner without reading
    // through the pointer.
    const Component* ownerRaw = nullptr;
    Routine root;
    RoutineState state;
    // Stopping only sets this mark; Compact removes the entry later, so loops over routines_ are
    // not disturbed.
    bool finished = false;
};

struct World::Invocation {
    struct Data {
        Ref<Component> owner;
        const Component* ownerRaw = nullptr;
        std::string key;
        std::int64_t due = 0;
        std::uint64_t sequence = 0;
        std::uint64_t frame = 0;
        std::function<void()> call;
        bool cancelled = false;
    };
    std::shared_ptr<Data> data;
};

// Worlds can nest: the new one becomes current and remembers its predecessor, which the destructor
// brings back.
World::World() : previousCurrent_(currentWorld) { currentWorld = this; }

World::~World() {
    World* saved = currentWorld;
    // OnDisable and OnDestroy may ask for World::Current, so this world has to be the current one
    // while they run.
    currentWorld = this;
    // Tear down: every object gets its OnDisable and OnDestroy.
    std::vector<Ref<Object>> roots;
    // A callback may destroy other roots and so change roots_, hence the separate list of Refs.
    for (auto& r : roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (Object* o = r.Get()) DestroyNow(*o);
    // Cleared after the objects, because tearing those down still goes through routines_ and
    // invocations_ to stop what they own.
    routines_.clear();
    invocations_.clear();
    systems_.clear();
    while (!extensions_.empty()) extensions_.pop_back();
    // If another world was current when the teardown began, it stays current.
    currentWorld = (saved == this) ? previousCurrent_ : saved;
}

World* World::Current() { return currentWorld; }

// For callers that cannot go on without a world: it logs and aborts instead of returning null.
World& World::Require() {
    if (!currentWorld) {
        Log::Error("[Engine] no world is current");
        std::abort();
    }
    return *currentWorld;
}

void World::MakeCurrent() { currentWorld = this; }

// --- objects ------------------------------------------------------------------------------------

Object& World::CreateObject(std::string name, Object* parent) {
    auto owned = std::make_unique<Object>(*this, std::move(name));
    // Taken before the move; the object keeps its address when ownership passes to the parent or
    // to roots_.
    Object& o = *owned;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    MarkDirty();
    return o;
}

// Queues the object for RunDestroys. Until then it stays in the tree and still gets its callbacks,
// and destroyRequested_ turns a repeated call into a no-op.
void World::Destroy(Object& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyQueue_.emplace_back(&object);
    MarkDirty();  // the frame is drawn without it
}

// The same component may be queued twice; RunDestroys skips an entry whose Ref is empty or whose
// component is already marked destroyed.
void World::Destroy(Component& component) { componentDestroyQueue_.emplace_back(&component); }

// Queuing leaves children_ untouched, so the loop is not disturbed. Grandchildren need no entry,
// since they go with their parent.
void World::DestroyAllChildren(Object& parent) {
    for (const auto& c : parent.children_) Destroy(*c);
}

// Runs the whole teardown inside the call, so references to the object must not be used
// afterwards.
void World::DestroyImmediate(Object& object) { DestroyNow(object); }

void World::RegisterTemplate(std::string name, std::function<void(Object&)> build) {
    templates_[std::move(name)] = std::move(build);
}

bool World::HasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

// The new object takes the template's name and is filled while a build is open, so its components
// are created and enabled only when the outermost build ends. An unknown name is logged and gives
// nullptr.
Object* World::Instantiate(std::string_view templateName, Object* parent) {
    const auto it = templates_.find(templateName);
    if (it == templates_.end()) {
        Log::Error("[Engine] no template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    BeginBuild();
    Object& o = CreateObject(std::string(templateName), parent);
    Barrier::Run(nullptr, "template " + std::string(templateName), [&] { it->second(o); });
    // The object may already be queued through its components; a second entry does no harm, as
    // ActivateSubtree skips callbacks that have run.
    buildActivations_.emplace_back(&o);
    EndBuild();
    return &o;
}

// Copies depth first, an object's components before its children, and maps each original to its
// copy so that Refs inside the tree can be redirected afterwards.
Object* World::CloneInto(const Object& original, Object* parent, CloneContext& ctx) {
    Object& o = CreateObject(original.name_, parent);
    o.activeSelf_ = original.activeSelf_;
    HierarchyChanged();
    o.hideFlags_ = original.hideFlags_;
    o.transform_.CopyFrom(original.transform_);
    ctx.Map(&original, &o);
    for (const auto& c : original.components_) {
        if (c->destroyed_) continue;
        std::unique_ptr<Component> copy = c->Clone();
        // A component whose Clone returns nothing is simply absent from the copy.
        if (!copy) continue;
        ctx.Map(c.get(), copy.get());
        o.Attach(std::move(copy));
    }
    for (const auto& child : original.children_) CloneInto(*child, &o, ctx);
    return &o;
}

Object* World::Instantiate(const Object& original, Object* parent) {
    BeginBuild();
    Object* copy = nullptr;
    {
        // Finish comes after the whole tree is mapped, so a Ref to a later sibling can be resolved
        // too, and before EndBuild, so OnCreate already works with the redirected Refs.
        CloneContext ctx;
        copy = CloneInto(original, parent, ctx);
        ctx.Finish();
    }
    buildActivations_.emplace_back(copy);
    EndBuild();
    return copy;
}

// Lists the components of one type in tree order. The first query for a type scans components_ and
// caches the result, which ComponentAttached then extends. Disabled components are included;
// destroyed ones and those on inactive objects are not.
std::vector<Component*> World::Registered(const void* typeId) const {
    auto it = std::find_if(registries_.begin(), registries_.end(), [&](const auto& r) { return r.first == typeId; });
    if (it == registries_.end()) {
        std::deque<Ref<Component>> list;
        for (const auto& c : components_)
            if (c && c->TypeId() == typeId) list.emplace_back(c.Get());
        registries_.emplace_back(typeId, std::move(list));
        it = registries_.end() - 1;
    }
    auto& list = it->second;
    // Compact does not touch registries_, so dead entries are dropped here at the next query.
    std::erase_if(list, [](const Ref<Component>& c) { return !c; });

    // Walk order: roots of the active scene, then persistent ones; an object's components before its
    // children. Keys are sibling indices + 1 from the root down, then 0 and the component's index.
    const std::size_t persistentBase = roots_.size();
    // The component at index 2 of the first root's second child gets the key 1, 2, 0, 2. Child
    // positions start at 1, so the 0 puts an object's own components ahead of those of its
    // children.
    std::vector<std::pair<std::vector<std::size_t>, Component*>> keyed;
    for (const auto& ref : list) {
        Component* c = ref.Get();
        const Object& o = *c->object_;
        if (c->destroyed_ || !o.ActiveInHierarchy()) continue;
        std::vector<std::size_t> key;
        const Object* top = &o;
        for (; top->parent_; top = top->parent_) {
            const auto& s = top->parent_->children_;
            const auto at = std::find_if(s.begin(), s.end(), [&](const auto& x) { return x.get() == top; });
            key.push_back(static_cast<std::size_t>(at - s.begin()) + 1);
        }
        const auto root = std::find_if(roots_.begin(), roots_.end(), [&](const auto& x) { return x.get() == top; });
        // Without a place in roots_ the object has no position in the walk and is left out.
        if (root == roots_.end()) continue;
        const std::size_t rootIndex = static_cast<std::size_t>(root - roots_.begin());
        // The offset moves persistent roots behind the rest: with three roots, a persistent one at
        // index 0 gets 4, while an ordinary one gets 3 at most.
        key.push_back((top->persistent_ ? persistentBase : 0) + rootIndex + 1);
        // The positions were collected from the object upwards, but the comparison has to begin at
        // the root.
        std::reverse(key.begin(), key.end());
        key.push_back(0);
        const auto& cs = o.components_;
        const auto self = std::find_if(cs.begin(), cs.end(), [&](const auto& x) { return x.get() == c; });
        key.push_back(static_cast<std::size_t>(self - cs.begin()));
        keyed.emplace_back(std::move(key), c);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Component*> out;
    out.reserve(keyed.size());
    for (const auto& k : keyed) out.push_back(k.second);
    return out;
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> out;
    for (const auto& r : roots_)
        if (!r->persistent_) out.push_back(r.get());
    for (const auto& r : roots_)
        if (r->persistent_) out.push_back(r.get());
    return out;
}

// Empty segments are ignored, so "/A//B#2/" means the second "B" under the first "A". Each step
// settles on one match without going back to try another, and inactive objects are found as well.
Object* World::FindByPath(std::string_view path) const {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (parts.empty()) return nullptr;
    Object* cur = PickNamed(Roots(), parts[0]);
    for (std::size_t i = 1; cur && i < parts.size(); ++i) {
        std::vector<Object*> kids;
        for (const auto& c : cur->children_) kids.push_back(c.get());
        cur = PickNamed(kids, parts[i]);
    }
    return cur;
}

// Builds nest by count, so a template instantiated inside a scene build waits for the scene to be
// complete.
void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    // An EndBuild without a matching BeginBuild is ignored, which keeps the count from dropping
    // below zero.
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    // Moved out first, because the callbacks below may open builds of their own that fill and
    // empty buildActivations_ again.
    auto pending = std::move(buildActivations_);
    buildActivations_.clear();
    for (auto& r : pending)
        if (Object* o = r.Get())
            if (o->ActiveInHierarchy()) ActivateSubtree(*o);
}

// --- lifecycle ----------------------------------------------------------------------------------

void World::Activate(Object& object) {
    if (buildDepth_ > 0) {
        buildActivations_.emplace_back(&object);
        return;
    }
    ActivateSubtree(object);
}

void World::Deactivate(Object& object) { DeactivateSubtree(object, false); }

void World::ComponentAttached(Component& c) {
    c.sequence_ = nextSequence_++;
    components_.emplace_back(&c);
    // Bit 0 enters the component for OnUpdate and bit 1 for OnLateUpdate. Both lists keep the
    // order of attachment, just as components_ does.
    const unsigned updates = c.UpdateMask();
    if (updates & 1u) updates_.emplace_back(&c);
    if (updates & 2u) lateUpdates_.emplace_back(&c);
    // Only types that have been queried have a list to extend; for the others Registered scans
    // components_ at the first query.
    if (const void* tag = c.TypeId())
        for (auto& [t, list] : registries_)
            if (t == tag) list.emplace_back(&c);
    Object& o = *c.object_;
    if (buildDepth_ > 0) {
        // An object gets its components one after another: one entry activates them all.
        if (buildActivations_.empty() || buildActivations_.back().Get() != &o) buildActivations_.emplace_back(&o);
        return;
    }
    // Walks the whole object, but components that are already created and enabled are passed over,
    // which leaves the new one to be run.
    if (o.ActiveInHierarchy()) ActivateSubtree(o);
}

// Expects enabled_ to hold the new value already. enabledRan_ tells which of the two callbacks ran
// last, so OnEnable and OnDisable alternate and a repeated call with the same value runs neither.
void World::ComponentEnabledChanged(Component& c) {
    Object& o = *c.object_;
    if (c.destroyed_ || !o.ActiveInHierarchy()) return;
    // Not created yet and still being built: EndBuild will run OnCreate and OnEnable together with
    // the rest of the object.
    if (buildDepth_ > 0 && !c.created_) {
        buildActivations_.emplace_back(&o);
        return;
    }
    if (c.enabled_) {
        // OnCreate has to come before OnEnable, and ActivateSubtree keeps that order.
        if (!c.created_) {
            ActivateSubtree(o);
            return;
        }
        if (!c.enabledRan_) {
            // Set before the callback, so a change of enabled_ made inside OnEnable finds the
            // right state and can run OnDisable.
            c.enabledRan_ = true;
            Barrier::Run(&c, "OnEnable", [&] { c.OnEnable(); });
            if (!c.started_ && !c.startQueued_) {
                c.startQueued_ = true;
                pendingStarts_.emplace_back(&c);
            }
        }
    } else if (c.enabledRan_) {
        c.enabledRan_ = false;
        Barrier::Run(&c, "OnDisable", [&] { c.OnDisable(); });
    }
    MarkDirty();
}

// Goes through the components in order, each getting OnCreate and then OnEnable before the next
// one is touched, and then through the children. It may be called repeatedly, since created_ and
// enabledRan_ hold back what has already run.
void World::ActivateSubtree(Object& object) {
    Ref<Object> self(&object);
    // Indexed with the size read on each round, because a callback may attach components to this
    // same object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed_) continue;
        if (!c.created_) {
            c.created_ = true;
            Barrier::Run(&c, "OnCreate", [&] { c.OnCreate(); });
            // The callback may have destroyed or deactivated the object. self is tested first, as
            // object may not be read once it is gone.
            if (!self || !object.ActiveInHierarchy()) return;
        }
        // A disabled component still gets its OnCreate; OnEnable waits until it is enabled.
        if (c.enabled_ && !c.enabledRan_) {
            c.enabledRan_ = true;
            Barrier::Run(&c, "OnEnable", [&] { c.OnEnable(); });
            // OnStart is left to RunStarts. The two flags allow one queue entry at a time and one
            // OnStart in the component's life, however often it is enabled.
            if (!c.started_ && !c.startQueued_) {
                c.startQueued_ = true;
                pendingStarts_.emplace_back(&c);
            }
            if (!self || !object.ActiveInHierarchy()) return;
        }
    }
    if (object.children_.empty()) {
        MarkDirty();
        return;
    }
    // Callbacks of one child may destroy, move or deactivate its siblings, so each is looked up
    // through a Ref and checked again before its turn.
    std::vector<Ref<Object>> children;
    children.reserve(object.children_.size());
    for (const auto& ch : object.children_) children.emplace_back(ch.get());
    for (auto& r : children)
        if (Object* ch = r.Get())
            if (ch->parent_ == &object && ch->ActiveInHierarchy()) ActivateSubtree(*ch);
    MarkDirty();
}

// Stops the routines and runs OnDisable, an object before its children. Children that are inactive
// by themselves were dealt with earlier and are visited only when destroying. Delayed calls are
// not cancelled here, so they outlast a mere deactivation.
void World::DeactivateSubtree(Object& object, bool destroying) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        StopRoutinesOf(c);
        if (c.enabledRan_) {
            c.enabledRan_ = false;
            Barrier::Run(&c, "OnDisable", [&] { c.OnDisable(); });
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        Object& ch = *object.children_[i];
        if (destroying || ch.activeSelf_) DeactivateSubtree(ch, destroying);
    }
    MarkDirty();
}

// Works from the bottom up: the children's OnDestroy runs before the object's own components get
// theirs. A component that never had OnCreate gets no OnDestroy and is only marked.
void World::CallDestroy(Object& object) {
    for (std::size_t i = 0; i < object.children_.size(); ++i) CallDestroy(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        CancelInvoke(c);
        if (c.created_ && !c.destroyed_) {
            // Set before the callback, so a nested destroy of the same object does not run
            // OnDestroy again.
            c.destroyed_ = true;
            Barrier::Run(&c, "OnDestroy", [&] { c.OnDestroy(); });
        }
        c.destroyed_ = true;
    }
}

// Runs OnDisable over the whole subtree, then OnDestroy, and only then unlinks it, so callbacks
// can still reach parents and children.
void World::DestroyNow(Object& object) {
    Ref<Object> self(&object);
    object.destroyRequested_ = true;
    DeactivateSubtree(object, true);
    // A callback may itself have destroyed the object; the nested call then did all the work and
    // object must not be read.
    if (!self) return;
    CallDestroy(object);
    if (!self) return;
    std::unique_ptr<Object> owned;
    if (Object* p = object.parent_) {
        auto& s = p->children_;
        const auto it = std::find_if(s.begin(), s.end(), [&](const auto& x) { return x.get() == &object; });
        if (it != s.end()) {
            owned = std::move(*it);
            s.erase(it);
        }
    } else {
        owned = DetachRoot(object);
    }
    MarkDirty();
    // owned goes out of scope here: the subtree and its components are freed, refs read as empty.
}

// Gives up ownership without destroying anything; the result is null if the object is not a root.
std::unique_ptr<Object> World::DetachRoot(Object& object) {
    const auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& x) { return x.get() == &object; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void World::AdoptRoot(std::unique_ptr<Object> object, std::size_t index) {
    object->parent_ = nullptr;
    HierarchyChanged();
    // An index past the end appends.
    if (index >= roots_.size()) {
        roots_.push_back(std::move(object));
    } else {
        roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    }
}

// Also 0 for an object that is not a root, so the result means something only for roots.
std::size_t World::RootIndex(const Object& object) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == &object) return i;
    return 0;
}

// The index applies to the list after removal: with roots A, B, C, moving A to 1 gives B, A, C. An
// object that is not a root stays where it is.
void World::MoveRoot(const Object& object, std::size_t index) {
    auto owned = DetachRoot(const_cast<Object&>(object));
    if (owned) AdoptRoot(std::move(owned), index);
    MarkDirty();
}

// --- frames -------------------------------------------------------------------------------------

void World::AddSystem(FrameStep step, std::function<void(World&)> system) {
    // Systems of the same step run in the order they were added.
    systems_[step].push_back(std::move(system));
}

void World::RunStep(FrameStep step) {
    const auto it = systems_.find(step);
    if (it == systems_.end()) return;
    for (auto& s : it->second) Barrier::Run(nullptr, "frame system", [&] { s(*this); });
}

// Can be called from other threads, as postMutex_ guards the list. The function runs later on the
// thread that steps the world.
void World::Post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void World::RunPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(postMutex_);
        // Swapping the list out releases the lock before the functions run, so one of them may
        // call Post again; that call waits for the next frame.
        batch.swap(posted_);
    }
    for (auto& fn : batch) Barrier::Run(nullptr, "main-thread call", [&] { fn(); });
}

void World::RunStarts() {
    // An OnStart may activate further components, whose starts follow in another pass of the same
    // frame. After 64 passes the rest waits for the next frame, so an endless chain cannot hang
    // this one.
    for (int pass = 0; pass < 64 && !pendingStarts_.empty(); ++pass) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        // Lower startOrder_ goes first, and equal values keep the order in which they were
        // enabled. Dead entries sort as 0 and are skipped below.
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
            const int oa = a ? a->startOrder_ : 0;
            const int ob = b ? b->startOrder_ : 0;
            return oa < ob;
        });
        for (auto& r : batch) {
            Component* c = r.Get();
            if (!c) continue;
            // Cleared before the checks, so a component that was disabled before its turn is
            // queued again by its next OnEnable.
            c->startQueued_ = false;
            if (c->started_ || c->destroyed_ || !c->enabledRan_) continue;
            c->started_ = true;
            Barrier::Run(c, "OnStart", [&] { c->OnStart(); });
        }
    }
}

void World::RunUpdates(bool late) {
    auto run = [late](Component* c) {
        // Starts run earlier in Step, so a component gets OnStart before its first update; one
        // enabled during the updates waits for the next frame's starts.
        if (!c || !c->started_ || !c->enabledRan_ || c->destroyed_) return;
        if (late) {
            Barrier::Run(c, "OnLateUpdate", [&] { c->OnLateUpdate(); });
        } else {
            Barrier::Run(c, "OnUpdate", [&] { c->OnUpdate(); });
        }
    };
    if (!Component::FastLookups()) {
        const std::size_t n = components_.size();
        for (std::size_t i = 0; i < n; ++i) run(components_[i].Get());
        return;
    }
    // Components that only inherit the empty methods are left out; the order is the same.
    const auto& list = late ? lateUpdates_ : updates_;
    // The count is fixed before the loop, so components attached by an update are not visited in
    // this pass, and indexing stays valid if the list grows.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) run(list[i].Get());
}

// The clock moves first, so everything in the frame sees the same time. Destroys come after
// drawing and the end-of-frame routines, so queued objects last through the frame, and the scene
// switch comes after the destroys.
void World::Step(std::int64_t deltaTicks) {
    inFrame_ = true;
    ++frame_;
    // A negative step counts as zero, so time does not run backwards.
    deltaTicks_ = deltaTicks < 0 ? 0 : deltaTicks;
    ticks_ += deltaTicks_;
    RunStep(FrameStep::Input);
    RunPosted();
    RunStarts();
    RunUpdates(false);
    RunRoutines();
    RunInvocations();
    RunStep(FrameStep::Tweens);
    RunUpdates(true);
    RunStep(FrameStep::Layout);
    RunStep(FrameStep::Render);
    StepRoutinesAtEndOfFrame();
    RunDestroys();
    RunSceneSwitch();
    // Comes last because erasing shifts entries that the loops above address by index.
    Compact();
    inFrame_ = false;
}

void World::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Step(fixedStepTicks_);
}

// Takes whole fixed steps and may overshoot: with a step of 10 ticks, advancing by 25 takes three
// steps and ends 30 ticks later. The fixed step has to be above zero for the loop to end.
void World::Advance(double seconds) {
    const std::int64_t target = ticks_ + SecondsToTicks(seconds);
    while (ticks_ < target) Step(fixedStepTicks_);
}

// --- routines -----------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    // The empty handle, with id 0, tells the caller that nothing was started; an inactive owner
    // gives the same result.
    if (!routine.Valid()) return {};
    if (!owner.object_ || !owner.object_->ActiveInHierarchy()) {
        Log::Warning("[Engine] routine not started: object \"" +
                     (owner.object_ ? owner.object_->Path() : std::string("?")) + "\" is inactive");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = Ref<Component>(&owner);
    entry->ownerRaw = &owner;
    entry->root = std::move(routine);
    entry->state.world = this;
    // Must be set before the first resume, since awaits read the state from the promise and pass
    // it on to child routines.
    entry->root.GetHandle().promise().state = &entry->state;
    entry->state.leaf = entry->root.GetHandle();
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    // Runs the body up to its first wait before returning. It may start more routines meanwhile,
    // but e stays valid because the entry does not move.
    AdvanceRoutine(e, true);
    return RoutineHandle{e.id};
}

// Resumes the innermost coroutine. Each time one finishes, its parent becomes the leaf and is
// resumed in turn, until one of them waits or the root ends.
void World::AdvanceRoutine(RoutineEntry& entry, bool) {
    // Reset before resuming, as the coroutine records its next wait while it runs.
    entry.state.kind = WaitKind::None;
    const bool ok = Barrier::Run(entry.owner.Get(), "routine", [&] {
        // leaf is stored without its promise type; the typed handle is rebuilt to reach parent and
        // exception.
        auto h = Routine::Handle::from_address(entry.state.leaf.address());
        h.resume();
        while (h.done()) {
            const Routine::Handle parent = h.promise().parent;
            if (!parent) {
                entry.finished = true;
                // A child's exception is rethrown in its parent by await_resume. The root has no
                // parent, so its exception is passed to Barrier::Run.
                if (h.promise().exception) std::rethrow_exception(h.promise().exception);
                return;
            }
            entry.state.leaf = parent;
            h = parent;
            h.resume();
        }
    });
    if (!ok) entry.finished = true;
}

// Asked twice a frame, first by RunRoutines and then at the end of the frame; each kind of wait
// responds to only one of the two.
bool World::WaitSatisfied(const RoutineEntry& entry, bool endOfFrame) const {
    const RoutineState& s = entry.state;
    switch (s.kind) {
        case WaitKind::Ticks:
            // The frame test holds even a zero wait until the next frame. A wait of 10 ticks begun
            // at tick 100 ends in the first later frame that reaches tick 110.
            return !endOfFrame && frame_ > s.startFrame && ticks_ - s.startTicks >= s.waitTicks;
        case WaitKind::NextFrame:
            return !endOfFrame && frame_ > s.startFrame;
        case WaitKind::EndOfFrame:
            return endOfFrame && frame_ >= s.endOfFrameFrame;
        case WaitKind::Until: {
            if (endOfFrame || frame_ <= s.startFrame) return false;
            bool result = false;
            const bool ok =
                Barrier::Run(entry.owner.Get(), "routine wait", [&] { result = !s.predicate || s.predicate(); });
            // A failed predicate ends the wait, so it is not called again each frame. An empty
            // predicate counts as met.
            return ok ? result : true;
        }
        case WaitKind::None:
            return false;
    }
    return false;
}

void World::RunRoutines() {
    // Routines started during the loop have already run to their first wait, so they are left for
    // a later pass.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.finished) continue;
        if (!e.owner) {
            e.finished = true;
            continue;
        }
        if (WaitSatisfied(e, false)) AdvanceRoutine(e, false);
    }
}

void World::StepRoutinesAtEndOfFrame() {
    // Read when a wait begins: an EndOfFrame wait started during this step is set for the next
    // frame, so a routine looping on it runs once a frame.
    inEndOfFrame_ = true;
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.finished || !e.owner) continue;
        if (WaitSatisfied(e, true)) AdvanceRoutine(e, false);
    }
    inEndOfFrame_ = false;
}

// Only marks the entry, so a routine may stop itself while running: it goes on to its next wait
// and is not resumed after that.
void World::StopRoutine(RoutineHandle handle) {
    if (!handle.IsValid()) return;
    for (auto& e : routines_)
        if (e->id == handle.id) e->finished = true;
}

void World::StopRoutinesOf(const Component& owner) {
    for (auto& e : routines_)
        if (e->ownerRaw == &owner) e->finished = true;
}

std::size_t World::RunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& e) { return !e->finished && e->owner; }));
}

// --- delayed calls ------------------------------------------------------------------------------

void World::Invoke(Component& owner, std::string key, float seconds, std::function<void()> call) {
    auto d = std::make_shared<Invocation::Data>();
    d->owner = Ref<Component>(&owner);
    d->ownerRaw = &owner;
    d->key = std::move(key);
    // A negative delay counts as zero.
    d->due = ticks_ + SecondsToTicks(seconds < 0.0f ? 0.0 : static_cast<double>(seconds));
    d->sequence = nextSequence_++;
    // Together with the test in RunInvocations this keeps a call without delay from running in the
    // frame that asked for it.
    d->frame = frame_;
    d->call = std::move(call);
    invocations_.push_back({std::move(d)});
}

// Several calls may share an owner and key; all that are still listed are removed.
void World::CancelInvoke(const Component& owner, std::string_view key) {
    std::erase_if(invocations_, [&](const Invocation& i) {
        if (i.data->ownerRaw == &owner && i.data->key == key) {
            i.data->cancelled = true;
            return true;
        }
        return false;
    });
}

void World::CancelInvoke(const Component& owner) {
    std::erase_if(invocations_, [&](const Invocation& i) {
        if (i.data->ownerRaw == &owner) {
            i.data->cancelled = true;
            return true;
        }
        return false;
    });
}

// A call leaves the list before it runs, so from inside it this reports only other calls waiting
// under the key.
bool World::IsInvoking(const Component& owner, std::string_view key) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& i) {
        return i.data->ownerRaw == &owner && i.data->key == key && !i.data->cancelled;
    });
}

// Takes the due calls off the list before running them, so they may schedule new ones without
// disturbing the loop; those wait at least a frame.
void World::RunInvocations() {
    std::vector<std::shared_ptr<Invocation::Data>> due;
    std::erase_if(invocations_, [&](const Invocation& i) {
        if (i.data->due <= ticks_ && i.data->frame < frame_) {
            due.push_back(i.data);
            return true;
        }
        return false;
    });
    // After a long step the calls still run in order of time: one due at tick 40 goes before one
    // due at 50, and equal times keep the order of Invoke.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
    });
    for (auto& d : due) {
        if (d->cancelled) continue;
        Component* c = d->owner.Get();
        // A disabled component or one on an inactive object still gets its call.
        if (!c || c->destroyed_) continue;
        Barrier::Run(c, "delayed call " + d->key, [&] { d->call(); });
    }
}

// --- destroys and scenes ------------------------------------------------------------------------

void World::RunDestroys() {
    // Callbacks may queue more destroys, which a further pass handles in the same frame. What is
    // left after 64 passes stays queued for the next frame.
    for (int pass = 0; pass < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++pass) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& r : comps) {
            Component* c = r.Get();
            if (!c || c->destroyed_) continue;
            StopRoutinesOf(*c);
            CancelInvoke(*c);
            if (c->enabledRan_) {
                c->enabledRan_ = false;
                Barrier::Run(c, "OnDisable", [&] { c->OnDisable(); });
            }
            if (c->created_) Barrier::Run(c, "OnDestroy", [&] { c->OnDestroy(); });
            c->destroyed_ = true;
            if (Component* still = r.Get()) {
                auto& list = still->object_->components_;
                std::erase_if(list, [&](const auto& p) { return p.get() == still; });
            }
            MarkDirty();
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objects)
            if (Object* o = r.Get()) DestroyNow(*o);
    }
}

void World::RegisterScene(std::string name, std::function<void(World&)> build) {
    scenes_[std::move(name)] = std::move(build);
}

bool World::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

// Only notes the name for RunSceneSwitch. A later call replaces an earlier one, and a pending
// asynchronous load is cancelled in its favour.
bool World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("[Engine] scene \"" + std::string(name) + "\" is not registered");
        return false;
    }
    pendingScene_ = std::string(name);
    if (pendingAsync_) {
        pendingAsync_->cancelled_ = true;
        pendingAsync_.reset();
    }
    return true;
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("[Engine] scene \"" + std::string(name) + "\" is not registered");
        return nullptr;
    }
    // One load is pending at a time; a further request gets the operation already under way.
    if (pendingAsync_) return pendingAsync_;
    pendingAsync_ = std::make_shared<SceneLoadOperation>();
    pendingAsync_->scene_ = std::string(name);
    // The switch needs a later frame than this number. Asked during frame 5, it happens at the end
    // of frame 6; asked between frames 5 and 6, at the end of frame 7.
    pendingAsync_->requestFrame_ = inFrame_ ? frame_ : frame_ + 1;
    return pendingAsync_;
}

// Destroys the old scene's objects inside the call, so the caller must not go on using them. Loads
// that are pending stay pending.
bool World::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("[Engine] scene \"" + std::string(name) + "\" is not registered");
        return false;
    }
    SwitchScene(std::string(name));
    return true;
}

void World::RunSceneSwitch() {
    if (!pendingScene_.empty()) {
        // Emptied before the switch, so a LoadScene made while the new scene is being built is
        // kept for the next frame.
        const std::string name = std::exchange(pendingScene_, {});
        SwitchScene(name);
        // An asynchronous load requested after LoadScene stays pending and gets its turn in a
        // later frame.
        return;
    }
    if (pendingAsync_) {
        if (frame_ > pendingAsync_->requestFrame_) {
            auto op = std::exchange(pendingAsync_, {});
            SwitchScene(op->scene_);
            op->progress_ = 1.0f;
            op->done_ = true;
        } else {
            pendingAsync_->progress_ = 0.9f;
        }
    }
}

// Replaces all roots except persistent ones. The old objects go before activeScene_ changes, so
// their callbacks still see the old name.
void World::SwitchScene(const std::string& name) {
    const std::string old = activeScene_;
    std::vector<Ref<Object>> doomed;
    for (auto& r : roots_)
        if (!r->persistent_) doomed.emplace_back(r.get());
    for (auto& r : doomed)
        if (Object* o = r.Get()) DestroyNow(*o);
    activeScene_ = name;
    const auto it = scenes_.find(name);
    // Held open until the scene is complete, so an OnCreate can find objects that were built after
    // its own.
    BeginBuild();
    if (it != scenes_.end()) Barrier::Run(nullptr, "scene " + name, [&] { it->second(*this); });
    for (auto& r : roots_)
        if (!r->persistent_) buildActivations_.emplace_back(r.get());
    EndBuild();
    MarkDirty();
    // Raised after EndBuild, so listeners find the new scene's active objects already created and
    // enabled.
    OnActiveSceneChanged.Raise(old, name);
}

// Removing a routine entry also destroys its coroutine and the routines it was awaiting, so this
// must not run while one of them is executing.
void World::Compact() {
    std::erase_if(routines_, [](const auto& e) { return e->finished || !e->owner; });
    std::erase_if(components_, [](const Ref<Component>& r) { return !r.IsAlive(); });
    std::erase_if(updates_, [](const Ref<Component>& r) { return !r.IsAlive(); });
    std::erase_if(lateUpdates_, [](const Ref<Component>& r) { return !r.IsAlive(); });
}

// --- static helpers -----------------------------------------------------------------------------

void Destroy(Object* object) {
    // Null, or an object without a world, is ignored.
    if (object && object->GetWorld()) object->GetWorld()->Destroy(*object);
}

void Destroy(Component* component) {
    if (component && component->GetWorld()) component->GetWorld()->Destroy(*component);
}

// Copies into the current world, whichever world the original belongs to, and aborts when none is
// current.
Object* Instantiate(const Object& original, Object* parent) { return World::Require().Instantiate(original, parent); }

Object* Instantiate(std::string_view templateName, Object* parent) {
    return World::Require().Instantiate(templateName, parent);
}

}  // namespace Engine
