#include <gtest/gtest.h>

#include "tests/game/play/PlayScreenFixture.h"
#include "tests/support/TwinRenderer.h"

namespace {

// The mini fixture's play screen, every frame drawn in part into one bitmap and whole into another.
struct TwinPlayScreen {
    TwinPlayScreen() : w(PlayScreenTests::MiniPuzzle(), "0", 720, 1280), twin(720, 1280) {
        w.renderer->SetRenderer(&twin);
        w.renderer->RequestRedraw();
        w.harness.Frame();
    }
    ~TwinPlayScreen() { w.renderer->SetRenderer(&w.counting); }

    PlayScreenTests::PlayScreenWorld w;
    TestSupport::TwinRenderer twin;
};

// Selecting, typing right and wrong letters, the solved word's effect and a second word: every frame of
// it, tweens and key presses included, must match a whole redraw.
TEST(PlayScreenPartialRedrawTest, EveryFrameOfPlayMatchesAWholeRedraw) {
    TwinPlayScreen s;
    PlayScreenTests::PlayScreenWorld& w = s.w;
    w.TapClue(12, true);
    EXPECT_EQ(s.twin.FirstMismatch(), "") << "a clue selected";
    w.TypeOnKeyboard("HAT");
    EXPECT_TRUE(s.twin.LastWasDamage()) << "a key press draws only what it changed";
    EXPECT_EQ(s.twin.FirstMismatch(), "") << "letters typed";
    w.TypeOnKeyboard("K");
    w.Tap(*w.Key("[backspace]"));
    w.TypeOnKeyboard("AY");
    w.harness.Seconds(0.6);
    EXPECT_EQ(s.twin.FirstMismatch(), "") << "a word solved and its effect";
    w.TapClue(36, true);
    w.TypeOnKeyboard("RAKIT");
    w.harness.Seconds(0.6);
    EXPECT_EQ(s.twin.FirstMismatch(), "") << "a second word, one letter wrong";
    EXPECT_GT(s.twin.DamagedFrames(), 20);
}

}  // namespace
