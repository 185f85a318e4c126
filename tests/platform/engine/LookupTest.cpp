/*
 * Compares the engine's fast lookups with its plain ones and expects the same answers after each
 * change to a tree. One test drives a small hierarchy through a list of steps and takes a snapshot
 * in both modes after each. The others check component classes that inherit the class macro or
 * lack one, where lookup by kind could go wrong. The mode is a static switch shared by all
 * components, so code that turns it off must turn it on again.
 */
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

// A base looked up by its kind, a class without a macro of its own, and a second base next to Component.
struct Shape : Engine::Component {};
struct Square : Shape {
    ENGINE_COMPONENT(Square)
};
// Not a component, but polymorphic, so dynamic_cast can reach it from one. As the second base of a
// class it can lie at another address than the component, so a lookup must adjust the pointer, not
// just reinterpret it.
struct Outline {
    virtual ~Outline() = default;
    int width = 3;
};
// Has only the macro it inherits from Square. A lookup that went by that macro alone could not
// tell the two classes apart.
struct OutlinedSquare : Square, Outline {};
struct Plain : Engine::Component {
    ENGINE_COMPONENT(Plain)
};

// What the fast and the plain lookups see: the tags found, every object's active-in-hierarchy and its
// local rect.
struct Seen {
    // The order counts: tags are compared in the order the search returned them, so a registry
    // with the right members in the wrong order fails.
    std::vector<int> tags;
    std::vector<bool> active;
    std::vector<Engine::Rect> rects;
    bool operator==(const Seen&) const = default;
};

// Takes one snapshot in the chosen mode and leaves fast lookups on, whichever mode was asked for.
// The pointers must all refer to live objects, as each is read without a check.
Seen Look(Engine::World& w, const std::vector<Engine::Object*>& objects, bool fast) {
    Engine::Component::SetFastLookups(fast);
    Seen s;
    for (Tag* t : w.FindObjectsOfType<Tag>()) s.tags.push_back(t->id);
    for (Engine::Object* o : objects) s.active.push_back(o->ActiveInHierarchy());
    // Appended behind the activity flags: with six objects, entries 0 to 5 are activity and 6 to
    // 11 say whether a tag was found.
    for (Engine::Object* o : objects) s.active.push_back(o->GetComponent<Tag>() != nullptr);
    for (Engine::Object* o : objects) s.rects.push_back(o->Transform().LocalRect());
    Engine::Component::SetFastLookups(true);
    return s;
}

TEST(Lookups, RegistryAndCachedActiveMatchTheTreeWalkThroughEveryChange) {
    TestSupport::Harness h;
    Engine::World& w = h.World();
    std::vector<Engine::Object*> objects;
    int next = 0;
    // Numbers the tags in the order of creation, so a is 1, b is 2 and a11 is 6. The number
    // identifies a tag in the snapshot whatever its place in the tree.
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
    // Stretched children follow their parents' sizes.
    a.Transform().SetSizeDelta({400, 300});
    a1.Transform().SetStretch();
    a1.Transform().SetOffsetMin({10, 20});
    a11.Transform().SetAnchors({0, 0}, {0.5f, 1});
    b1.Transform().SetStretch();

    // The steps build on each other and are not independent cases. For example, b1 moves under a1
    // while a1 is inactive, and the later reactivation has to reach it there. Moving or removing a
    // step changes what the following ones test.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"start", [] {}},
        {"deactivate a parent", [&] { a1.SetActive(false); }},
        {"move under an inactive parent", [&] { b1.SetParent(&a1); }},
        {"resize a root",
         [&] {
             a.Transform().SetSizeDelta({500, 250});
         }},
        {"resize a parent by its offsets",
         [&] {
             a1.Transform().SetOffsetMax({-30, 0});
         }},
        {"resize to the same size", [&] { a.Transform().SetSize(a.Transform().Size()); }},
        {"change a pivot and anchors",
         [&] {
             a11.Transform().SetPivot({0, 1});
             a11.Transform().SetAnchors({0.25f, 0}, {1, 0.5f});
         }},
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
             // Destruction takes effect only at the end of a frame, so a frame has to run before
             // the snapshot can show it.
             h.Frame();
             // The pointer must leave the list before the next snapshot, which would otherwise
             // read a destroyed object.
             std::erase(objects, &a2);
         }},
        {"deactivate a root", [&] { b.SetActive(false); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        // The two snapshots may be taken in either order, since C++ does not fix it for arguments.
        // This works because each sets its own mode first.
        EXPECT_EQ(Look(w, objects, true), Look(w, objects, false)) << name;
    }
}

TEST(Lookups, ASubclassOverridingOnUpdateIsUpdated) {
    TestSupport::Harness h;
    auto& ticker = h.World().CreateObject("t").AddComponent<CountingTicker>();
    h.Frames(3);
    // One update for each frame, although the override sits in a class that only inherits the
    // macro.
    EXPECT_EQ(ticker.updates, 3);
}

// A base class's lookup remembers its answer per class; it must give what dynamic_cast gives, for each
// class on its own, whatever class came first.
TEST(Lookups, BaseClassLookupsAnswerAsDynamicCastForEveryClass) {
    TestSupport::Harness h;
    Engine::Object& o = h.World().CreateObject("o");
    Engine::Component& plain = o.AddComponent<Plain>();
    Engine::Component& square = o.AddComponent<Square>();
    Engine::Component& outlined = o.AddComponent<OutlinedSquare>();
    for (bool fast : {true, false}) {
        Engine::Component::SetFastLookups(fast);
        // The second pass asks the same questions once answers may have been remembered, so a
        // wrong stored answer shows up even if the first was right.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(Engine::ComponentAs<Shape>(&plain), nullptr);
            EXPECT_EQ(Engine::ComponentAs<Shape>(&square), dynamic_cast<Shape*>(&square));
            EXPECT_EQ(Engine::ComponentAs<Shape>(&outlined), dynamic_cast<Shape*>(&outlined));
            EXPECT_EQ(Engine::ComponentAs<Square>(&outlined), dynamic_cast<Square*>(&outlined));
            // Square comes from the same macro as the class asked for but is its base, so the
            // answer must be null.
            EXPECT_EQ(Engine::ComponentAs<OutlinedSquare>(&square), nullptr);
            EXPECT_EQ(Engine::ComponentAs<Outline>(&outlined), dynamic_cast<Outline*>(&outlined));
            // Square and OutlinedSquare both derive from Shape and Plain does not, hence two.
            ASSERT_EQ(o.GetComponents<Shape>().size(), 2u);
            EXPECT_EQ(o.GetComponent<OutlinedSquare>(), &outlined);
        }
    }
    Engine::Component::SetFastLookups(true);
}

}  // namespace
