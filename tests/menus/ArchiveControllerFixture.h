/*
 * Builds an archive screen and gives tests two readers for what it shows. The constructor fixes
 * the clock, resets the static services and writes the saved progress before the screen exists,
 * then wires states, manager, calendar, archive and month header in one build and runs a frame.
 * Tests drive the calendar or the month switch and call Stars or Header to read the result. The
 * clock, preferences and application settings are shared by the whole process, so two of these
 * worlds should not live at once.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/content/GameState.h"
#include "game/content/SaveLoadManager.h"
#include "menus/ArchiveController.h"
#include "menus/GameManager.h"
#include "menus/MonthSwitch.h"
#include "platform/app/Application.h"
#include "platform/app/Preferences.h"
#include "platform/time/FakeClock.h"
#include "tests/support/Harness.h"
#include "toolkit/calendar/CalendarDay.h"
#include "toolkit/calendar/TavCalendar.h"
#include "toolkit/screens/GUIStateManager.h"

namespace ArchiveTest {

using Crossword::UI::ArchiveController;
using Engine::DateTime;
using Tarvel::TavCalendar::CalendarDay;
using Tarvel::TavCalendar::TavCalendar;

// Stars compares against these exact values, so they must differ from each other and from the
// colour of an image that nobody has painted.
inline const Engine::Color Gained{1, 0.8f, 0, 1};
inline const Engine::Color Available{0.5f, 0.5f, 0.5f, 1};

// The archive screen on a clock standing at `now`: a 42-cell calendar with three stars a cell, the month
// header, and a save holding the given daily progress (pack, short id, progress).
struct ArchiveWorld {
    ArchiveWorld(DateTime now, std::vector<std::tuple<std::string, std::string, float>> progress)
        : clock(std::make_shared<Engine::FakeClock>(now)) {
        // Set before the world gets its objects, so that whatever reads the time while they are
        // built sees `now`.
        Engine::Clock::SetCurrent(clock);
        Engine::Preferences::UseMemory();
        Engine::Application::Reset();
        Engine::Application::SetPersistentDataPath(h.DataDir() / "data");
        Engine::World& w = h.World();
        save = &w.CreateObject("SaveLoadManager").AddComponent<Crossword::SaveLoadManager>();
        // Saved before the calendar and the archive controller are created, so that the first
        // painting already finds the progress.
        for (const auto& [pack, id, value] : progress) save->SavePuzzleProgress(pack, id, value, false);

        // The calendar and the archive controller are added to active objects and get their
        // references afterwards, so the wiring sits inside one build that ends before the first
        // frame.
        w.BeginBuild();
        states = &w.CreateObject("States").AddComponent<::GUIStateManager>();
        Engine::Object& managerObject = w.CreateObject("GameManager");
        // Kept inactive, as it serves just to carry the state and the screen manager.
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<Crossword::GameManager>();
        manager->gameState = &state;
        manager->guiStateManager = states;
        Engine::Object& root = w.CreateObject("Calendar");
        calendar = &root.AddComponent<TavCalendar>();
        // No call here hands the cells to the calendar; they are placed under its root, where it
        // has to find them.
        for (std::size_t i = 0; i < TavCalendar::CellCount; ++i) {
            Engine::Object& o = w.CreateObject("Day", &root);
            auto& day = o.AddComponent<CalendarDay>();
            day.dayNumberFrame = &w.CreateObject("Frame", &o).AddComponent<UI::Image>();
            day.dayNumberText = &w.CreateObject("Number", &o).AddComponent<UI::Label>();
            Engine::Object& stars = w.CreateObject("Stars", &o);
            day.starsHolder = &stars;
            for (int s = 0; s < 3; ++s)
                day.stars.emplace_back(&w.CreateObject("Star", &stars).AddComponent<UI::Image>());
            day.noPuzzlesHolder = &w.CreateObject("NoPuzzles", &o);
            day.gainedStarColor = Gained;
            day.availableStarColor = Available;
        }
        archiveObject = &w.CreateObject("Archive");
        archive = &archiveObject->AddComponent<ArchiveController>();
        archive->gameManager = manager;
        archive->calendar = calendar;
        Engine::Object& header = w.CreateObject("MonthSwitch");
        monthSwitch = &header.AddComponent<MonthSwitch>();
        monthSwitch->tavCalendar = calendar;
        monthSwitch->prevMonthButton = &w.CreateObject("Prev", &header);
        monthSwitch->nextMonthButton = &w.CreateObject("Next", &header);
        monthSwitch->todayButton = &w.CreateObject("Today", &header);
        monthSwitch->monthText = &w.CreateObject("Title", &header).AddComponent<UI::Label>();
        w.EndBuild();
        // One frame lets the calendar lay out its month and the archive paint it before a test
        // looks.
        h.Frame();
    }
    ~ArchiveWorld() {
        // Runs while the harness and its world still exist, since members are destroyed after the
        // destructor's body. The next test then starts without this clock and data path.
        Engine::Clock::SetCurrent(nullptr);
        Engine::Application::Reset();
        Engine::Preferences::UseMemory();
    }

    // Gained stars of the cell showing `date`.
    int Stars(DateTime date) const {
        // Gives 0 to 3 for a painted cell, -1 if no cell shows the date and -2 if a star has
        // neither colour, so a test that expects 0 also proves that the cell was painted. The date
        // must match DayDate exactly, time of day included.
        for (const auto& day : calendar->calendarDays) {
            if (day->DayDate() != date) continue;
            int n = 0;
            for (const auto& star : day->stars) {
                if (star->Color() == Gained)
                    ++n;
                else if (star->Color() != Available)
                    return -2;  // never painted
            }
            return n;
        }
        return -1;
    }
    // "prev next today title", with "-" for a hidden button.
    std::string Header() const {
        // Each button's part ends in a space, so with all three hidden the result is "- - - "
        // followed by the title.
        return std::string(monthSwitch->prevMonthButton->ActiveSelf() ? "prev " : "- ") +
               (monthSwitch->nextMonthButton->ActiveSelf() ? "next " : "- ") +
               (monthSwitch->todayButton->ActiveSelf() ? "today " : "- ") + monthSwitch->monthText->Text();
    }

    TestSupport::Harness h{0.01};
    std::shared_ptr<Engine::FakeClock> clock;
    Crossword::SaveLoadManager* save = nullptr;
    Crossword::GameState state;
    ::GUIStateManager* states = nullptr;
    Crossword::GameManager* manager = nullptr;
    TavCalendar* calendar = nullptr;
    Engine::Object* archiveObject = nullptr;
    ArchiveController* archive = nullptr;
    MonthSwitch* monthSwitch = nullptr;
};

}  // namespace ArchiveTest
