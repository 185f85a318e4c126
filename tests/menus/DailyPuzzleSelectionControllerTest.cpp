/*
 * Checks the screen that offers one day's puzzles: its date texts, the stars, locks and progress
 * of its buttons, and what a tap does. SelectionWorld saves the progress, wires the screen while
 * it is disabled and then enables it, which is when the controller takes the selected date and
 * paints the buttons. Looks turns the buttons into short strings, so a whole row of them can be
 * compared at once. To make the screen take up a changed state, a test disables it and enables it
 * again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/content/GameState.h"
#include "game/content/SaveLoadManager.h"
#include "menus/DailyPuzzleButton.h"
#include "menus/DailyPuzzleSelectionController.h"
#include "menus/GameManager.h"
#include "platform/app/Application.h"
#include "platform/app/Preferences.h"
#include "tests/support/Harness.h"
#include "toolkit/screens/GUIStateManager.h"

namespace {

using Crossword::UI::DailyPuzzleButton;
using Crossword::UI::DailyPuzzleSelectionController;
using Engine::DateTime;

const Engine::Color OpenFace{0, 1, 0, 1};
const Engine::Color LockedFace{1, 0, 0, 1};

// The daily selection screen over a save holding `progress` for 5 January 2024 (none: no saved month),
// with `buttons` puzzle buttons; the game manager is only a holder of the state and the screen manager.
struct SelectionWorld {
    // progress may hold at most three values, since its index picks one of the three codes below.
    // An entry without a value is not saved at all, though the screen shows it like a saved 0.
    explicit SelectionWorld(std::vector<std::optional<float>> progress, int buttonCount = 3) {
        Engine::Preferences::UseMemory();
        Engine::Application::Reset();
        Engine::Application::SetPersistentDataPath(h.DataDir() / "data");
        Engine::World& w = h.World();
        save = &w.CreateObject("SaveLoadManager").AddComponent<Crossword::SaveLoadManager>();
        const char* codes[] = {"ds", "dm", "db"};
        // For {nullopt, 1.0} this skips "05_ds" and saves "05_dm" alone.
        for (std::size_t i = 0; i < progress.size(); ++i)
            if (progress[i]) save->SavePuzzleProgress("tr_dp2401", std::string("05_") + codes[i], *progress[i], false);
        // The 9:00 is carried into activeDate unchanged, while the ids of the saved puzzles hold
        // just the month and the day.
        state.selectedCalendarDate = DateTime(2024, 1, 5, 9, 0, 0);

        w.BeginBuild();
        states = &w.CreateObject("States").AddComponent<::GUIStateManager>();
        Engine::Object& managerObject = w.CreateObject("GameManager");
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<Crossword::GameManager>();
        manager->gameState = &state;
        manager->guiStateManager = states;
        screen = &w.CreateObject("DailySelect");
        // Disabled until everything is wired, because enabling makes the controller subscribe to
        // the buttons and paint them.
        screen->SetActive(false);
        controller = &screen->AddComponent<DailyPuzzleSelectionController>();
        controller->gameManager = manager;
        controller->dateText = &w.CreateObject("Date", screen).AddComponent<UI::Label>();
        controller->dayText = &w.CreateObject("Day", screen).AddComponent<UI::Label>();
        for (int i = 0; i < buttonCount; ++i) {
            Engine::Object& o = w.CreateObject("Puzzle", screen);
            auto& b = o.AddComponent<DailyPuzzleButton>();
            b.lockIcon = &w.CreateObject("Lock", &o);
            b.starIcon = &w.CreateObject("Star", &o);
            b.progressIcon = &w.CreateObject("Progress", &o);
            // The fill sits under the progress icon and so disappears with it, which is why Looks
            // tests the icon before it reads the fill.
            b.progressFill = &w.CreateObject("Fill", b.progressIcon.Get()).AddComponent<UI::Image>();
            b.faceImage = &w.CreateObject("Face", &o).AddComponent<UI::Image>();
            b.backImage = &w.CreateObject("Back", &o).AddComponent<UI::Image>();
            b.buttonFaceColor = OpenFace;
            b.lockedFaceColor = LockedFace;
            // The place in this list becomes the button's index, and index 2 is the one that can
            // be locked.
            controller->buttons.emplace_back(&b);
        }
        w.EndBuild();
        screen->SetActive(true);
    }
    ~SelectionWorld() {
        // Drops the process-wide data path and preferences, so that the next test does not start
        // with the settings of this one.
        Engine::Application::Reset();
        Engine::Preferences::UseMemory();
    }

    // Each button as "star|lock|progress fill" ("-" for a hidden progress indicator).
    std::vector<std::string> Looks() const {
        std::vector<std::string> out;
        for (const auto& b : controller->buttons) {
            std::string look = b->starIcon->ActiveSelf() ? "star" : "-";
            look += b->lockIcon->ActiveSelf() ? "|lock" : "|-";
            // The fill is cut to three characters, not rounded: 0.999 becomes "0.999000" and then
            // "0.9".
            look +=
                b->progressIcon->ActiveSelf() ? "|" + std::to_string(b->progressFill->FillAmount()).substr(0, 3) : "|-";
            out.push_back(look);
        }
        return out;
    }

    TestSupport::Harness h{0.01};
    Crossword::SaveLoadManager* save = nullptr;
    Crossword::GameState state;
    ::GUIStateManager* states = nullptr;
    Crossword::GameManager* manager = nullptr;
    Engine::Object* screen = nullptr;
    DailyPuzzleSelectionController* controller = nullptr;
};

TEST(DailyPuzzleSelectionController, ShowsTheSelectedDate) {
    SelectionWorld f({});
    EXPECT_EQ(f.controller->activeDate, DateTime(2024, 1, 5, 9, 0, 0));
    // The day has two digits, and the names of month and weekday are Turkish; 5 January 2024 was a
    // Friday.
    EXPECT_EQ(f.controller->dateText->Text(), "05 Ocak 2024");
    EXPECT_EQ(f.controller->dayText->Text(), "Cuma");
}

TEST(DailyPuzzleSelectionController, PaintsProgressStarsAndTheThirdPuzzleLock) {
    struct Case {
        std::vector<std::optional<float>> progress;
        std::vector<std::string> looks;
    };
    // 0.999 still shows as progress, while 0.9991 earns the star. The third puzzle opens once two
    // of the three are complete: in the third row these are the second puzzle and the third
    // itself. A star or a lock hides the progress, and an unsaved puzzle looks like one at 0.
    const std::vector<Case> cases = {
        {{1.0f, 1.0f, 0.0f}, {"star|-|-", "star|-|-", "-|-|0.0"}},
        {{1.0f, 0.5f, 0.0f}, {"star|-|-", "-|-|0.5", "-|lock|-"}},
        {{0.999f, 0.9991f, 1.0f}, {"-|-|0.9", "star|-|-", "star|-|-"}},
        // The third puzzle's own completion counts, but one is not enough.
        {{0.0f, 0.0f, 1.0f}, {"-|-|0.0", "-|-|0.0", "star|lock|-"}},
        {{}, {"-|-|0.0", "-|-|0.0", "-|lock|-"}},
        {{std::nullopt, 1.0f}, {"-|-|0.0", "star|-|-", "-|lock|-"}},
    };
    for (const Case& c : cases) {
        SelectionWorld f(c.progress);
        // An empty list has no first element to read, so the message shows -1 for it, as it does
        // for an unsaved first puzzle.
        EXPECT_EQ(f.Looks(), c.looks) << "first progress " << (c.progress.empty() ? -1.0f : c.progress[0].value_or(-1));
    }
}

TEST(DailyPuzzleSelectionController, LockedButtonUsesLockedColoursAndOnlyIndexTwoLocks) {
    // Nothing is completed here, yet the fourth button stays open, so the lock belongs to index 2
    // and not to the buttons after it.
    SelectionWorld f({}, 4);
    EXPECT_EQ(f.controller->buttons[2]->faceImage->Color(), LockedFace);
    EXPECT_EQ(f.controller->buttons[1]->faceImage->Color(), OpenFace);
    EXPECT_TRUE(f.controller->buttons[2]->isLocked);
    EXPECT_FALSE(f.controller->buttons[3]->isLocked);
    EXPECT_EQ(f.controller->buttons[3]->index, 3);
}

TEST(DailyPuzzleSelectionController, LockedTapShowsThePopupOpenTapStartsThePuzzle) {
    // One completed puzzle is not enough, so the third button is locked and the second, at 0.5, is
    // open.
    SelectionWorld f({1.0f, 0.5f});
    f.controller->buttons[2]->OnClick();
    EXPECT_EQ(f.states->activeState, "popup_locked_daily_puzzle");
    f.controller->buttons[1]->OnClick();
    // The started id joins the month's pack and the day's short id with a dash: "tr_dp2401" and
    // "05_dm".
    EXPECT_EQ(f.state.activePuzzleId, "tr_dp2401-05_dm");
}

TEST(DailyPuzzleSelectionController, ListensToTheButtonsOnlyWhileEnabled) {
    SelectionWorld f({1.0f, 0.5f});
    f.screen->SetActive(false);
    // The button still reacts to the call, but the controller gave up its subscription when it was
    // disabled, so no popup opens.
    f.controller->buttons[2]->OnClick();
    EXPECT_NE(f.states->activeState, "popup_locked_daily_puzzle");
    EXPECT_EQ(f.controller->buttons[2]->OnClickEvent.ListenerCount(), 0u);
}

TEST(DailyPuzzleSelectionController, WithoutASelectedDateShowsToday) {
    SelectionWorld f({});
    // The date is read on enabling, so it is removed while the screen is off. The first enabling
    // had a date and logged nothing of this kind, which is why the line is expected once.
    f.screen->SetActive(false);
    f.state.selectedCalendarDate.reset();
    f.screen->SetActive(true);
    EXPECT_EQ(f.controller->activeDate.Date(), DateTime::Today());
    EXPECT_EQ(f.h.Log().Count("[DailyPuzzleSelectionController] no selected calendar date; showing today"), 1u);
}

}  // namespace
