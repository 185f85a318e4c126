#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {

// Game time is counted in whole ticks; both 1/60 s and 10 ms are whole numbers of ticks.
inline constexpr std::int64_t TicksPerSecond = 600000;
std::int64_t SecondsToTicks(double seconds);

// Steps of a frame at which platform packages hook in (input, tweens, layout, drawing).
enum class FrameStep { Input, Tweens, Layout, Render };

// A scene in the background: done in a later frame, with progress 0..1.
class SceneLoadOperation {
public:
    const std::string& SceneName() const { return scene_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool IsCancelled() const { return cancelled_; }

private:
    friend class World;
    std::string scene_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool cancelled_ = false;
    std::uint64_t requestFrame_ = 0;
};

// The engine: the scene tree, the frame loop, routines, delayed calls and scenes. One world is current
// at a time (the program's, or a test's); the static helpers of game code use the current one.
//
// Frame order: input -> main-thread queue -> pending starts -> updates -> routines and delayed calls ->
// tweens -> late updates -> layout -> render (skipped when nothing changed) -> end-of-frame waits ->
// destroys -> scene switch.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    static World& Require();
    void MakeCurrent();

    // --- objects -------------------------------------------------------------------------------
    Object& CreateObject(std::string name = "New Object", Object* parent = nullptr);
    // Destruction takes effect in the destroy step of this frame; the object reads live until then.
    void Destroy(Object& object);
    void Destroy(Component& component);
    void DestroyAllChildren(Object& parent);
    // Destroys at once (scene teardown and tests only).
    void DestroyImmediate(Object& object);

    // A copy of a live object with its components under parent; references inside the copied subtree
    // point at the copy's own objects. OnCreate (and OnEnable when active) run before it returns.
    Object* Instantiate(const Object& original, Object* parent);
    // An object built by a registered template under parent; the lifecycle as above.
    void RegisterTemplate(std::string name, std::function<void(Object&)> build);
    bool HasTemplate(std::string_view name) const;
    Object* Instantiate(std::string_view templateName, Object* parent);

    // Root objects: the active scene's, then the persistent ones, each in creation order.
    std::vector<Object*> Roots() const;
    // Every live component of type T on an active object, persistent objects included.
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        if constexpr (detail::HasExactTypeId<T>) {
            if (Component::FastLookups()) {
                for (Component* c : Registered(T::StaticTypeId())) out.push_back(static_cast<T*>(c));
                return out;
            }
        }
        for (Object* r : Roots())
            for (T* t : r->GetComponentsInChildren<T>(false)) out.push_back(t);
        return out;
    }
    // Names from a root down, separated by "/"; "#k" after a name picks the k-th same-named sibling (1-based).
    Object* FindByPath(std::string_view path) const;

    // While building (a scene, a template), OnCreate / OnEnable wait until the outermost build ends.
    void BeginBuild();
    void EndBuild();

    // --- frames and time -----------------------------------------------------------------------
    void Step(std::int64_t deltaTicks);
    void StepSeconds(double seconds) { Step(SecondsToTicks(seconds)); }
    void SetFixedStep(double seconds) { fixedStepTicks_ = SecondsToTicks(seconds); }
    std::int64_t FixedStepTicks() const { return fixedStepTicks_; }
    void RunFrames(int count);
    // Runs fixed frames until at least this much game time has passed.
    void Advance(double seconds);

    std::int64_t Ticks() const { return ticks_; }
    std::int64_t DeltaTicks() const { return deltaTicks_; }
    float DeltaTime() const { return static_cast<float>(deltaTicks_) / static_cast<float>(TicksPerSecond); }
    double TimeSinceStart() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    std::uint64_t FrameCount() const { return frame_; }
    bool InFrame() const { return inFrame_; }
    bool InEndOfFrameStep() const { return inEndOfFrame_; }

    void AddSystem(FrameStep step, std::function<void(World&)> system);

    // Anything changed marks the next render as needed.
    // Bumped whenever an active flag or a parent changes: objects cache ActiveInHierarchy against it.
    std::uint64_t HierarchyEpoch() const { return hierarchyEpoch_; }
    void HierarchyChanged() {
        ++hierarchyEpoch_;
        ++transformEpoch_;
    }
    // Bumped whenever a rect transform's placement or any parent changes: transforms cache their local
    // rect against it.
    std::uint64_t TransformEpoch() const { return transformEpoch_; }
    void TransformChanged() { ++transformEpoch_; }

    void MarkDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }
    bool ConsumeDirty() { return std::exchange(dirty_, false); }

    // One instance of T per world, made on first use with T(World&) and destroyed with the world (after
    // its objects): platform packages keep their per-world state here (the tween manager, the input
    // router, the renderer).
    template <typename T>
    T& Extension() {
        const std::type_index key(typeid(T));
        for (auto& [k, v] : extensions_)
            if (k == key) return *static_cast<T*>(v.get());
        auto made = std::shared_ptr<T>(new T(*this));
        T& ref = *made;
        extensions_.emplace_back(key, std::move(made));
        return ref;
    }
    template <typename T>
    T* FindExtension() {
        for (auto& [k, v] : extensions_)
            if (k == std::type_index(typeid(T))) return static_cast<T*>(v.get());
        return nullptr;
    }

    // Thread-safe: runs fn on the main thread in the next frame.
    void Post(std::function<void()> fn);

    // --- scenes ---------------------------------------------------------------------------------
    void RegisterScene(std::string name, std::function<void(World&)> build);
    bool HasScene(std::string_view name) const;
    // Replaces the current scene at the scene-switch step; cancels background loads. Unknown name: error, false.
    bool LoadScene(std::string_view name);
    // Completes in a later frame; while one is pending another request is ignored (the pending one is
    // returned). Unknown name: error, nullptr.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // Builds a scene now, outside the frame loop (start-up and tests).
    bool LoadSceneNow(std::string_view name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    // (old scene, new scene), raised after the switch.
    Event<std::string, std::string> OnActiveSceneChanged;

    // --- used by components ---------------------------------------------------------------------
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component& owner);
    std::size_t RunningRoutineCount() const;

    void Invoke(Component& owner, std::string key, float seconds, std::function<void()> call);
    void CancelInvoke(const Component& owner, std::string_view key);
    void CancelInvoke(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view key) const;

    // Lifecycle plumbing for Object and Component.
    void Activate(Object& object);
    void Deactivate(Object& object);
    void ComponentAttached(Component& c);
    void ComponentEnabledChanged(Component& c);
    std::unique_ptr<Object> DetachRoot(Object& object);
    void AdoptRoot(std::unique_ptr<Object> object, std::size_t index = static_cast<std::size_t>(-1));
    std::size_t RootIndex(const Object& object) const;
    void MoveRoot(const Object& object, std::size_t index);

    void StepRoutinesAtEndOfFrame();

private:
    struct RoutineEntry;
    struct Invocation;

    void RunStep(FrameStep step);
    void RunPosted();
    void RunStarts();
    void RunUpdates(bool late);
    // The live components with this tag on active objects under Roots(), in the order of a walk.
    std::vector<Component*> Registered(const void* typeId) const;
    void RunRoutines();
    void RunInvocations();
    void RunDestroys();
    void RunSceneSwitch();
    void AdvanceRoutine(RoutineEntry& entry, bool first);
    bool WaitSatisfied(const RoutineEntry& entry, bool endOfFrame) const;
    void SwitchScene(const std::string& name);
    void ActivateSubtree(Object& object);
    void DeactivateSubtree(Object& object, bool destroying);
    void DestroyNow(Object& object);
    void CallDestroy(Object& object);
    void Compact();
    Object* CloneInto(const Object& original, Object* parent, CloneContext& ctx);

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> extensions_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Ref<Component>> components_;  // creation order: update order
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<Invocation> invocations_;
    std::map<std::string, std::function<void(World&)>, std::less<>> scenes_;
    std::map<std::string, std::function<void(Object&)>, std::less<>> templates_;
    std::map<FrameStep, std::vector<std::function<void(World&)>>> systems_;

    std::string activeScene_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoadOperation> pendingAsync_;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;

    int buildDepth_ = 0;
    std::vector<Ref<Object>> buildActivations_;

    std::int64_t ticks_ = 0;
    std::int64_t deltaTicks_ = 0;
    std::int64_t fixedStepTicks_ = TicksPerSecond / 60;
    std::uint64_t frame_ = 0;
    std::uint64_t nextSequence_ = 1;
    std::uint64_t hierarchyEpoch_ = 1;
    std::uint64_t transformEpoch_ = 1;
    // The components whose class has an OnUpdate / OnLateUpdate, in creation order (deques: see below).
    std::deque<Ref<Component>> updates_;
    std::deque<Ref<Component>> lateUpdates_;
    // Per tag of a final component class: its components, kept from attach on; a bucket is made on
    // the first lookup of its class. A deque, as growing it must not move refs (a move inside a copy
    // would retarget them to the copy).
    mutable std::vector<std::pair<const void*, std::deque<Ref<Component>>>> registries_;
    std::uint64_t nextRoutineId_ = 1;
    bool inFrame_ = false;
    bool inEndOfFrame_ = false;
    bool dirty_ = true;
    World* previousCurrent_ = nullptr;
};

// Static helpers over the current world, for game code.
void Destroy(Object* object);
void Destroy(Component* component);
Object* Instantiate(const Object& original, Object* parent);
Object* Instantiate(std::string_view templateName, Object* parent);
template <typename T>
std::vector<T*> FindObjectsOfType() {
    World* w = World::Current();
    return w ? w->FindObjectsOfType<T>() : std::vector<T*>{};
}

}  // namespace Engine
