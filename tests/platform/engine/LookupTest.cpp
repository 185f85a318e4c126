#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "tests/support/Harness.h"

namespace {

struct Tag final : Engine::Component {
    ENGINE_COMPONENT(Tag)
    int id = 0;
};

struct Ticker : Engine::Component {
    ENGINE_COMPONENT(Ticker)
};

// Overrides OnUpdate without a macro of its own: it must still be updated.
struct CountingTicker : Ticker {
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

// What the fast and the plain lookups see: the tags found and every object's active-in-hierarchy.
struct Seen {
    std::vector<int> tags;
    std::vector<bool> active;
    bool operator==(const Seen&) const = default;
};

Seen Look(Engine::World& w, const std::vector<Engine::Object*>& objects, bool fast) {
    Engine::Component::SetFastLookups(fast);
    Seen s;
    for (Tag* t : w.FindObjectsOfType<Tag>()) s.tags.push_back(t->id);
    for (Engine::Object* o : objects) s.active.push_back(o->ActiveInHierarchy());
    for (Engine::Object* o : objects) s.active.push_back(o->GetComponent<Tag>() != nullptr);
    Engine::Component::SetFastLookups(true);
    return s;
}

TEST(Lookups, RegistryAndCachedActiveMatchTheTreeWalkThroughEveryChange) {
    TestSupport::Harness h;
    Engine::World& w = h.World();
    std::vector<Engine::Object*> objects;
    int next = 0;
    auto make = [&](const char* name, Engine::Object* parent) -> Engine::Object& {
        Engine::Object& o = w.CreateObject(name, parent);
        o.AddComponent<Tag>().id = ++next;
        objects.push_back(&o);
        return o;
    };
    Engine::Object& a = make("a", nullptr);
    Engine::Object& b = make("b", nullptr);
    Engine::Object& a1 = make("a1", &a);
    Engine::Object& a2 = make("a2", &a);
    Engine::Object& b1 = make("b1", &b);
    Engine::Object& a11 = make("a11", &a1);
    a11.AddComponent<Tag>().id = 100;  // a second tag on one object keeps its place

    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"start", [] {}},
        {"deactivate a parent", [&] { a1.SetActive(false); }},
        {"move under an inactive parent", [&] { b1.SetParent(&a1); }},
        {"reactivate", [&] { a1.SetActive(true); }},
        {"reorder siblings", [&] { a2.SetAsFirstSibling(); }},
        {"move to the root", [&] { a1.SetParent(nullptr); }},
        {"reorder roots", [&] { b.SetAsFirstSibling(); }},
        {"persistent root", [&] { a.MarkPersistent(); }},
        {"disable a component", [&] { a2.GetComponent<Tag>()->SetEnabled(false); }},
        {"copy a subtree", [&] { objects.push_back(w.Instantiate(a1, &b)); }},
        {"destroy a component", [&] { w.Destroy(*a11.GetComponent<Tag>()); }},
        {"destroy an object",
         [&] {
             w.Destroy(a2);
             h.Frame();
             std::erase(objects, &a2);
         }},
        {"deactivate a root", [&] { b.SetActive(false); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(Look(w, objects, true), Look(w, objects, false)) << name;
    }
}

TEST(Lookups, ASubclassOverridingOnUpdateIsUpdated) {
    TestSupport::Harness h;
    auto& ticker = h.World().CreateObject("t").AddComponent<CountingTicker>();
    h.Frames(3);
    EXPECT_EQ(ticker.updates, 3);
}

}  // namespace
