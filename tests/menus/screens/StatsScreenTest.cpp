/*
 * Checks that the statistics page turns saved progress and play times into its rows of text, and
 * compares its look with four golden images. `StatsWorld` first writes a small save through
 * `SaveLoadManager`, then builds the page over a `GameState` that lists one pack. `Rows` reads the
 * shown cells back as strings, so a test can compare the page with a plain list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/content/GameState.h"
#include "game/content/PlayTimeKeys.h"
#include "game/content/PuzzlePackData.h"
#include "game/content/SaveLoadManager.h"
#include "menus/StatCellViewItem.h"
#include "menus/screens/StatsScreen.h"
#include "tests/menus/screens/ScreenFixture.h"

namespace {

using Crossword::UI::StatsScreen;
using Engine::DateTime;

// The statistics page over a save with three pack puzzles (two solved) and one daily puzzle started.
struct StatsWorld : ScreenTests::ScreenWorld {
    explicit StatsWorld(std::string_view theme = "light", int width = 1080, int height = 1920)
        : ScreenWorld(theme, DateTime(2024, 5, 15, 10, 0, 0), width, height) {
        Engine::World& w = harness.World();
        // ScreenWorld left the build open. It is closed here so that the save manager gets a frame
        // in a running world before it is used, and opened again below for the page.
        w.EndBuild();
        auto& save = w.CreateObject("SaveLoadManager").AddComponent<Crossword::SaveLoadManager>();
        harness.Frame();
        // Progress of 1.0 counts as solved, 0.4 and 0.5 as started only: four puzzles begun and
        // two completed, hence the 50 % in the rows.
        save.SavePuzzleProgress("tr_pp_1", "1", 1.0f, false);
        save.SavePuzzleProgress("tr_pp_1", "2", 1.0f, false);
        save.SavePuzzleProgress("tr_pp_1", "3", 0.4f, false);
        save.SavePuzzleProgress("tr_dp2405", "14_ds", 0.5f, false);
        auto& store = Crossword::SaveLoadManager::FileStore();
        // Times are in seconds. 5025 is 1 h 23 min 45 s, shown as "1 sa 23 dk" without the
        // seconds; 1450 over 2 completed puzzles is 725, or "12 dk 5 sn"; 545 is "9 dk 5 sn".
        store.SetFloat(Crossword::PlayTimeKeys::Total, 5025.0f, save.storeSettings);
        store.SetFloat(Crossword::PlayTimeKeys::CompletedSum, 1450.0f, save.storeSettings);
        store.SetInt(Crossword::PlayTimeKeys::CompletedCount, 2, save.storeSettings);
        store.SetFloat(Crossword::PlayTimeKeys::Shortest, 545.0f, save.storeSettings);
        auto pack = std::make_shared<Crossword::PuzzlePackData>();
        pack->id = "tr_pp_1";
        state.puzzlePackDataArray = {pack};
        w.BeginBuild();
        // The page is given the address of `state`, which is a member so that it lives on after
        // this constructor.
        parts = StatsScreen::Build(w, *page, &state);
        Finish();
    }

    // "title = value" of every row shown.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        // Cells of another type are skipped. A row without a sprite gets a suffix, so comparing
        // the text also catches a missing icon.
        for (auto* v : parts.scroller->ActiveCellViews())
            if (auto* row = dynamic_cast<Crossword::UI::StatCellViewItem*>(v))
                out.push_back(row->titleText->Text() + " = " + row->valueText->Text() +
                              (row->iconImage->Sprite() ? "" : " (no icon)"));
        return out;
    }

    Crossword::GameState state;
    StatsScreen::Parts parts;
};

TEST(StatsScreen, ShowsTheFiguresOfTheSave) {
    StatsWorld f;
    // The whole list is compared, so the number of rows, their order, their texts and their icons
    // all have to match.
    EXPECT_EQ(f.Rows(), (std::vector<std::string>{
                            "Oynamaya başlanan = 4 adet",
                            "Tamamlanan = 2 adet",
                            "Tamamlama oranı = % 50",
                            "Ortalama bulmaca çözme süresi = 12 dk 5 sn",
                            "En kısa süre = 9 dk 5 sn",
                            "Toplam bulmaca çözme süresi = 1 sa 23 dk",
                        }));
}

TEST(StatsScreen, WithoutAGameStateItShowsTheSceneFigures) {
    // Uses the plain fixture, with no save manager added and no game state passed; the page still
    // has to be built between the constructor and `Finish`.
    ScreenTests::ScreenWorld w("light", DateTime(2024, 5, 15, 10, 0, 0));
    const auto parts = StatsScreen::Build(w.harness.World(), *w.page);
    w.Finish();
    ASSERT_TRUE(parts.controller->stats);
    EXPECT_EQ(parts.controller->stats->totalPlayed, 0);
}

// The temporary world lives to the end of the full expression, so it is torn down after the
// comparison.
TEST(StatsScreenGolden, Light) { StatsWorld("light").ExpectGolden("statistics_light.png"); }
TEST(StatsScreenGolden, Dark) { StatsWorld("dark").ExpectGolden("statistics_dark.png"); }
TEST(StatsScreenGolden, SmallLight) { StatsWorld("light", 540, 960).ExpectGolden("statistics_light_540.png"); }
TEST(StatsScreenGolden, SmallDark) { StatsWorld("dark", 540, 960).ExpectGolden("statistics_dark_540.png"); }

}  // namespace
