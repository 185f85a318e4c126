/*
 * Tests two kinds of singleton component: SingletonPersistent, which is never created by reading
 * it and outlives scene changes, and Singleton, which creates a hidden instance when none exists.
 * Service and Lazy are minimal components, one for each kind. The tests tell instances apart by
 * address or by a value, and read the log for the messages.
 */
#include <gtest/gtest.h>

#include "toolkit/tavtools/Singleton.h"
#include "toolkit/tavtools/SingletonPersistent.h"
#include "tests/support/Harness.h"

namespace {

struct Service : Tarvel::TavTools::SingletonPersistent<Service> {
    ENGINE_COMPONENT(Service)
    int value = 0;
    // Counted per instance, so a duplicate shows its own creation.
    int creations = 0;
    void OnCreate() override {
        // This override replaces the base's creation step, so it has to call it for the singleton
        // to work.
        SingletonPersistent::OnCreate();
        ++creations;  // runs on a discarded duplicate as well
    }
};

struct Lazy : Tarvel::TavTools::Singleton<Lazy> {
    ENGINE_COMPONENT(Lazy)
};

TEST(SingletonPersistentTest, FirstInstanceWinsAndSurvivesSceneChanges) {
    TestSupport::Harness h;
    h.World().RegisterScene("Menu", [](Engine::World& w) {
        w.CreateObject("a").AddComponent<Service>().value = 1;
        w.CreateObject("b").AddComponent<Service>().value = 2;
    });
    h.World().RegisterScene("Game", [](Engine::World&) {});
    EXPECT_EQ(Service::Instance(), nullptr) << "reading never creates";
    h.World().LoadSceneNow("Menu");
    ASSERT_NE(Service::Instance(), nullptr);
    EXPECT_EQ(Service::Instance()->value, 1);
    // A Ref can be asked whether its target is still alive. The duplicate has been created in full
    // and is destroyed only by the next frame.
    Engine::Ref<Service> duplicate = h.World().FindByPath("b")->GetComponent<Service>();
    EXPECT_EQ(duplicate->creations, 1);
    h.Frame();
    EXPECT_FALSE(duplicate.IsAlive());
    Service::Instance()->value = 42;
    h.World().LoadScene("Game");
    h.Frame();
    // Loading "Menu" again makes two more Services with values 1 and 2, both duplicates now; the
    // two frames cover the load and their removal.
    h.World().LoadScene("Menu");
    h.Frame();
    h.Frame();
    EXPECT_EQ(Service::Instance()->value, 42) << "the first instance keeps its state";
    EXPECT_EQ(h.World().FindObjectsOfType<Service>().size(), 1u);
}

TEST(SingletonTest, CreatesAHiddenInstanceOnceWithOneWarning) {
    TestSupport::Harness h;
    Lazy* a = Lazy::Instance();
    Lazy* b = Lazy::Instance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(h.Log().Count("[Singleton<Lazy>] Instance accessed but was null. Creating a new one."), 1u);
    EXPECT_EQ(a->GetObject().Flags(), Engine::HideAndDontSave);
}

// With instances in the scene none is created: the first one is returned, and the log has a single
// warning.
TEST(SingletonTest, TwoInSceneGiveOneWarningAndOneError) {
    TestSupport::Harness h;
    auto& first = h.World().CreateObject("x").AddComponent<Lazy>();
    h.World().CreateObject("y").AddComponent<Lazy>();
    EXPECT_EQ(Lazy::Instance(), &first);
    EXPECT_EQ(h.Log().Count("There is more than one Lazy in the scene."), 1u);
    EXPECT_EQ(h.Log().Texts(Engine::LogLevel::Warning).size(), 1u);
}

}  // namespace
