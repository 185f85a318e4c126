/*
 * Builds the home screen's strip of daily puzzles in a headless world and checks its cells, star
 * display, taps and rebuild at midnight. The controller feeds a list view with copies of three
 * templates: today, a past day and the link to all days. Tests set the state or change references
 * before Start(), since the first frame builds the cells. Two times are at play, the harness's
 * game time and the fake wall clock, and the midnight tests move them together or apart to reach
 * both ways a rebuild can be triggered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/content/GameState.h"
#include "menus/HomeDailyCellViewAllDays.h"
#include "menus/HomeDailyCellViewDay.h"
#include "menus/HomeDailyCellViewFirstDay.h"
#include "menus/HomeDailyScrollerController.h"
#include "platform/render/Bitmap.h"
#include "platform/time/FakeClock.h"
#include "tests/support/Harness.h"
#include "toolkit/screens/GUIStateManager.h"
#include "toolkit/widgets/DockManager.h"

namespace {

using Crossword::UI::HomeDailyScrollerController;
using Engine::DateTime;

// The home strip as the scene builds it: a list tall enough to show every cell, three templates with three
// stars each where they have stars, on a clock standing at `now`.
struct StripWorld {
    explicit StripWorld(DateTime now) : clock(std::make_shared<Engine::FakeClock>(now)) {
        // Installed before the world is built, so nothing created below can read the real date.
        Engine::Clock::SetCurrent(clock);
        Engine::World& w = h.World();
        // Components get their references after they are added, so the whole scene is wired
        // between BeginBuild and EndBuild, before the first frame runs.
        w.BeginBuild();
        states = &w.CreateObject("States").AddComponent<::GUIStateManager>();
        dock = &w.CreateObject("Dock").AddComponent<Tarvel::TavUI::DockManager>();
        Engine::Object& templates = w.CreateObject("Templates");
        // The holder is inactive so the templates themselves stay out of sight and only their
        // copies in the list count.
        templates.SetActive(false);
        Engine::Object& first = w.CreateObject("FirstDay", &templates);
        auto& firstView = first.AddComponent<HomeDailyCellViewFirstDay>();
        firstView.dayNameText = &w.CreateObject("DayName", &first).AddComponent<UI::Label>();
        firstView.yearText = &w.CreateObject("Year", &first).AddComponent<UI::Label>();
        Engine::Object& day = w.CreateObject("Day", &templates);
        auto& dayView = day.AddComponent<HomeDailyCellViewDay>();
        dayView.dayNameText = &w.CreateObject("DayName", &day).AddComponent<UI::Label>();
        for (int i = 0; i < 3; ++i) {
            firstView.stars.emplace_back(&w.CreateObject("Star", &first).AddComponent<UI::Image>());
            dayView.stars.emplace_back(&w.CreateObject("Star", &day).AddComponent<UI::Image>());
        }
        firstView.starAvailableSprite = dayView.starAvailableSprite = on;
        firstView.starNotAvailableSprite = dayView.starNotAvailableSprite = off;
        auto& allView = w.CreateObject("AllDays", &templates).AddComponent<HomeDailyCellViewAllDays>();

        Engine::Object& list = w.CreateObject("Scroller");
        // The cells need 500 + 7 * 250 = 2250 units, so a height of 2400 keeps them all active at
        // once. In a shorter list Views() would miss the ones outside the visible part.
        list.Transform().SetFixed({0.5f, 0.5f}, {1000, 2400});
        scroller = &list.AddComponent<UI::ListView>();
        stripObject = &w.CreateObject("Strip");
        controller = &stripObject->AddComponent<HomeDailyScrollerController>();
        controller->scroller = scroller;
        controller->guiStateManager = states;
        controller->gameState = &state;
        controller->dailyCellViewFirstDayPrefab = &firstView;
        controller->dailyCellViewDayPrefab = &dayView;
        controller->dailyCellViewAllDaysPrefab = &allView;
        w.EndBuild();
    }
    // The clock is global, so it is taken out again before the next test.
    ~StripWorld() { Engine::Clock::SetCurrent(nullptr); }

    // The first frame starts the strip.
    void Start() { h.Frame(); }
    template <typename View>
    std::vector<View*> Views() const {
        // Keeps the list order and skips cells of other kinds, so index 0 among the past days is
        // yesterday, not today.
        std::vector<View*> out;
        for (auto* v : scroller->ActiveCellViews())
            if (auto* view = dynamic_cast<View*>(v)) out.push_back(view);
        return out;
    }
    std::vector<std::string> StarNames(const std::vector<Engine::Ref<UI::Image>>& stars) const {
        std::vector<std::string> out;
        // A star without a sprite becomes "-", which tells it apart from one painted "off".
        for (const auto& s : stars) out.push_back(s->Sprite() ? s->Sprite()->Name() : "-");
        return out;
    }
    // Game time and the wall clock move together, as on a device.
    void Seconds(double s) {
        // The wall clock jumps first and the frames follow, so a midnight call made during those
        // frames already reads the new date.
        clock->AdvanceSeconds(s);
        h.Seconds(s);
    }

    TestSupport::Harness h{0.01};
    std::shared_ptr<Engine::FakeClock> clock;
    // The sprites differ only by name, which is what StarNames() compares.
    std::shared_ptr<const Render::Sprite> on = Render::Sprite::FromBitmap(Render::Bitmap(1, 1), "on");
    std::shared_ptr<const Render::Sprite> off = Render::Sprite::FromBitmap(Render::Bitmap(1, 1), "off");
    Crossword::GameState state;
    ::GUIStateManager* states = nullptr;
    Tarvel::TavUI::DockManager* dock = nullptr;
    UI::ListView* scroller = nullptr;
    Engine::Object* stripObject = nullptr;
    HomeDailyScrollerController* controller = nullptr;
};

TEST(HomeDailyScrollerController, ShowsTodaySixPastDaysAndAllDays) {
    StripWorld f(DateTime(2024, 1, 10, 15, 30, 0));
    f.Start();
    std::vector<std::string> names;
    std::vector<float> sizes;
    for (auto* v : f.scroller->ActiveCellViews()) names.push_back(v->GetObject().Name());
    // Index 8 is one past the last cell; the controller still answers with the ordinary 250 for
    // it.
    for (int i = 0; i < 9; ++i) sizes.push_back(f.controller->GetCellViewSize(*f.scroller, i));
    // Today, six past days and the link to all days make eight.
    EXPECT_EQ(f.controller->GetNumberOfCells(*f.scroller), 8);
    EXPECT_EQ(names, (std::vector<std::string>{"[NewDay]", "[Day]", "[Day]", "[Day]", "[Day]", "[Day]", "[Day]",
                                               "[AllDays]"}));
    EXPECT_EQ(sizes, (std::vector<float>{500, 250, 250, 250, 250, 250, 250, 250, 250}));

    auto first = f.Views<HomeDailyCellViewFirstDay>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->dayNameText->Text(), "10 Ocak Çarşamba");
    EXPECT_EQ(first[0]->yearText->Text(), "2024");
    auto days = f.Views<HomeDailyCellViewDay>();
    ASSERT_EQ(days.size(), 6u);
    EXPECT_EQ(days[0]->dayNameText->Text(), "Salı");
    // Six days before the 10th is the 4th. The cells keep the clock's time of day instead of
    // cutting it to midnight.
    EXPECT_EQ(days[5]->dateTime, DateTime(2024, 1, 4, 15, 30, 0));
    EXPECT_EQ(days[5]->dayNameText->Text(), "Perşembe");
}

TEST(HomeDailyScrollerController, PaintsOneStarPerCompletedDaily) {
    StripWorld f(DateTime(2024, 1, 10, 15, 30, 0));
    // Keys start with the two-digit day of the month. A puzzle counts as completed only above
    // 0.999, so 0.9991 earns a star and 0.999 does not. Stars fill from the left by count: "09_db"
    // alone lights yesterday's first star, not its third.
    f.state.puzzleDailyProgressListThisWeek = {{"10_ds", 1.0f}, {"10_dm", 0.9991f}, {"10_db", 0.999f}, {"09_db", 1.0f}};
    f.Start();
    EXPECT_EQ(f.StarNames(f.Views<HomeDailyCellViewFirstDay>()[0]->stars),
              (std::vector<std::string>{"on", "on", "off"}));
    EXPECT_EQ(f.StarNames(f.Views<HomeDailyCellViewDay>()[0]->stars), (std::vector<std::string>{"on", "off", "off"}));
}

TEST(HomeDailyScrollerController, TappingADaySelectsItsDateAndTheDailyScreen) {
    StripWorld f(DateTime(2024, 1, 10, 15, 30, 0));
    f.Start();
    // Index 1 is two days back, so the selected date is the 8th.
    f.Views<HomeDailyCellViewDay>()[1]->OnClick();
    EXPECT_EQ(f.state.selectedCalendarDate, DateTime(2024, 1, 8, 15, 30, 0));
    EXPECT_EQ(f.states->activeState, "daily_puzzle_select");
    f.Views<HomeDailyCellViewFirstDay>()[0]->OnClick();
    EXPECT_EQ(f.state.selectedCalendarDate, DateTime(2024, 1, 10, 15, 30, 0));
}

TEST(HomeDailyScrollerController, AllDaysCellTapsTheDockOnlyWhenThereIsOne) {
    StripWorld f(DateTime(2024, 1, 10, 15, 30, 0));
    // Set before Start(), because the controller hands the dock on to the cell when the cell is
    // made.
    f.controller->dockManager = f.dock;
    f.Start();
    EXPECT_EQ(f.Views<HomeDailyCellViewAllDays>()[0]->dockManager.Get(), f.dock);
    f.Views<HomeDailyCellViewAllDays>()[0]->OnClick();
    EXPECT_EQ(f.h.Log().Count("click"), 1u);
    // With the reference cleared a tap must do nothing, so the count in the log stays at one.
    f.Views<HomeDailyCellViewAllDays>()[0]->dockManager = nullptr;
    f.Views<HomeDailyCellViewAllDays>()[0]->OnClick();
    EXPECT_EQ(f.h.Log().Count("click"), 1u);
}

TEST(HomeDailyScrollerController, AMissingTemplateLeavesOnlyItsCellOut) {
    StripWorld f(DateTime(2024, 1, 10, 15, 30, 0));
    // The gap is logged and skipped; the other cells must still be built.
    f.controller->dailyCellViewAllDaysPrefab = nullptr;
    f.Start();
    EXPECT_EQ(f.Views<HomeDailyCellViewDay>().size(), 6u);
    EXPECT_TRUE(f.Views<HomeDailyCellViewAllDays>().empty());
    EXPECT_TRUE(f.h.Log().Contains("[HomeDailyScrollerController] no cell template for [AllDays]"));
}

TEST(HomeDailyScrollerController, RebuildsAtMidnightAndSchedulesTheNext) {
    // Thirty seconds before midnight gives a short first delay. The next one, planned at midnight
    // itself, is a full day of 86400 seconds.
    StripWorld f(DateTime(2024, 1, 10, 23, 59, 30));
    f.Start();
    EXPECT_TRUE(f.h.Log().Contains("Scheduled midnight task to run in 30 seconds."));
    // Stops half a second short, to show that the rebuild does not come early.
    f.Seconds(29.5);
    EXPECT_FALSE(f.h.Log().Contains("Midnight task executed successfully."));
    f.Seconds(0.5);
    EXPECT_TRUE(f.h.Log().Contains("Midnight task executed successfully."));
    EXPECT_TRUE(f.h.Log().Contains("Scheduled midnight task to run in 86400 seconds."));
    // One more frame lets the list show the cells of the new date.
    f.h.Frame();
    EXPECT_EQ(f.Views<HomeDailyCellViewFirstDay>()[0]->dayNameText->Text(), "11 Ocak Perşembe");
}

// The scheduled call counts game time and would still be about thirty seconds away, so the rebuild
// must come from comparing dates on the wall clock.
TEST(HomeDailyScrollerController, TheWallClockRebuildsAfterALongGapBetweenFrames) {
    StripWorld f(DateTime(2024, 1, 10, 23, 59, 30));
    f.Start();
    // Asleep over midnight: hours pass on the wall clock, one frame of game time.
    f.clock->Advance(Engine::TimeSpan::FromHours(8));
    f.h.Frame();
    EXPECT_TRUE(f.h.Log().Contains("Midnight task executed successfully."));
    f.h.Frame();
    EXPECT_EQ(f.Views<HomeDailyCellViewFirstDay>()[0]->dayNameText->Text(), "11 Ocak Perşembe");
    // The game-time call of the old schedule does not rebuild a second time.
    f.h.Seconds(31);
    // The 31 seconds above pass the moment the first schedule was due, so a leftover call would
    // have raised the count to two.
    EXPECT_EQ(f.h.Log().Count("Midnight task executed successfully."), 1);
}

TEST(HomeDailyScrollerController, EnabledWithAStaleDateItRebuilds) {
    StripWorld f(DateTime(2024, 1, 10, 22, 0, 0));
    f.Start();
    f.stripObject->SetActive(false);
    // Three hours take the clock from 22:00 to 01:00 on the 11th while the strip is disabled, so
    // enabling it has to notice the old date.
    f.Seconds(3 * 3600);
    f.stripObject->SetActive(true);
    f.h.Frame();
    EXPECT_EQ(f.Views<HomeDailyCellViewFirstDay>()[0]->dayNameText->Text(), "11 Ocak Perşembe");
}

TEST(HomeDailyScrollerController, DisablingCancelsTheMidnightRebuild) {
    StripWorld f(DateTime(2024, 1, 10, 23, 59, 30));
    f.Start();
    f.stripObject->SetActive(false);
    // Midnight passes while the strip is disabled, and neither the log nor the pending calls may
    // show a trace of the task.
    f.Seconds(60);
    EXPECT_FALSE(f.h.Log().Contains("Midnight task executed successfully."));
    EXPECT_FALSE(f.controller->IsInvoking(HomeDailyScrollerController::MidnightInvokeKey));
}

}  // namespace
