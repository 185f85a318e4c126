/*
 * Checks how a puzzle named on the command line is parsed and then opened through the real
 * start-up. The first tests work on plain values: identifiers, arguments and a clock driven by a
 * variable. The later ones build a StartUp, which registers the scenes, installs the opener and
 * starts the first scene, then run frames until the wanted scene is active and read the game state
 * picked up on the way. The current clock is shared by the whole process, so a test that needs a
 * fixed date sets it before StartUp, whose destructor clears it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/CommandLine.h"
#include "app/PuzzleOpener.h"
#include "app/Scenes.h"
#include "game/content/GameState.h"
#include "menus/GameManager.h"
#include "platform/app/Application.h"
#include "platform/engine/Time.h"
#include "platform/time/GameTimeClock.h"
#include "tests/support/Harness.h"

namespace {

// An unset and an empty variable both fall back to the current directory, so without it the tests
// must be run from the source folder.
std::filesystem::path SourceDir() {
    const char* dir = std::getenv("BULMACA_SOURCE_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

TEST(PuzzleOpener, ParsesPackAndDailyIdentifiers) {
    const auto pack = App::PuzzleOpener::Parse("tr_pp_1-12");
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->IsDaily());
    EXPECT_EQ(pack->packId, "tr_pp_1");
    EXPECT_EQ(pack->puzzleId, "tr_pp_1-12");

    // The digits after dp are year and month, and the number after the dash is the day: 2308-15
    // gives 15 August 2023. The suffix picks the kind, dm being 1 here and db 2 in the next test.
    const auto daily = App::PuzzleOpener::Parse("tr_dp2308-15_dm");
    ASSERT_TRUE(daily);
    ASSERT_TRUE(daily->IsDaily());
    EXPECT_EQ(*daily->date, Engine::DateTime(2023, 8, 15));
    EXPECT_EQ(daily->kind, 1);
    EXPECT_EQ(daily->packId, "tr_dp2308");

    // Refused in turn: no dash, no number, not a number, zero, an unknown pack form, 30 February,
    // an unknown kind, no kind, and an empty text.
    for (const char* bad : {"tr_pp_1", "tr_pp_1-", "tr_pp_1-x", "tr_pp_1-0", "../x-1", "tr_dp2402-30_ds",
                            "tr_dp2308-15_dx", "tr_dp2308-15", ""})
        EXPECT_FALSE(App::PuzzleOpener::Parse(bad)) << bad;
}

TEST(PuzzleOpener, NowAndOpenOnTheCommandLine) {
    const auto c = App::CommandLine::Parse({"--now", "2024-03-05 14:30", "--open", "tr_dp2403-05_db"});
    EXPECT_TRUE(c.error.empty()) << c.error;
    ASSERT_TRUE(c.now);
    EXPECT_EQ(*c.now, Engine::DateTime(2024, 3, 5, 14, 30, 0));
    ASSERT_TRUE(c.open);
    EXPECT_EQ(c.open->kind, 2);
    // --now needs a real date together with a time, and --open needs a well-formed puzzle id. The
    // last case has no value at all, which is why the message below checks the size first.
    for (const auto& args : {std::vector<std::string>{"--now", "2024-03-05"},
                             {"--now", "2024-02-30 10:00"},
                             {"--now", "5 March"},
                             {"--open", "tr_pp_1"},
                             {"--open"}}) {
        const auto e = App::CommandLine::Parse(args);
        EXPECT_FALSE(e.error.empty()) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

TEST(PuzzleOpener, TheGameTimeClockStartsAtItsTimeAndAdvancesWithGameTime) {
    double elapsed = 0;
    // The clock asks the function on each reading. Ninety seconds after 23:59:00 is 00:00:30 on
    // the next day, so the date has to roll over too.
    Engine::GameTimeClock clock(Engine::DateTime(2024, 3, 5, 23, 59, 0), [&] { return elapsed; });
    EXPECT_EQ(clock.Now(), Engine::DateTime(2024, 3, 5, 23, 59, 0));
    elapsed = 90;
    EXPECT_EQ(clock.Now(), Engine::DateTime(2024, 3, 6, 0, 0, 30));
}

// The whole start-up, headless, on the shipped content: "Intro", the placeholder "Menu", then "Game".
struct StartUp {
    // The order matters: assets and scenes must be in place, and the opener installed, before the
    // first scene starts.
    explicit StartUp(std::optional<App::PuzzleOpener::Request> request) {
        Engine::Application::SetAssetsPath(SourceDir() / "assets");
        App::RegisterScenes(h.World(), true);
        App::PuzzleOpener::Install(h.World(), std::move(request));
        App::StartFirstScene(h.World());
    }
    // Drops the clock a test may have set, which would otherwise carry its date into the next
    // test.
    ~StartUp() { Engine::Clock::SetCurrent(nullptr); }

    // Runs frames until the scene is active (at most 600); keeps the shared state when the menu has it.
    bool RunUntil(std::string_view scene) {
        for (int i = 0; i < 600; ++i) {
            // Searched before the scene check on each frame, because the managers belong to the
            // menu and may be gone once the game is active. The last pointer found is kept.
            for (Crossword::GameManager* m : h.World().FindObjectsOfType<Crossword::GameManager>())
                if (m->gameState) state = m->gameState;
            if (h.World().ActiveSceneName() == scene) return true;
            h.Frame();
        }
        return false;
    }

    TestSupport::Harness h;
    // Not owned, and null until a manager with a state has been seen, so tests assert it before
    // use.
    Crossword::GameState* state = nullptr;
};

TEST(PuzzleOpener, OpenAPackPuzzleOnceTheMenuHasStarted) {
    StartUp s(App::PuzzleOpener::Parse("tr_pp_1-3"));
    ASSERT_TRUE(s.RunUntil("Game"));
    ASSERT_TRUE(s.state);
    EXPECT_EQ(s.state->activePackId, "tr_pp_1");
    EXPECT_EQ(s.state->activePuzzleId, "tr_pp_1-3");
    EXPECT_EQ(s.state->selectedPack, "tr_pp_1");
    EXPECT_EQ(s.state->continuePuzzleId, "tr_pp_1-3") << "the puzzle list's click makes it the one to continue";
    EXPECT_TRUE(s.h.Log().Contains("Opening puzzle tr_pp_1-3"));

    // A script given with --open starts in the first frame after the game scene has started.
    EXPECT_FALSE(App::PuzzleOpener::GameStarted(s.h.World()));
    s.h.Frame();
    EXPECT_TRUE(App::PuzzleOpener::GameStarted(s.h.World()));
}

TEST(PuzzleOpener, OpenADailyPuzzleWithItsDateAndKindAtTheGivenTime) {
    // Set before StartUp so that the menu already starts on this date. The puzzle is of 4 March
    // and today is the 5th, which keeps the selected date and the played date apart.
    Engine::Clock::SetCurrent(std::make_shared<Engine::GameTimeClock>(Engine::DateTime(2024, 3, 5, 14, 30, 0),
                                                                      [] { return Engine::Time::TimeSinceStart(); }));
    StartUp s(App::PuzzleOpener::Parse("tr_dp2403-04_db"));
    ASSERT_TRUE(s.RunUntil("Game"));
    ASSERT_TRUE(s.state);
    EXPECT_EQ(s.state->activePackId, "tr_dp2403");
    EXPECT_EQ(s.state->activePuzzleId, "tr_dp2403-04_db");
    ASSERT_TRUE(s.state->selectedCalendarDate);
    EXPECT_EQ(*s.state->selectedCalendarDate, Engine::DateTime(2024, 3, 4));
    ASSERT_FALSE(s.state->playedDates.empty());
    EXPECT_EQ(s.state->playedDates.back(), Engine::DateTime(2024, 3, 5)) << "the menu's today comes from --now";
}

TEST(PuzzleOpener, WithoutTheMenuTheContinuePuzzleOpensAndOpensAgainAfterLeaving) {
    StartUp s(std::nullopt);
    ASSERT_TRUE(s.RunUntil("Game"));
    ASSERT_TRUE(s.state);
    EXPECT_EQ(s.state->activePuzzleId, s.state->continuePuzzleId);
    EXPECT_EQ(s.state->activePuzzleId, "tr_pp_1-1");

    // Leaving the game for the menu placeholder never ends on an empty screen: the puzzle opens again.
    s.h.World().LoadScene("Menu");
    // Menu is awaited first because RunUntil returns at once for a scene that is already active,
    // and the game being left could pass for the reopened one.
    ASSERT_TRUE(s.RunUntil("Menu"));
    ASSERT_TRUE(s.RunUntil("Game"));
}

}  // namespace
