/*
 * Drives the hint controller through its three requests (one letter, the selected word, five
 * letters) and checks the revealed cells, the grid events, the popup state and the pause that
 * follows a hint. HintRig puts the controller on the grid of PlayFixture, with a fake manager for
 * the pause and a scripted random source for the draws. The puzzle has to be loaded before cells
 * are filled, and the script set before the request. The random source is shared beyond the rig,
 * so the rig takes it out again when it ends.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/play/HintController.h"
#include "game/play/IHintCooldown.h"
#include "platform/math/Random.h"
#include "tests/game/play/PlayFixture.h"
#include "toolkit/screens/GUIStateManager.h"

namespace {

// Letter cells of the small fixture puzzle, and the selected word after loading: Down 1-5-9-13.
const std::vector<int> kLetterCells = {1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};

// Stands in for the in-game manager: the test opens and closes the pause.
class FakeInGameManager : public Engine::Component, public Crossword::IHintCooldown {
    ENGINE_COMPONENT(FakeInGameManager)
public:
    bool CanUseHint() const override { return canUseHint; }
    // No clock ends this pause: after one hint the flag stays false until the test sets it back.
    void UsedHint() override {
        canUseHint = false;
        ++usedHints;
    }
    bool canUseHint = true;
    int usedHints = 0;
};

// Gives scripted positions (0 once the script has run out) and records every range asked for.
class ScriptedRandom : public Engine::Random {
public:
    explicit ScriptedRandom(std::vector<int> picks) : Random(1), picks_(std::move(picks)) {}
    int Range(int minInclusive, int maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        // The script holds offsets from the lower bound, not cell numbers, and they are not
        // checked against maxExclusive. With seven candidates left, 0 to 6 are the positions that
        // fit.
        const int pick = next_ < picks_.size() ? picks_[next_++] : 0;
        return minInclusive + pick;
    }
    std::vector<std::pair<int, int>> ranges;

private:
    std::vector<int> picks_;
    std::size_t next_ = 0;
};

struct HintRig {
    HintRig() {
        Engine::World& world = f.harness.World();
        world.BeginBuild();
        states = &world.CreateObject("States").AddComponent<GUIStateManager>();
        manager = &world.CreateObject("In-game manager").AddComponent<FakeInGameManager>();
        hints = &world.CreateObject("Hints").AddComponent<Crossword::HintController>();
        // References are set before EndBuild, so the controller is wired by the time the build is
        // over.
        hints->guiStateManager = states;
        hints->gridManager = f.grid;
        world.EndBuild();
        // The popup starts open, so the change to "game" shows that a request has closed it.
        states->activeState = "popup_hint";
    }
    ~HintRig() { Engine::Random::SetShared(nullptr); }

    // The rig keeps no pointer to the generator it returns; the shared slot of Random does. Read
    // the ranges before another script is set or the rig ends.
    ScriptedRandom& Script(std::vector<int> picks) {
        auto random = std::make_shared<ScriptedRandom>(std::move(picks));
        Engine::Random::SetShared(random);
        return *random;
    }
    // Every letter cell right except the listed empty and wrong ones.
    void Fill(std::initializer_list<int> empty, std::initializer_list<int> wrong) {
        // Order matters: every cell is made right first, then the exceptions overwrite it. A cell
        // named in both lists would end up wrong, not empty.
        for (int c : kLetterCells) f.Cell(c).SetUserValue(f.Cell(c).correctValue);
        for (int c : empty) f.Cell(c).SetUserValue(std::nullopt);
        for (int c : wrong) f.Cell(c).SetUserValue("X");
    }
    std::vector<int> Empty() const {
        return Select([this](int c) { return f.Letter(c).empty(); });
    }
    std::vector<int> Wrong() const {
        // An empty cell does not count as wrong, so Empty and Wrong have no cell in common.
        return Select([this](int c) { return !f.Letter(c).empty() && !f.grid->IsLetterCorrect(c); });
    }
    // Walks kLetterCells in its ascending order, so the lists the tests expect must be ascending
    // too.
    template <typename P>
    std::vector<int> Select(P pred) const {
        std::vector<int> out;
        for (int c : kLetterCells)
            if (pred(c)) out.push_back(c);
        return out;
    }

    PlayFixture f;
    GUIStateManager* states = nullptr;
    FakeInGameManager* manager = nullptr;
    Crossword::HintController* hints = nullptr;
};

using Ranges = std::vector<std::pair<int, int>>;

TEST(HintControllerTest, FiveLettersAreDrawnFromTheEmptyCellsFirst) {
    HintRig rig;
    ASSERT_TRUE(rig.f.Load(SmallPuzzle()));
    // Seven empty cells are more than the five needed, so the wrong cell 11 must stay out of the
    // draw.
    rig.Fill({3, 4, 6, 7, 10, 12, 14}, {11});
    ScriptedRandom& random = rig.Script({6, 0, 2, 1, 0});
    rig.hints->OnReveal5LettersRequested();

    // Each draw is over all remaining candidates: 14, then 3, 7, 6, 4.
    EXPECT_EQ(random.ranges, (Ranges{{0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}}));
    EXPECT_EQ(rig.Empty(), (std::vector<int>{10, 12}));
    EXPECT_EQ(rig.Wrong(), (std::vector<int>{11}));
    EXPECT_EQ(rig.states->activeState, "game");
    EXPECT_EQ(rig.manager->usedHints, 1);
}

TEST(HintControllerTest, WrongCellsMakeUpTheFiveWhenTooFewAreEmpty) {
    HintRig rig;
    ASSERT_TRUE(rig.f.Load(SmallPuzzle()));
    // Two empty cells leave three to find among four wrong ones. Picks 2, 0 and 1 take 11 from {3,
    // 7, 11, 15}, 3 from {3, 7, 15} and 15 from {7, 15}. Those three draws and five over the
    // joined list make eight, and cell 7 stays wrong.
    rig.Fill({6, 10}, {3, 7, 11, 15});
    // Wrong cells 11, 3 and 15 join the candidates; then all five are revealed in some order.
    ScriptedRandom& random = rig.Script({2, 0, 1, 4, 0, 0, 0, 0});
    rig.hints->OnReveal5LettersRequested();

    EXPECT_EQ(random.ranges, (Ranges{{0, 4}, {0, 3}, {0, 2}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}));
    EXPECT_TRUE(rig.Empty().empty());
    EXPECT_EQ(rig.Wrong(), (std::vector<int>{7}));
    EXPECT_EQ(rig.manager->usedHints, 1);
}

TEST(HintControllerTest, FewerThanFiveOpenCellsAreAllRevealed) {
    struct Case {
        std::initializer_list<int> empty;
        std::initializer_list<int> wrong;
        std::size_t draws;
    };
    // Two wrong cells cost four draws: two to join the candidates and two to be revealed. A single
    // empty cell costs one, a fully right grid none.
    const Case cases[] = {{{6}, {}, 1}, {{}, {3, 7}, 4}, {{}, {}, 0}};
    for (const Case& c : cases) {
        HintRig rig;
        ASSERT_TRUE(rig.f.Load(SmallPuzzle()));
        rig.Fill(c.empty, c.wrong);
        ScriptedRandom& random = rig.Script({});
        rig.hints->OnReveal5LettersRequested();
        EXPECT_EQ(random.ranges.size(), c.draws);
        EXPECT_TRUE(rig.Empty().empty());
        EXPECT_TRUE(rig.Wrong().empty());
        // Even a hint that found nothing to reveal starts the pause.
        EXPECT_EQ(rig.manager->usedHints, 1);
    }
}

TEST(HintControllerTest, FiveLettersThatSolveTheSelectedWordTestItAsTyped) {
    HintRig rig;
    ASSERT_TRUE(rig.f.Load(SmallPuzzle()));
    // With exactly five empty cells all are revealed, whatever is drawn. The event log is created
    // after this line, so the setup is not counted.
    rig.Fill({1, 5, 9, 13, 15}, {});
    EventLog events(*rig.f.grid);
    rig.Script({});
    rig.hints->OnReveal5LettersRequested();
    EXPECT_EQ(events.Count("correct letter"), 5u);
    EXPECT_EQ(events.Count("correct word"), 1u);
    EXPECT_FALSE(rig.f.grid->userCanEditGrid);
}

TEST(HintControllerTest, TheLetterAndWordHintsRevealTheSelection) {
    HintRig rig;
    ASSERT_TRUE(rig.f.Load(SmallPuzzle()));
    rig.hints->OnRevealLetterRequested();
    EXPECT_EQ(rig.f.Letter(1), "A");
    EXPECT_EQ(rig.f.grid->selectedCellIndex, 5);  // moved on as after a typed letter
    EXPECT_EQ(rig.states->activeState, "game");
    EXPECT_EQ(rig.manager->usedHints, 1);

    // The first hint switched the flag off; left so, the word request would only close the popup.
    rig.manager->canUseHint = true;
    EventLog events(*rig.f.grid);
    rig.hints->OnRevealWordRequested();
    for (int c : {1, 5, 9, 13}) EXPECT_TRUE(rig.f.grid->IsLetterCorrect(c)) << c;
    EXPECT_EQ(events.Count("correct word"), 1u);
    EXPECT_EQ(rig.manager->usedHints, 2);
}

TEST(HintControllerTest, AHintDuringThePauseOnlyClosesThePopup) {
    using Request = void (Crossword::HintController::*)();
    for (Request request :
         {&Crossword::HintController::OnRevealLetterRequested, &Crossword::HintController::OnRevealWordRequested,
          &Crossword::HintController::OnReveal5LettersRequested}) {
        // A new rig per request, because the request before has already closed its popup.
        HintRig rig;
        ASSERT_TRUE(rig.f.Load(SmallPuzzle()));
        rig.manager->canUseHint = false;
        EventLog events(*rig.f.grid);
        (rig.hints->*request)();
        EXPECT_EQ(rig.states->activeState, "game");
        EXPECT_TRUE(events.events.empty());
        EXPECT_EQ(rig.Empty().size(), kLetterCells.size());
        EXPECT_EQ(rig.manager->usedHints, 0);
    }
}

TEST(HintControllerTest, AMissingManagerOrGridDropsTheHintWithALogLine) {
    {
        HintRig rig;
        ASSERT_TRUE(rig.f.Load(SmallPuzzle()));
        // rig.manager points to a destroyed component from here on, so the checks read the log,
        // the grid and the states instead.
        rig.f.harness.World().DestroyImmediate(rig.manager->GetObject());
        rig.hints->OnRevealLetterRequested();
        EXPECT_TRUE(rig.f.harness.Log().Contains("HintController found no in-game manager; the hint is dropped."));
        EXPECT_EQ(rig.f.Letter(1), "");
        EXPECT_EQ(rig.states->activeState, "game");
    }
    {
        HintRig rig;
        ASSERT_TRUE(rig.f.Load(SmallPuzzle()));
        // Each missing reference is logged by itself. Without a grid the pause does not start,
        // unlike a hint that merely finds no open cell.
        rig.hints->gridManager = nullptr;
        rig.hints->guiStateManager = nullptr;
        rig.hints->OnReveal5LettersRequested();
        EXPECT_TRUE(rig.f.harness.Log().Contains("HintController has no grid manager; the hint is dropped."));
        EXPECT_TRUE(rig.f.harness.Log().Contains("HintController has no screen-state manager; the hint popup stays."));
        EXPECT_EQ(rig.manager->usedHints, 0);
    }
}

}  // namespace
