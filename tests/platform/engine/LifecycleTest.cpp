/*
 * Pins down the order in which the engine calls a component's lifecycle methods, and how the
 * object tree decides who gets them. A probe component writes each call to a shared journal, which
 * the tests compare with an exact list. Creation and enabling happen at once on an active object,
 * start and updates wait for a frame, and destruction waits for the end of a frame. The later
 * tests cover lookups, paths and moves in the tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "tests/support/Harness.h"

namespace {

// Shared by the probes of all tests in this group, so SetUp has to empty it; otherwise calls from
// an earlier test would break the exact comparisons.
std::vector<std::string> journal;

// Writes one "tag.phase" entry for each callback, so two probes on one object can still be told
// apart.
class Probe : public Engine::Component {
    ENGINE_COMPONENT(Probe)
    std::string tag;
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    void OnCreate() override { journal.push_back(tag + ".create"); }
    void OnEnable() override { journal.push_back(tag + ".enable"); }
    void OnStart() override { journal.push_back(tag + ".start"); }
    void OnUpdate() override { journal.push_back(tag + ".update"); }
    void OnLateUpdate() override { journal.push_back(tag + ".late"); }
    void OnDisable() override { journal.push_back(tag + ".disable"); }
    void OnDestroy() override { journal.push_back(tag + ".destroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    TestSupport::Harness h;
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, AddingToActiveObjectCreatesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
    auto& o = h.World().CreateObject("a");
    o.AddComponent<Probe>("a");
    EXPECT_EQ(journal, (V{"a.create", "a.enable"}));
    h.Frame();
    EXPECT_EQ(journal, (V{"a.create", "a.enable", "a.start", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, BuildingASubtreeRunsEveryCreateAndEnableBeforeAnyStart) {
    h.World().RegisterScene("S", [](Engine::World& w) {
        auto& root = w.CreateObject("root");
        root.AddComponent<Probe>("r");
        auto& child = w.CreateObject("child", &root);
        child.AddComponent<Probe>("c");
        // Objects made inside a scene builder hold their callbacks back until the builder returns,
        // unlike objects made directly in a running world.
        EXPECT_TRUE(journal.empty()) << "no lifecycle call while the builder runs";
    });
    h.World().LoadSceneNow("S");
    // Create and enable run as a pair for each component, parent before child; they are not two
    // passes over the tree. Start, update and late update are separate passes, as the next frame
    // shows.
    EXPECT_EQ(journal, (V{"r.create", "r.enable", "c.create", "c.enable"}));
    journal.clear();
    h.Frame();
    EXPECT_EQ(journal, (V{"r.start", "c.start", "r.update", "c.update", "r.late", "c.late"}));
}

TEST_F(LifecycleTest, StartOrderIsHonoured) {
    h.World().RegisterScene("S", [](Engine::World& w) {
        auto& a = w.CreateObject("a");
        // The numbers run against the order of adding, so the test fails if start order is
        // ignored. The lower number starts first.
        a.AddComponent<Probe>("first").SetStartOrder(2);
        a.AddComponent<Probe>("second").SetStartOrder(1);
    });
    h.World().LoadSceneNow("S");
    journal.clear();
    h.Frame();
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "second.start");
    EXPECT_EQ(journal[1], "first.start");
}

TEST_F(LifecycleTest, InactiveObjectDefersCreateUntilActivated) {
    auto& parent = h.World().CreateObject("parent");
    parent.SetActive(false);
    auto& child = h.World().CreateObject("child", &parent);
    // The child is active itself, but its parent is not, so even OnCreate waits until the parent
    // is activated.
    child.AddComponent<Probe>("c");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(journal, (V{"c.create", "c.enable"}));
    parent.SetActive(false);
    // Deactivating again only disables: the component stays created and gets no destroy call.
    EXPECT_EQ(journal.back(), "c.disable");
}

TEST_F(LifecycleTest, DisablingAComponentRunsOnlyItsOwnCallbacks) {
    auto& o = h.World().CreateObject("o");
    auto& a = o.AddComponent<Probe>("a");
    o.AddComponent<Probe>("b");
    journal.clear();
    a.SetEnabled(false);
    EXPECT_EQ(journal, (V{"a.disable"}));
    a.SetEnabled(true);
    EXPECT_EQ(journal, (V{"a.disable", "a.enable"}));
    h.Frame();
    // The component was enabled twice before its first frame, yet start runs once, as it is tied
    // to the first frame and not to each enable.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.start"), 1);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndRefsReadEmpty) {
    auto& o = h.World().CreateObject("o");
    auto& p = o.AddComponent<Probe>("p");
    Engine::Ref<Probe> ref(&p);
    Engine::Ref<Engine::Object> objRef(&o);
    h.Frame();
    journal.clear();
    Engine::Destroy(&o);
    // Destroy only files a request. References stay usable for the rest of the frame, so code
    // holding one must not take a live reference as proof that no destroy is pending.
    EXPECT_TRUE(ref.IsAlive()) << "reads live until the destroy step";
    EXPECT_TRUE(o.IsDestroyRequested());
    h.Frame();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_FALSE(objRef.IsAlive());
    EXPECT_EQ(ref.Get(), nullptr);
    // The object still gets its update and late update in the frame that removes it; disable and
    // destroy come after them.
    EXPECT_EQ(journal, (V{"p.update", "p.late", "p.disable", "p.destroy"}));
}

TEST_F(LifecycleTest, ComponentLookupsFollowHierarchyOrderAndSkipInactive) {
    auto& root = h.World().CreateObject("root");
    auto& a = h.World().CreateObject("a", &root);
    auto& b = h.World().CreateObject("b", &root);
    auto& pa = a.AddComponent<Probe>("a");
    auto& pb = b.AddComponent<Probe>("b");
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &pa);
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &pb);
    // Passing true includes inactive objects, so both probes count here. The other searches in
    // this test leave out the one under the inactive object.
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(h.World().FindObjectsOfType<Probe>(), (std::vector<Probe*>{&pb}));
    EXPECT_EQ(b.GetComponentInParent<Probe>(), &pb);
}

TEST_F(LifecycleTest, FindByPathPicksTheKthSameNamedSibling) {
    auto& menu = h.World().CreateObject("Menu");
    auto& screen = h.World().CreateObject("Home Screen", &menu);
    h.World().CreateObject("[Day]", &screen);
    auto& second = h.World().CreateObject("[Day]", &screen);
    // The number after # counts same-named siblings from 1, so #2 is the second one in sibling
    // order.
    EXPECT_EQ(h.World().FindByPath("Menu/Home Screen/[Day]#2"), &second);
    EXPECT_EQ(h.World().FindByPath("Menu/Nope"), nullptr);
    // Path leaves the number out, so its text does not say which of the two siblings it came from.
    EXPECT_EQ(second.Path(), "Menu/Home Screen/[Day]");
}

TEST_F(LifecycleTest, ReparentingMovesTheSubtreeAndFollowsActivity) {
    auto& a = h.World().CreateObject("a");
    auto& b = h.World().CreateObject("b");
    b.SetActive(false);
    auto& c = h.World().CreateObject("c", &a);
    c.AddComponent<Probe>("c");
    journal.clear();
    c.SetParent(&b);
    // The move from an active parent to an inactive one changes the child's effective activity, so
    // it is disabled. It is neither destroyed nor created anew.
    EXPECT_EQ(journal, (V{"c.disable"}));
    EXPECT_EQ(b.ChildCount(), 1u);
    EXPECT_EQ(a.ChildCount(), 0u);
    // Making an object its own parent would form a loop in the tree, so the call leaves the parent
    // unchanged.
    c.SetParent(&c);  // refused
    EXPECT_EQ(c.Parent(), &b);
}

}  // namespace
