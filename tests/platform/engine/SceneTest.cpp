/*
 * Checks how the world switches scenes, at once, at a step of the next frame or in the background,
 * and how a late change leads to a redraw. The fixture registers three scenes, each making one
 * object whose marker holds the scene's name, so a search for markers shows what is loaded. Scene
 * requests leave the current scene alone until a frame runs, except for the immediate load used to
 * set up a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "tests/support/Harness.h"

namespace {

struct Marker : Engine::Component {
    ENGINE_COMPONENT(Marker)
    std::string scene;
};

struct Scenes : ::testing::Test {
    TestSupport::Harness h;
    void SetUp() override {
        for (std::string name : {"Intro", "Menu", "Game"}) {
            // The builder runs later, when a scene is loaded, so it needs its own copy of the
            // name; the loop variable is gone by then.
            h.World().RegisterScene(name, [name](Engine::World& w) {
                w.CreateObject(name).AddComponent<Marker>().scene = name;
            });
        }
    }
    // Gives the names in the order the search returns them, and the comparisons rely on that
    // order.
    std::vector<std::string> Live() {
        std::vector<std::string> out;
        for (auto* m : h.World().FindObjectsOfType<Marker>()) out.push_back(m->scene);
        return out;
    }
};

TEST_F(Scenes, LoadReplacesAtTheSwitchStepAndKeepsPersistentObjects) {
    h.World().LoadSceneNow("Intro");
    auto& service = h.World().CreateObject("service");
    service.AddComponent<Marker>().scene = "persistent";
    service.MarkPersistent();
    std::vector<std::pair<std::string, std::string>> changes;
    // The handler gets the old scene's name first and the new one second.
    h.World().OnActiveSceneChanged.Add([&](std::string a, std::string b) { changes.emplace_back(a, b); });
    EXPECT_TRUE(h.World().LoadScene("Menu"));
    EXPECT_EQ(Live(), (std::vector<std::string>{"Intro", "persistent"})) << "nothing changes under the caller";
    h.Frame();
    // The new scene's object is listed before the persistent one, though the persistent one is
    // older.
    EXPECT_EQ(Live(), (std::vector<std::string>{"Menu", "persistent"}));
    EXPECT_EQ(h.World().ActiveSceneName(), "Menu");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (std::pair<std::string, std::string>{"Intro", "Menu"}));
}

TEST_F(Scenes, BackgroundLoadCompletesInALaterFrameAndIgnoresASecondRequest) {
    h.World().LoadSceneNow("Menu");
    auto op = h.World().LoadSceneAsync("Game");
    ASSERT_TRUE(op);
    // The caller gets the pending operation back, so "Intro" is not queued and the returned
    // operation stands for "Game".
    EXPECT_EQ(h.World().LoadSceneAsync("Intro"), op) << "a second request while one is pending is ignored";
    h.Frame();
    // The first frame only makes progress and the old scene stays active; the second completes the
    // operation and switches.
    EXPECT_FALSE(op->IsDone());
    EXPECT_GT(op->Progress(), 0.0f);
    EXPECT_EQ(h.World().ActiveSceneName(), "Menu");
    h.Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(h.World().ActiveSceneName(), "Game");
}

TEST_F(Scenes, ReplacingLoadCancelsAPendingBackgroundLoad) {
    auto op = h.World().LoadSceneAsync("Game");
    h.World().LoadScene("Intro");
    // A background load needs two frames, so three are enough for "Game" to appear if the cancel
    // had not worked.
    h.Frames(3);
    EXPECT_TRUE(op->IsCancelled());
    EXPECT_EQ(h.World().ActiveSceneName(), "Intro");
}

TEST_F(Scenes, UnknownSceneLogsAndFails) {
    EXPECT_FALSE(h.World().LoadScene("Nope"));
    EXPECT_EQ(h.World().LoadSceneAsync("Nope"), nullptr);
    // One error from each of the two calls, with no frame needed to report it.
    EXPECT_EQ(h.Log().Texts(Engine::LogLevel::Error).size(), 2u);
}

TEST_F(Scenes, ChangesInTheEndOfFrameStepMarkTheNextFrameForDrawing) {
    int renders = 0;
    h.World().AddSystem(Engine::FrameStep::Render, [&](Engine::World& w) {
        // Asking also clears the mark, so a change is drawn once and a second question in the same
        // frame would get no.
        if (w.ConsumeDirty()) ++renders;
    });
    h.Frame();
    EXPECT_EQ(renders, 1);
    h.Frame();
    EXPECT_EQ(renders, 1) << "nothing changed, nothing drawn";
    struct Mover : Engine::Component {
        ENGINE_COMPONENT(Mover)
        Engine::Routine Run() {
            co_await Engine::Wait::EndOfFrame();
            Transform().SetAnchoredX(5.0f);
        }
    };
    auto& m = h.World().CreateObject("m").AddComponent<Mover>();
    h.Frame();
    const int before = renders;
    m.StartRoutine(m.Run());
    // Clears what creating the object or starting the routine may have marked, so that only the
    // move can cause the next drawing.
    h.World().ConsumeDirty();
    h.Frame();  // moves after drawing
    EXPECT_EQ(renders, before);
    h.Frame();
    // The move came after the render step, so its mark has to last into this frame; if it were
    // cleared at the end of the frame, the new position would not be drawn.
    EXPECT_EQ(renders, before + 1);
}

}  // namespace
