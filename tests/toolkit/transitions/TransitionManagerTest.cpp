/*
 * Checks the transition that hides the screen and uncovers it again, and the component that starts
 * it. In the first half the cover grows to maxSize; in the second the mask around it grows to
 * maxSize and, because the cutout is inverted, opens a hole. LoadLevel puts the scene load between
 * the halves, and SceneSwitch goes through the manager. The tests sample the two widths in the
 * middle of a half and shortly after its end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ImageMask.h"
#include "platform/ui/Screen.h"
#include "tests/support/Harness.h"
#include "toolkit/transitions/SceneSwitch.h"
#include "toolkit/transitions/TransitionManager.h"

namespace {

using MaskTransitions::CutoutMaskUI;
using MaskTransitions::SceneSwitch;
using MaskTransitions::TransitionManager;

// Builds the tree the manager works on: the canvas root with the manager, the mask below it and
// the cover inside the mask. The references and settings are assigned before the first frame,
// because the start that runs in it already measures the canvas and colours the cutout from them.
struct TransitionFixture {
    explicit TransitionFixture(float transitionTime = 1.0f, bool rotation = false) {
        UI::Screen::SetSize(1080, 1920);
        for (const char* scene : {"Menu", "Game"})
            h.World().RegisterScene(scene, [](Engine::World& w) { w.CreateObject("Scene content"); });
        h.World().LoadSceneNow("Menu");
        root = &h.World().CreateObject("Transitions");
        root->AddComponent<UI::Canvas>();
        root->AddComponent<UI::CanvasScaler>();
        parentMask = &h.World().CreateObject("ParentMask", root);
        parentMask->Transform().SetFixed({0.5f, 0.5f}, {});
        auto& maskImage = parentMask->AddComponent<UI::Image>();
        parentMask->AddComponent<UI::ImageMask>();
        cover = &h.World().CreateObject("Cover", parentMask);
        cover->Transform().SetFixed({0.5f, 0.5f}, {});
        auto& cutout = cover->AddComponent<CutoutMaskUI>();

        manager = &root->AddComponent<TransitionManager>();
        manager->transitionColor = {0.2f, 0.4f, 0.8f, 1.0f};
        manager->transitionTime = transitionTime;
        manager->rotation = rotation;
        manager->parentMaskRect = parentMask;
        manager->maskRect = cover;
        manager->transitionCanvas = root;
        manager->parentMaskImage = &maskImage;
        manager->cutoutMask = &cutout;
        h.Frame();
    }
    // Width of the cover: 0 until a transition has run, maxSize when the screen is hidden.
    float Cover() const { return cover->Transform().SizeDelta().x; }
    // Width of the hole: 0 while the screen is covered, maxSize once it is fully revealed.
    float Hole() const { return parentMask->Transform().SizeDelta().x; }
    float CoverAngle() const { return cover->Transform().LocalRotationZ(); }

    TestSupport::Harness h{0.01};
    Engine::Object* root = nullptr;
    Engine::Object* parentMask = nullptr;
    Engine::Object* cover = nullptr;
    TransitionManager* manager = nullptr;
};

TEST(TransitionManager, StartMeasuresTheCanvasAndStylesTheShapes) {
    TransitionFixture f;
    EXPECT_EQ(TransitionManager::Instance(), f.manager);
    EXPECT_FLOAT_EQ(f.manager->canvasWidth, 1080.0f);
    EXPECT_FLOAT_EQ(f.manager->canvasHeight, 1920.0f);
    // Larger than the canvas diagonal of about 2203, so a circle or a turned square of this size
    // still reaches the corners.
    EXPECT_FLOAT_EQ(TransitionManager::maxSize, 2400.0f);
    // The transitionTime of 1.0 is split evenly between covering and revealing.
    EXPECT_FLOAT_EQ(f.manager->halfTime, 0.5f);
    EXPECT_EQ(f.manager->cutoutMask->Color(), (Engine::Color{0.2f, 0.4f, 0.8f, 1.0f}));
    EXPECT_TRUE(f.manager->cutoutMask->InvertedMask());
    // The root has to outlive scene loads, or the manager would vanish between the two halves of
    // LoadLevel.
    EXPECT_TRUE(f.root->IsPersistent());
}

TEST(TransitionManager, SecondManagerIsDiscarded) {
    TransitionFixture f;
    Engine::Object& other = f.h.World().CreateObject("More transitions");
    // This manager gets none of its references set; it has to give way to the first one, which
    // stays the instance.
    other.AddComponent<TransitionManager>();
    f.h.Frames(2);
    EXPECT_EQ(TransitionManager::Instance(), f.manager);
    EXPECT_EQ(f.h.World().FindObjectsOfType<TransitionManager>().size(), 1u);
}

TEST(TransitionManager, FullTransitionCoversInTheFirstThirdAndRevealsInTheSecond) {
    TransitionFixture f;
    // Of the 0.9 s, covering takes the first 0.3 and revealing the next 0.3. The samples fall at
    // 0.16 s (cover growing), 0.32 s (covered), 0.47 s (hole growing) and 0.63 s (revealed).
    f.manager->PlayTransition(0.9f, 0.0f);
    f.h.Seconds(0.16);
    EXPECT_GT(f.Cover(), 0.0f);
    EXPECT_LT(f.Cover(), 2400.0f);
    EXPECT_EQ(f.Hole(), 0.0f);
    f.h.Seconds(0.16);
    EXPECT_FLOAT_EQ(f.Cover(), 2400.0f);
    // Only about 0.02 s of the reveal can have passed here, so the hole is still below a tenth of
    // its final width, 240.
    EXPECT_LT(f.Hole(), 2400.0f * 0.1f);
    f.h.Seconds(0.15);
    EXPECT_GT(f.Hole(), 0.0f);
    EXPECT_LT(f.Hole(), 2400.0f);
    f.h.Seconds(0.16);
    EXPECT_FLOAT_EQ(f.Hole(), 2400.0f);
}

TEST(TransitionManager, LoadLevelCoversLoadsThenReveals) {
    TransitionFixture f;
    f.manager->LoadLevel("Game", 0.0f);
    // Half of the 0.5 s cover has passed. The old scene must still be active, since the load waits
    // until the screen is hidden.
    f.h.Seconds(0.25);
    EXPECT_EQ(f.h.World().ActiveSceneName(), "Menu");
    EXPECT_GT(f.Cover(), 0.0f);
    f.h.Seconds(0.3);
    EXPECT_FLOAT_EQ(f.Cover(), 2400.0f);
    // The load takes a few frames after the cover is complete; the hole must not be fully open by
    // then.
    f.h.Frames(3);
    EXPECT_EQ(f.h.World().ActiveSceneName(), "Game");
    EXPECT_EQ(TransitionManager::Instance(), f.manager);
    EXPECT_LT(f.Hole(), 2400.0f);
    f.h.Seconds(0.55);
    EXPECT_FLOAT_EQ(f.Hole(), 2400.0f);
}

TEST(TransitionManager, UnknownSceneUncoversTheCurrentOne) {
    TransitionFixture f;
    f.manager->LoadLevel("Nowhere", 0.0f);
    // Longer than both halves of 0.5 s together. A scene name that is not registered skips the
    // load but not the reveal, otherwise the player would be left with a covered screen.
    f.h.Seconds(1.2);
    EXPECT_EQ(f.h.World().ActiveSceneName(), "Menu");
    EXPECT_FLOAT_EQ(f.Hole(), 2400.0f);
}

TEST(TransitionManager, SecondCoverDoesNotTurnButASceneLoadCoverAlwaysTurnsFromZero) {
    TransitionFixture f(1.0f, true);
    f.manager->PlayStartHalfTransition(0.4f, 0.0f);
    f.h.Seconds(0.2);
    EXPECT_GT(f.CoverAngle(), 0.0f);
    EXPECT_LT(f.CoverAngle(), 180.0f);
    f.h.Seconds(0.3);
    EXPECT_FLOAT_EQ(f.CoverAngle(), 180.0f);

    // The cover already stands at 180 degrees from the first run. Its size starts again from
    // small, but the angle stays, so nothing turns this time.
    f.manager->PlayStartHalfTransition(0.4f, 0.0f);
    f.h.Seconds(0.2);
    EXPECT_FLOAT_EQ(f.CoverAngle(), 180.0f);
    EXPECT_LT(f.Cover(), 2400.0f);
    f.h.Seconds(0.3);

    // A scene load puts the angle back to zero before it covers, so 0.25 s into the 0.5 s half the
    // angle is between 0 and 180 again.
    f.manager->LoadLevel("Game", 0.0f);
    f.h.Seconds(0.25);
    EXPECT_GT(f.CoverAngle(), 0.0f);
    EXPECT_LT(f.CoverAngle(), 180.0f);
    f.h.Seconds(0.3);
    EXPECT_FLOAT_EQ(f.CoverAngle(), 180.0f);
}

TEST(SceneSwitch, DebugKeysCoverAndRevealInHalfTheTotalTime) {
    TransitionFixture f;
    auto input = Input::InputSystem::Install(f.h.World());
    input->SetDebugKeysEnabled(true);
    Engine::Object& o = f.h.World().CreateObject("Switch");
    auto& sw = o.AddComponent<SceneSwitch>();
    // Gives each half 1 s, so a key press is half done at 0.5 s and finished at 1.05 s. The
    // manager's own transitionTime of 1 s would have each half done in 0.5 s.
    sw.totalTransitionTime = 2.0f;
    // Off unless set: a switch without this flag ignores the same keys.
    sw.debugKeys = true;
    f.h.Frame();
    EXPECT_TRUE(o.IsPersistent());

    input->Key("S");
    f.h.Seconds(0.5);
    EXPECT_GT(f.Cover(), 0.0f);
    EXPECT_LT(f.Cover(), 2400.0f);
    f.h.Seconds(0.55);
    EXPECT_FLOAT_EQ(f.Cover(), 2400.0f);
    EXPECT_EQ(f.Hole(), 0.0f);

    input->Key("E");
    f.h.Seconds(0.5);
    EXPECT_GT(f.Hole(), 0.0f);
    EXPECT_LT(f.Hole(), 2400.0f);
    f.h.Seconds(0.55);
    EXPECT_FLOAT_EQ(f.Hole(), 2400.0f);
}

TEST(SceneSwitch, TypedSAndEDoNothingByDefault) {
    // Even with the input system's debug keys on, a switch as scenes build it ignores the letters.
    for (const bool inputDebugKeys : {false, true}) {
        TransitionFixture f;
        auto input = Input::InputSystem::Install(f.h.World());
        input->SetDebugKeysEnabled(inputDebugKeys);
        f.h.World().CreateObject("Switch").AddComponent<SceneSwitch>();
        f.h.Frame();
        for (const char* key : {"S", "E", "s", "e"}) {
            input->Key(key);
            // Gives a transition that a key might start the time to move one of the widths away
            // from 0.
            f.h.Seconds(0.6);
        }
        EXPECT_EQ(f.Cover(), 0.0f) << inputDebugKeys;
        EXPECT_EQ(f.Hole(), 0.0f) << inputDebugKeys;
    }
}

TEST(SceneSwitch, SwitchSceneLoadsThroughTheManager) {
    TransitionFixture f;
    Engine::Object& o = f.h.World().CreateObject("Switch");
    auto& sw = o.AddComponent<SceneSwitch>();
    sw.sceneToLoadName = "Game";
    f.h.Frame();
    sw.SwitchScene();
    // Covering takes 0.5 s, which leaves 0.1 s for the frames of the load; the reveal is still
    // running when the scene is checked.
    f.h.Seconds(0.6);
    EXPECT_EQ(f.h.World().ActiveSceneName(), "Game");
}

}  // namespace
