/*
 * Covers two things that meet in copied objects: how Instantiate rebuilds a subtree with its
 * references, and how events keep, call and drop their listeners. A reference or configured
 * callback that points inside the copied subtree must point into the copy, while one that points
 * outside stays as it was. The event tests write the calls to a list or string, so that nested
 * raises, removal during a raise and leftover subscriptions show up as an exact order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/engine/World.h"
#include "tests/support/Harness.h"

namespace {

class Label : public Engine::Component {
    ENGINE_COMPONENT(Label)
    std::string text;
};

// Holds one of each kind of link that a copy has to treat: a reference inside the subtree, one
// outside it, a list mixing both, a configured event and an event with code listeners.
class LetterBox : public Engine::Component {
    ENGINE_COMPONENT(LetterBox)
    Engine::Ref<Label> label;
    Engine::Ref<Label> outside;
    std::vector<Engine::Ref<Label>> all;
    Engine::SceneEvent onTap;
    Engine::Event<int> onChanged;
    int created = 0;
    void OnCreate() override { ++created; }
    void Write(const std::string& s) { label->text = s; }
};

TEST(CopyTest, CopiedReferencesPointIntoTheCopy) {
    TestSupport::Harness h;
    auto& other = h.World().CreateObject("other");
    auto& outsideLabel = other.AddComponent<Label>();
    auto& box = h.World().CreateObject("box");
    auto& labelObj = h.World().CreateObject("label", &box);
    auto& label = labelObj.AddComponent<Label>();
    auto& lb = box.AddComponent<LetterBox>();
    lb.label = &label;
    lb.outside = &outsideLabel;
    lb.all = {&label, &outsideLabel};
    int taps = 0;
    Engine::Ref<Label> captured(&label);
    // The reference is captured by value and the counter by address. The copied callback therefore
    // writes to the copied label but still counts in the same taps.
    lb.onTap.AddConfigured([captured, &taps] {
        ++taps;
        captured->text = "tapped";
    });
    lb.onChanged.Add([](int) {});

    Engine::Object* copy = h.World().Instantiate(box, nullptr);
    ASSERT_NE(copy, nullptr);
    auto* copyBox = copy->GetComponent<LetterBox>();
    ASSERT_NE(copyBox, nullptr);
    EXPECT_TRUE(copyBox->IsCreated()) << "OnCreate ran before Instantiate returned";
    // The field is copied with its value, 1, and the copy's own OnCreate then raises it to 2.
    EXPECT_EQ(copyBox->created, lb.created + 1);
    auto* copyLabel = copy->Child(0)->GetComponent<Label>();
    EXPECT_EQ(copyBox->label.Get(), copyLabel);
    EXPECT_EQ(copyBox->outside.Get(), &outsideLabel) << "references outside the subtree stay";
    EXPECT_EQ(copyBox->all[0].Get(), copyLabel);
    EXPECT_EQ(copyBox->all[1].Get(), &outsideLabel);
    EXPECT_FALSE(copyBox->onChanged.HasListeners()) << "code listeners are not copied";

    copyBox->Write("Ş");
    EXPECT_EQ(copyLabel->text, "Ş");
    EXPECT_EQ(label.text, "");
    copyBox->onTap.Invoke();
    EXPECT_EQ(copyLabel->text, "tapped") << "configured callbacks are remapped too";
    EXPECT_EQ(label.text, "");
    // Only the copy's event was invoked, so a count of 1 also shows that the original's callback
    // did not run along with it.
    EXPECT_EQ(taps, 1);
}

TEST(CopyTest, TemplatesBuildUnderTheParent) {
    TestSupport::Harness h;
    h.World().RegisterTemplate("Tile", [](Engine::Object& o) { o.AddComponent<Label>().text = "A"; });
    auto& parent = h.World().CreateObject("grid");
    Engine::Object* t = h.World().Instantiate("Tile", &parent);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Parent(), &parent);
    EXPECT_TRUE(t->GetComponent<Label>()->IsCreated());
    Engine::Log::Capture cap;
    // An unknown template name gives null and exactly one logged error, and does not throw.
    EXPECT_EQ(h.World().Instantiate("Nope", &parent), nullptr);
    EXPECT_EQ(cap.Texts(Engine::LogLevel::Error).size(), 1u);
}

TEST(EventTest, RaiseCallsASnapshotInAddOrder) {
    Engine::Event<int> ev;
    std::vector<std::string> calls;
    ev.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        ev.Add([&](int) { calls.push_back("late"); });  // not in the raise in progress
        if (v == 1) ev.Raise(2);
    });
    ev.Add([&](int v) {
        calls.push_back("b" + std::to_string(v));
        return true;  // ignored
    });
    // The outer raise holds a and b. Its a adds a first late listener and raises 2, whose snapshot
    // is a, b and that listener, giving a2, b2, late. The second late listener, added during a2,
    // is in neither snapshot. The outer raise then goes on with b1.
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2", "late", "b1"}));
}

// An earlier handler that destroys a later listener's owner must not leave that listener to run on a
// dead object, in this raise or in a nested one.
TEST(EventTest, ListenerRemovedDuringARaiseIsNotCalledAgain) {
    struct Listener {
        std::vector<std::string>* calls;
        Engine::ScopedSubscription sub;
    };
    Engine::Event<int> ev;
    std::vector<std::string> calls;
    auto owner = std::make_unique<Listener>(Listener{&calls, {}});
    ev.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // Destroying the owner destroys its scoped subscription, which removes b. In the nested
        // raise the pointer is already null and the reset does nothing.
        owner.reset();
        if (v == 1) ev.Raise(2);
    });
    // The listener holds a raw pointer to its owner, so it must never run after the reset above;
    // calling it would read freed memory.
    owner->sub = ev.Add([l = owner.get()](int v) { l->calls->push_back("b" + std::to_string(v)); });
    ev.Add([&](int v) { calls.push_back("c" + std::to_string(v)); });
    ev.Add([&](int v) {
        if (v == 1) ev.Clear();
    });
    ev.Add([&](int v) { calls.push_back("e" + std::to_string(v)); });
    // a1 removes b and raises 2, which gives a2, c2, e2, as the clearing listener acts only on 1.
    // Back in the outer raise, c1 runs, then Clear drops e before its turn, so there is no e1.
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "c2", "e2", "c1"}));
    ev.Raise(3);
    EXPECT_EQ(calls.size(), 5u) << "Clear removed every listener";
}

TEST(EventTest, ScopedSubscriptionRemovesItselfAndNoReplay) {
    Engine::Event<std::string> ev;
    int calls = 0;
    // Nobody listens yet. The value is not kept for later listeners, so the count below stays at
    // 1.
    ev.Raise("before");
    {
        Engine::ScopedSubscription s = ev.Add([&](const std::string&) { ++calls; });
        ev.Raise("x");
    }
    ev.Raise("y");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ev.HasListeners());
    Engine::Subscription dangling;
    {
        Engine::Event<> gone;
        // The subscription outlives its event on purpose, so Remove has to notice that the event
        // is gone.
        dangling = gone.Add([] {});
    }
    dangling.Remove();  // event is gone: a no-op
    SUCCEED();
}

TEST(EventTest, SceneEventKeepsConfiguredEntriesOnRemoveAll) {
    Engine::SceneEvent e;
    std::string order;
    e.Invoke();
    e.AddConfigured([&] { order += "c"; });
    e.AddListener([&] { order += "r"; });
    e.Invoke();
    e.RemoveAllListeners();
    e.Invoke();
    // The first Invoke has no entries and adds nothing. The second runs the configured entry
    // before the listener, giving "cr", and the third has only the configured entry left, giving
    // the last "c".
    EXPECT_EQ(order, "crc");
}

}  // namespace
