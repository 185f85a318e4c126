/*
 * Checks the motions that GUIAnimator plays by identifier, and the two components that build on
 * screens' transforms around it. A test fills the motions list, calls Play, lets time pass and
 * reads the element's position, scale or alpha. For automatons the call goes from GUIAutomaton to
 * its master, which looks up the named entries and has the GUIAnimator beside it play them on the
 * calling object. The billboard test stands apart and compares a label's turn with the camera's.
 */
#include <gtest/gtest.h>

#include "platform/tween/Manager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/Harness.h"
#include "toolkit/screens/GUIAnimator.h"
#include "toolkit/screens/GUIAutomaton.h"
#include "toolkit/screens/GUIAutomatonMaster.h"
#include "toolkit/screens/GUIBillboard.h"

namespace {

using Motion = GUIAnimator::GUIMotion;
using Type = GUIAnimator::MotionType;

// Fields not passed in, such as element, from, playCount and the delays, keep their defaults, and
// tests set them afterwards where they matter.
Motion MakeMotion(std::string id, Type type, float factor, float duration) {
    Motion m;
    m.id = std::move(id);
    m.animationType = type;
    m.factor = factor;
    m.duration = duration;
    return m;
}

struct AnimatorWorld {
    AnimatorWorld() {
        animator = &h.World().CreateObject("Animator").AddComponent<GUIAnimator>();
        element = &h.World().CreateObject("Element");
    }
    float Scale() const { return element->Transform().LocalScale().x; }
    // Needs a CanvasGroup on the element. None is added in the constructor, so call this only
    // after a fade motion has been played.
    float Alpha() const { return element->GetComponent<UI::CanvasGroup>()->Alpha(); }

    TestSupport::Harness h{0.01};
    GUIAnimator* animator = nullptr;
    Engine::Object* element = nullptr;
};

TEST(GUIAnimator, PlaysEveryMotionWithTheIdentifierAndNoOther) {
    AnimatorWorld w;
    Engine::Object& other = w.h.World().CreateObject("Other");
    w.animator->motions = {MakeMotion("P", Type::ScaleBump, 1.2f, 0.4f), MakeMotion("P", Type::Fade, 0.5f, 0.2f),
                           MakeMotion("Q", Type::MoveX, 100.0f, 0.2f)};
    // Play is called without a target below, so each motion has to name its own element.
    w.animator->motions[0].element = w.element;
    w.animator->motions[1].element = w.element;
    w.animator->motions[2].element = &other;
    w.animator->Play("P");
    w.h.Seconds(0.04);
    EXPECT_GT(w.Scale(), 1.1f);
    ASSERT_NE(w.element->GetComponent<UI::CanvasGroup>(), nullptr);
    EXPECT_LT(w.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(other.Transform().LocalPosition().x, 0.0f);
    // By 0.44 s both P motions are over, and the fade holds its factor of 0.5 as the final alpha.
    // Q's object is still at 0, so it was not merely late to start.
    w.h.Seconds(0.4);
    EXPECT_FLOAT_EQ(w.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(other.Transform().LocalPosition().x, 0.0f);
}

TEST(GUIAnimator, ScaleBumpIsEasedOverTheWholeMotionAndReturnsToTheOldScale) {
    AnimatorWorld w;
    w.element->Transform().SetLocalScale(0.8f);
    // The factor is the scale at the top and not a multiplier: starting from 0.8 the bump reaches
    // 1.2, where multiplying would give 0.96.
    w.animator->motions = {MakeMotion("bump", Type::ScaleBump, 1.2f, 0.4f)};
    w.animator->Play("bump", w.element);
    // OutExpo over 0.4 s: a tenth of the time reaches half the timeline, the top of the bump.
    w.h.Seconds(0.04);
    // OutExpo at a tenth of the time is 1 - 2^(-10 x 0.1) = 0.5, the point where the way up turns
    // into the way back.
    EXPECT_NEAR(w.Scale(), 1.2f, 1e-3f);
    w.h.Seconds(0.36);
    EXPECT_FLOAT_EQ(w.Scale(), 0.8f);
}

// endScale is the scale read 0.3 s after the start, three times the length of one 0.1 s leg.
struct JumpCase {
    int playCount;
    float endScale;
};

class GUIAnimatorJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(GUIAnimatorJump, LoopsGoThereAndBack) {
    AnimatorWorld w;
    w.animator->motions = {MakeMotion("jump", Type::ScaleJump, 1.5f, 0.1f)};
    w.animator->motions[0].playCount = GetParam().playCount;
    w.animator->motions[0].element = w.element;
    w.animator->Play("jump");
    w.h.Seconds(0.1);
    EXPECT_FLOAT_EQ(w.Scale(), 1.5f);
    // With a count of 2 the second leg runs from 0.1 s to 0.2 s and brings the scale back to 1.
    // With 1 there is no way back, so it stays at 1.5, and a count of 0 gives the same reading.
    w.h.Seconds(0.2);
    EXPECT_FLOAT_EQ(w.Scale(), GetParam().endScale);
}

INSTANTIATE_TEST_SUITE_P(Table, GUIAnimatorJump,
                         ::testing::Values(JumpCase{2, 1.0f}, JumpCase{1, 1.5f}, JumpCase{0, 1.5f}));

TEST(GUIAnimator, FixedFadeInAddsAGroupAndStartsTransparent) {
    AnimatorWorld w;
    w.animator->motions = {MakeMotion("in", Type::FixedFadeIn, 0.0f, 0.2f),
                           MakeMotion("out", Type::FixedFadeOut, 0.0f, 0.2f)};
    w.animator->Play("in", w.element);
    // No time has passed yet: Play itself must add the group and make it transparent, or the
    // element would be visible for a moment before fading in.
    EXPECT_FLOAT_EQ(w.Alpha(), 0.0f);
    w.h.Seconds(0.2);
    // Ends at 1 although the factor is 0, so a fixed fade does not take its end value from the
    // factor.
    EXPECT_FLOAT_EQ(w.Alpha(), 1.0f);

    w.animator->Play("out", w.element);
    // The second fade must reuse the group that the first one added.
    EXPECT_EQ(w.element->GetComponents<UI::CanvasGroup>().size(), 1u);
    w.h.Seconds(0.2);
    EXPECT_FLOAT_EQ(w.Alpha(), 0.0f);
}

TEST(GUIAnimator, FromMotionsRunFromTheFactorToTheCurrentValue) {
    AnimatorWorld w;
    w.element->Transform().SetLocalPosition({0, 40, 0});
    w.animator->motions = {MakeMotion("enter", Type::MoveY, -200.0f, 0.2f),
                           MakeMotion("enter", Type::Scale, 0.5f, 0.2f), MakeMotion("enter", Type::Fade, 0.0f, 0.2f)};
    // Swaps the ends of each motion: y goes from -200 to the 40 set above, scale from 0.5 to 1 and
    // alpha from 0 to 1. The start values apply within Play, before any frame.
    for (Motion& m : w.animator->motions) m.from = true;
    w.animator->Play("enter", w.element);
    EXPECT_FLOAT_EQ(w.element->Transform().LocalPosition().y, -200.0f);
    EXPECT_FLOAT_EQ(w.Scale(), 0.5f);
    EXPECT_FLOAT_EQ(w.Alpha(), 0.0f);
    w.h.Seconds(0.2);
    EXPECT_FLOAT_EQ(w.element->Transform().LocalPosition().y, 40.0f);
    EXPECT_FLOAT_EQ(w.Scale(), 1.0f);
    EXPECT_FLOAT_EQ(w.Alpha(), 1.0f);
}

TEST(GUIAnimator, DelaysWaitBeforeAndAfterTheMotion) {
    AnimatorWorld w;
    Motion m = MakeMotion("slide", Type::MoveX, 100.0f, 0.2f);
    m.startDelay = 0.5f;
    m.endDelay = 1.0f;
    w.animator->motions = {m};
    // The timeline is a wait until 0.5 s, the move until 0.7 s and the end delay until 1.7 s. The
    // checks on the active count therefore fall at 1.69 s and 1.71 s.
    w.animator->Play("slide", w.element);
    w.h.Seconds(0.5);
    EXPECT_FLOAT_EQ(w.element->Transform().LocalPosition().x, 0.0f);
    w.h.Seconds(0.2);
    EXPECT_FLOAT_EQ(w.element->Transform().LocalPosition().x, 100.0f);
    w.h.Seconds(0.99);
    EXPECT_GT(Tween::Manager::Current().ActiveCount(), 0);  // the sequence still runs its end delay
    w.h.Seconds(0.02);
    EXPECT_EQ(Tween::Manager::Current().ActiveCount(), 0);
}

TEST(GUIAnimator, WithoutALiveElementTheAnimatorMovesItself) {
    AnimatorWorld w;
    w.animator->motions = {MakeMotion("self", Type::MoveX, 30.0f, 0.1f)};
    w.animator->motions[0].element = w.element;
    // Destroyed at once, so the motion's reference is already dead when Play looks at it and the
    // animator's own object is moved instead. w.element must not be used after this.
    w.h.World().DestroyImmediate(*w.element);
    w.animator->Play("self");
    w.h.Seconds(0.1);
    EXPECT_FLOAT_EQ(w.animator->GetObject().Transform().LocalPosition().x, 30.0f);
}

TEST(GUIAnimator, AutoPlayPlaysTheActiveMotionOnEnabling) {
    TestSupport::Harness h{0.01};
    // The fields are filled in between BeginBuild and EndBuild so that they are in place when
    // enabling reads them. Alpha is 0 straight after EndBuild, without a frame.
    h.World().BeginBuild();
    auto& animator = h.World().CreateObject("Intro").AddComponent<GUIAnimator>();
    animator.autoPlay = true;
    animator.activeMotion = "in";
    animator.motions = {MakeMotion("in", Type::FixedFadeIn, 0.0f, 0.1f)};
    h.World().EndBuild();
    ASSERT_NE(animator.GetObject().GetComponent<UI::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(animator.GetObject().GetComponent<UI::CanvasGroup>()->Alpha(), 0.0f);
}

TEST(GUIAutomaton, EachElementPlaysTheMastersMotionsOnItself) {
    TestSupport::Harness h{0.01};
    Engine::Object& masterObject = h.World().CreateObject("Master");
    auto& animator = masterObject.AddComponent<GUIAnimator>();
    animator.motions = {MakeMotion("grow", Type::Scale, 2.0f, 0.1f), MakeMotion("shift", Type::MoveX, 50.0f, 0.1f),
                        MakeMotion("unused", Type::MoveY, 50.0f, 0.1f)};
    auto& master = masterObject.AddComponent<GUIAutomatonMaster>();
    // Two entries share the name "pop" and both must play, giving scale 2 and x 50. The entry
    // "other" is not asked for, so y stays 0.
    master.automatons = {{"pop", {"grow"}}, {"pop", {"shift"}}, {"other", {"unused"}}};
    Engine::Object& a = h.World().CreateObject("A");
    Engine::Object& b = h.World().CreateObject("B");
    for (Engine::Object* o : {&a, &b}) o->AddComponent<Tarvel::OrinUI::GUIAutomaton>().automatonMaster = master;

    a.GetComponent<Tarvel::OrinUI::GUIAutomaton>()->Play("pop");
    b.GetComponent<Tarvel::OrinUI::GUIAutomaton>()->Play("pop");
    h.Seconds(0.1);
    for (Engine::Object* o : {&a, &b}) {
        EXPECT_FLOAT_EQ(o->Transform().LocalScale().x, 2.0f);
        EXPECT_FLOAT_EQ(o->Transform().LocalPosition().x, 50.0f);
        EXPECT_FLOAT_EQ(o->Transform().LocalPosition().y, 0.0f);
    }
    // The motions name no element, so playing them on the animator's own object would show up here
    // as a scale of 2.
    EXPECT_FLOAT_EQ(masterObject.Transform().LocalScale().x, 1.0f);
}

TEST(GUIAutomaton, MissingPartsAreLoggedNotFollowed) {
    TestSupport::Harness h;
    auto& master = h.World().CreateObject("Lonely").AddComponent<GUIAutomatonMaster>();
    master.automatons = {{"pop", {"grow"}}};
    auto& automaton = h.World().CreateObject("Orphan").AddComponent<Tarvel::OrinUI::GUIAutomaton>();
    automaton.Play("pop");
    EXPECT_TRUE(h.Log().Contains("[GUIAutomaton] no automaton master on Orphan"));
    // With a master set, the next missing part is the GUIAnimator on the master's object, and the
    // message names that object and not the caller.
    automaton.automatonMaster = master;
    automaton.Play("pop");
    EXPECT_TRUE(h.Log().Contains("[GUIAutomatonMaster] no GUIAnimator on Lonely"));
}

TEST(GUIBillboard, TakesTheMainCamerasTurnAfterTheUpdates) {
    TestSupport::Harness h;
    Engine::Object& cam = h.World().CreateObject("Camera");
    cam.AddComponent<UI::Camera>();
    cam.Transform().SetLocalRotationZ(30.0f);
    Engine::Object& parent = h.World().CreateObject("Parent");
    // The parent's turn makes the check meaningful: to reach 30 degrees in the world the label
    // needs 20 of its own, and copying the camera's 30 would give 40.
    parent.Transform().SetLocalRotationZ(10.0f);
    Engine::Object& label = h.World().CreateObject("Label", &parent);
    auto& billboard = label.AddComponent<Tarvel::OrinUI::GUIBillboard>();
    // The camera is found when the component is added, which is why it was created first.
    EXPECT_EQ(billboard.targetCamera.Get(), cam.GetComponent<UI::Camera>());
    h.Frame();
    EXPECT_NEAR(label.Transform().WorldRotationZ(), 30.0f, 1e-4f);
}

}  // namespace
