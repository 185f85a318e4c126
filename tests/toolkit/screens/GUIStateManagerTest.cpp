/*
 * Checks how GUIStateManager moves between named lists of screens. SetState changes the names,
 * runs the hide events of screens the new state lacks, then shows the missing ones one after
 * another as their delays pass. The world records each event as a line, such as "S1-" for a hide,
 * "S3+" for a show or "change B<A" for a transition, and Take returns the lines gathered since the
 * last call. Most checks therefore compare both the recorded lines and which screen objects are
 * active. Several tests pin down that names and visible screens can part ways.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/screens/ScreensFixture.h"
#include "toolkit/screens/GUIStateManager.h"

namespace {

using ScreensTest::GUIScreen;
using ScreensTest::ScreenWorld;
using Lines = std::vector<std::string>;

bool Active(const GUIScreen& s) { return s.GetObject().ActiveSelf(); }

TEST(GUIStateManager, HidesWhatTheNewStateLacksAndShowsTheRestOneByOne) {
    ScreenWorld w;
    auto& s1 = w.Screen("S1", true);
    s1.hideDelay = 0.3f;
    s1.makeNextStateWait = true;
    s1.delayBeforeNextState = 0.2f;
    // The list limits an event to certain states: for a hide it is matched with the state being
    // entered, for a show with the state being left. Only "S1-toB" and "S3+fromA" may therefore
    // appear below.
    w.On(s1.hideEvents, {"B"}, "S1-toB");
    w.On(s1.hideEvents, {"C"}, "S1-toC");
    auto& s2 = w.Screen("S2", true);
    auto& s3 = w.Screen("S3", false);
    s3.showDelay = 0.1f;
    w.On(s3.showEvents, {"A"}, "S3+fromA");
    w.On(s3.showEvents, {"B"}, "S3+fromB");
    auto& s4 = w.Screen("S4", false);
    s4.showDelay = 0.2f;
    // S2 belongs to both states, so it is neither hidden nor shown and leaves no line.
    auto& m = w.Manager({{"A", {s1, s2}}, {"B", {s2, s3, s4}}});
    w.Start();

    m.SetState("B");
    // The hide events run inside the call; the deactivation and the shows follow.
    EXPECT_EQ(w.Take(), (Lines{"changed", "change B<A", "S1-", "S1-toB"}));
    EXPECT_EQ(m.activeState, "B");
    EXPECT_EQ(m.previousState, "A");
    EXPECT_TRUE(Active(s1));

    w.h.Seconds(0.29);
    EXPECT_TRUE(Active(s1));
    EXPECT_FALSE(Active(s3));
    EXPECT_TRUE(w.Take().empty());
    w.h.Frame();  // 0.3: S1's hide delay; the wait 0.2 plus S3's delay 0.1
    EXPECT_FALSE(Active(s1));
    EXPECT_TRUE(Active(s3));
    EXPECT_EQ(w.Take(), (Lines{"S3+", "S3+fromA", "activated"}));

    // Show delays add up along the list: S3 appeared at 0.3 s, so S4 with its 0.2 is due at 0.5 s,
    // not 0.2 s after the change.
    w.h.Seconds(0.19);
    EXPECT_FALSE(Active(s4));
    w.h.Frame();  // 0.5: S4's own delay more
    EXPECT_TRUE(Active(s4));
    EXPECT_EQ(w.Take(), (Lines{"S4+", "activated"}));
    EXPECT_TRUE(Active(s2));  // shared: never touched

    w.h.Seconds(1.0);
    EXPECT_TRUE(w.Take().empty());
}

TEST(GUIStateManager, SettingTheActiveNameAgainDoesNothing) {
    ScreenWorld w;
    auto& s1 = w.Screen("S1", true);
    auto& m = w.Manager({{"A", {s1}}, {"B", {}}});
    w.Start();
    m.SetState("A");
    w.h.Seconds(0.1);
    EXPECT_TRUE(w.Take().empty());
    // Had the call been carried out, "changed" would have been recorded; previousState is already
    // "A" from the start, so it alone would prove nothing.
    EXPECT_EQ(m.previousState, "A");
}

TEST(GUIStateManager, AnUnknownNameChangesOnlyTheNamesAndLaterShowsTheWholeList) {
    ScreenWorld w;
    auto& s1 = w.Screen("S1", true);
    w.On(s1.showEvents, {"X"}, "S1+fromX");
    auto& s2 = w.Screen("S2", true);
    auto& s3 = w.Screen("S3", false);
    auto& m = w.Manager({{"A", {s1, s2}}, {"B", {s3}}});
    w.Start();

    m.SetState("X");
    EXPECT_EQ(m.activeState, "X");
    EXPECT_EQ(m.previousState, "A");
    w.h.Seconds(0.1);
    // No "change" line and no hide: without a state of that name there is no list to compare, so
    // the screens stay as they are.
    EXPECT_EQ(w.Take(), (Lines{"changed"}));
    EXPECT_TRUE(Active(s1));

    // No state is called X, so there is nothing to subtract and the whole list of A is shown, even
    // though S1 and S2 are already active. The show events still receive "X" as the name that was
    // left.
    m.SetState("A");
    w.h.Seconds(0.1);
    EXPECT_EQ(w.Take(), (Lines{"changed", "change A<X", "S1+", "S1+fromX", "activated", "S2+", "activated"}));
    EXPECT_TRUE(Active(s1));
    EXPECT_TRUE(Active(s2));
    EXPECT_FALSE(Active(s3));
}

// One row describes the screens being hidden, the next screen's own delay and the moment at which
// that screen must appear.
struct WaitCase {
    struct Hidden {
        bool makeNextStateWait;
        float delayBeforeNextState;
        float hideDelay;
    };
    std::vector<Hidden> hidden;
    float showDelay;
    double shownAfter;  // seconds after the change
};

class GUIStateManagerWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(GUIStateManagerWait, TheLongestAskedWaitComesBeforeTheFirstShow) {
    const WaitCase c = GetParam();
    ScreenWorld w;
    GUIStateManager::GUIState a{"A", {}};
    for (std::size_t i = 0; i < c.hidden.size(); ++i) {
        auto& s = w.Screen("H" + std::to_string(i), true);
        s.makeNextStateWait = c.hidden[i].makeNextStateWait;
        s.delayBeforeNextState = c.hidden[i].delayBeforeNextState;
        s.hideDelay = c.hidden[i].hideDelay;
        a.screens.emplace_back(s);
    }
    auto& next = w.Screen("N", false);
    next.showDelay = c.showDelay;
    auto& m = w.Manager({a, {"B", {next}}});
    w.Start();

    m.SetState("B");
    // Stops one frame of 0.01 s short, so the next screen has to appear exactly on the following
    // frame and not earlier.
    w.h.Seconds(c.shownAfter - 0.01);
    EXPECT_FALSE(Active(next));
    w.h.Frame();
    EXPECT_TRUE(Active(next));
}

// In the first row the longest wait counts, not the sum: 0.5 + 0.1 = 0.6, where adding both waits
// would give 0.8. In the second, the 0.9 is ignored because its flag is off, and the hide delay of
// 1.0 does not hold up the show.
INSTANTIATE_TEST_SUITE_P(
    Table, GUIStateManagerWait,
    ::testing::Values(WaitCase{{{true, 0.2f, 0.0f}, {true, 0.5f, 0.0f}}, 0.1f, 0.6},
                      // No wait asked, whatever the hide delay: a zero show delay still waits a frame.
                      WaitCase{{{false, 0.9f, 1.0f}}, 0.0f, 0.01}));

TEST(GUIScreen, TransitionListsLimitTheEvents) {
    ScreenWorld w;
    auto& s = w.Screen("S", true);
    w.On(s.showEvents, {"L"}, "fromL");
    w.On(s.hideEvents, {"G"}, "toG");
    w.Start();

    // Only "L" and "G" match the lists. Other names, and no name at all, run just the unrestricted
    // events, and repeated calls are not merged.
    s.Show("L");
    s.Show("M");
    s.Show(std::nullopt);
    s.Hide("G");
    s.Hide("H");
    s.Hide(std::nullopt);
    EXPECT_EQ(w.Take(), (Lines{"S+", "fromL", "S+", "S+", "S-", "toG", "S-", "S-"}));
}

TEST(GUIStateManager, EnablingSelectsTheStartStateByNameOnly) {
    ScreenWorld w;
    auto& s1 = w.Screen("S1", true);
    auto& s2 = w.Screen("S2", false);
    auto& m = w.Manager({{"A", {s1}}, {"B", {s2}}});
    w.Start();
    // No start state was chosen, so the first state's name was filled in.
    ASSERT_TRUE(m.startState.has_value());
    EXPECT_EQ(*m.startState, "A");
    EXPECT_EQ(m.activeState, "A");
    EXPECT_EQ(m.previousState, "A");

    m.SetState("B");
    w.h.Seconds(0.1);
    w.Take();
    // Enabling again puts the name back to the start state without running a transition. The
    // screens of B therefore stay up while activeState says "A".
    m.SetEnabled(false);
    m.SetEnabled(true);
    EXPECT_EQ(m.activeState, "A");
    w.h.Seconds(0.1);
    EXPECT_TRUE(w.Take().empty());
    EXPECT_FALSE(Active(s1));
    EXPECT_TRUE(Active(s2));
}

TEST(GUIStateManager, StartStateAndAutoStartComeFromTheSceneData) {
    ScreenWorld w;
    auto& chosen = w.Manager({{"A", {}}, {"B", {}}});
    chosen.startState = "B";
    auto& manual = w.Manager({{"A", {}}});
    // Without autoStart nothing is selected, and startState is not filled in from the first state
    // either.
    manual.autoStart = false;
    w.Start();
    EXPECT_EQ(chosen.activeState, "B");
    EXPECT_EQ(manual.activeState, "");
    EXPECT_FALSE(manual.startState.has_value());
}

TEST(GUIStateManager, SetToPreviousStateMovesOnlyTheName) {
    ScreenWorld w;
    auto& s1 = w.Screen("S1", true);
    auto& s2 = w.Screen("S2", false);
    auto& m = w.Manager({{"A", {s1}}, {"B", {s2}}});
    w.Start();
    m.SetState("B");
    w.h.Seconds(0.1);
    w.Take();

    // Only the name goes back, and S2 stays visible. The following SetState("A") then counts as
    // setting the active name again and does nothing, so it cannot bring S1 back.
    m.SetToPreviousState();
    EXPECT_EQ(m.activeState, "A");
    EXPECT_EQ(m.previousState, "A");
    m.SetState("A");
    w.h.Seconds(0.1);
    EXPECT_TRUE(w.Take().empty());
    EXPECT_FALSE(Active(s1));
    EXPECT_TRUE(Active(s2));
}

TEST(GUIStateManager, RepeatedNamesAreReportedAndLookupsTakeTheFirst) {
    ScreenWorld w;
    auto& s1 = w.Screen("S1", false);
    auto& s2 = w.Screen("S2", false);
    auto& m = w.Manager({{"A", {}}, {"B", {}}, {"B", {}}});
    // The repeated name is reported even though no state is selected at the start.
    m.autoStart = false;
    w.Start();
    EXPECT_TRUE(w.h.Log().Contains("[GUIStateManager] An item with the same key has already been added. Key: B"));

    m.AddScreen("B", s1);
    m.AddScreen("B", Engine::Ref<GUIScreen>());  // empty: ignored
    m.AddScreen("Z", s2);                        // unknown: ignored
    m.ClearScreens("Z");
    // The screen went into the first "B" at index 1; the second "B" at index 2 can never be
    // reached by name.
    ASSERT_EQ(m.states[1].screens.size(), 1u);
    EXPECT_EQ(m.states[1].screens[0].Get(), &s1);
    EXPECT_TRUE(m.states[2].screens.empty());
    m.ClearScreens("B");
    EXPECT_TRUE(m.states[1].screens.empty());
}

TEST(GUIStateManager, ScreensStillToShowMayBeEditedOrDestroyedMeanwhile) {
    ScreenWorld w;
    auto& s1 = w.Screen("S1", false);
    s1.showDelay = 0.1f;
    auto& s2 = w.Screen("S2", false);
    s2.showDelay = 0.1f;
    auto& s3 = w.Screen("S3", false);
    auto& late = w.Screen("Late", false);
    auto& m = w.Manager({{"A", {}}, {"B", {s1, s2, s3}}});
    w.Start();
    m.SetState("X");
    m.SetState("B");  // no state has the previous name: B's whole list
    w.Take();

    // The screens due were fixed when the state was set, so clearing the list does not cancel S1
    // and S3, and Late, added afterwards, is not shown. The destroyed S2 is passed over without a
    // line and does not stop S3 behind it.
    m.ClearScreens("B");
    m.AddScreen("B", late);
    w.h.World().Destroy(s2.GetObject());
    w.h.Seconds(0.5);
    EXPECT_EQ(w.Take(), (Lines{"S1+", "activated", "S3+", "activated"}));
    EXPECT_TRUE(Active(s1));
    EXPECT_TRUE(Active(s3));
    EXPECT_FALSE(Active(late));
}

TEST(GUIStateManager, AScreenShownAgainBeforeItsHideDelayStaysShown) {
    ScreenWorld w;
    auto& s1 = w.Screen("S1", true);
    s1.hideDelay = 0.3f;
    auto& s2 = w.Screen("S2", false);
    auto& m = w.Manager({{"A", {s1}}, {"B", {s2}}});
    w.Start();

    m.SetState("B");
    w.h.Seconds(0.1);
    // S1's deactivation is due at 0.3 s and the return to A comes at 0.1 s, so it must be called
    // off; otherwise S1 would vanish while its own state is active.
    m.SetState("A");
    w.h.Seconds(0.5);
    EXPECT_TRUE(Active(s1));
    EXPECT_FALSE(Active(s2));

    // A later hide still hides it.
    m.SetState("B");
    // Calling off the earlier hide must not stick: this one runs its full 0.3 s and takes effect.
    w.h.Seconds(0.5);
    EXPECT_FALSE(Active(s1));
    EXPECT_TRUE(Active(s2));
}

TEST(GUIStateManager, AnAbandonedStatesDelayedScreensNeverAppear) {
    ScreenWorld w;
    auto& s1 = w.Screen("S1", true);
    auto& late = w.Screen("Late", false);
    late.showDelay = 0.5f;
    auto& shared = w.Screen("Shared", false);
    shared.showDelay = 0.3f;
    auto& s3 = w.Screen("S3", false);
    auto& m = w.Manager({{"A", {s1}}, {"B", {late, shared}}, {"C", {shared, s3}}, {"D", {s3}}});
    w.Start();

    // B is left before its screens are due: C shows its own and the shared one B never showed.
    m.SetState("B");
    w.h.Seconds(0.1);
    EXPECT_TRUE(m.HasScreensToShow());
    // Late was due at 0.5 s and Shared at 0.8 s, so neither has been shown at 0.1 s. Shared is in
    // both lists, and comparing the lists alone would skip it, leaving it hidden in C. Late gets
    // no hide line, because it never appeared.
    m.SetState("C");
    w.h.Seconds(1.0);
    EXPECT_FALSE(Active(late));
    EXPECT_TRUE(Active(shared));
    EXPECT_TRUE(Active(s3));
    EXPECT_FALSE(m.HasScreensToShow());
    EXPECT_EQ(w.Take(), (Lines{"changed", "change B<A", "S1-", "changed", "change C<B", "Shared+", "activated", "S3+",
                               "activated"}));

    // Back and forth within a frame: only the state that holds shows anything.
    m.SetState("D");
    // Going through B queues Late and Shared again, and the move to A must drop both. Only S1 may
    // be active at the end, with nothing left to show.
    m.SetState("B");
    m.SetState("A");
    w.h.Seconds(1.0);
    EXPECT_TRUE(Active(s1));
    EXPECT_FALSE(Active(late));
    EXPECT_FALSE(Active(shared));
    EXPECT_FALSE(Active(s3));
    EXPECT_FALSE(m.HasScreensToShow());
}

}  // namespace
