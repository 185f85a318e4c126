/*
 * Builds a headless play screen for most tests, acts on it through taps, keys, direct grid calls
 * or theme switches, and reads the outcome back from the grid, clue panel, camera, tile sprites
 * and log. A tap runs two frames, down and up; other changes show after a `Frame` or `Seconds`
 * call, so a check placed before one sees the old state. Most cell numbers refer to the mini
 * puzzle drawn below, six cells to a row, so the cell under cell n is n + 6. The last two tests
 * build no screen: they load grid themes directly and check the values and the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/content/CellFlagsCodec.h"
#include "game/play/GridThemeAsset.h"
#include "platform/text/Utf8.h"
#include "tests/game/play/PlayScreenFixture.h"

namespace {

using Crossword::CellType;
using Crossword::GridManager;
using Crossword::PlayScreenBuilder;
using PlayScreenTests::PlayScreenWorld;
using PlayScreenTests::ShippedPuzzle;

// 7 x 6, indexes row by row:
//   [0 Başyapıt / Deniz giysisi] Ş  [2 Bitki bilimi / Marmara ilimiz] B  [4 Kuş örtüsü] T
//   M A Y O [10 Buğdaylı tatlı] Ü
//   [12 Antakya'nın ili / Acele] H A T A Y
//   T E L A Ş [23 Bahçe sınırı]
//   [24 Akıbet / Tercüme] S O N U Ç
//   Ç E V İ R İ
//   [36 Tenis sopası] R A K E T
std::string Puzzle() { return PlayScreenTests::MiniPuzzle(); }

// The saved flags of the letters as they stand: one per letter cell, set where the letter is correct.
std::string SavedFlags(const GridManager& grid) {
    // Clue cells add no flag, so a flag's position counts letter cells and is not a cell index. In
    // the mini puzzle cell 0 is a clue and cell 1 a letter.
    std::vector<bool> flags;
    for (const Crossword::GridCell* cell : grid.grid->GetCells())
        if (cell->cellType == CellType::Blank) flags.push_back(cell->IsCorrect());
    return Crossword::CellFlagsCodec::Encode(flags);
}

// Screen y grows upward here: the view's lower edge rests on the panel margin and its upper edge
// meets the top bar.
TEST(PlayScreenTest, TheCameraShowsTheGridCentredBetweenTheTopBarAndThePanelInsideTheSafeArea) {
    // Kept for the whole test: the fitters follow a change of the safe area.
    struct SafeArea {
        // Takes 60 off the bottom of the 1920 screen and 90 off the top, which leaves a height of
        // 1770. The expected values below use the same two insets.
        SafeArea() { UI::Screen::SetSafeArea({0.0f, 60.0f, 1080.0f, 1920.0f - 60.0f - 90.0f}); }
        ~SafeArea() { UI::Screen::ClearSafeArea(); }
    } safeArea;
    // Declared after `safeArea`, so the screen is built with the insets in force and is destroyed
    // before they are cleared.
    PlayScreenWorld w(ShippedPuzzle("tr_daily_db", "tr_daily_db-22"));
    const GridManager& grid = w.Grid();
    ASSERT_TRUE(grid.isGridGenerated);
    const UI::Camera& camera = *w.screen.camera;
    const Engine::Rect view = camera.PixelRect();
    const float panelTop = 60.0f + PlayScreenBuilder::PlayMargin;
    const float barBottom = 1920.0f - 90.0f - PlayScreenBuilder::TopBarHeight;
    EXPECT_NEAR(view.y, panelTop, 0.5f);
    EXPECT_NEAR(view.y + view.height, barBottom, 0.5f);
    EXPECT_NEAR(view.x, 0.0f, 0.5f);
    EXPECT_NEAR(view.width, 1080.0f, 0.5f);

    // The grid's centre at the viewport's centre, and its full height in view.
    const float frame = Crossword::GridBackdrop::Frame;
    // A cell is one unit wide and centred on its position, so the grid's edge lies half a unit
    // before the first cell's centre, and the backdrop's frame lies beyond that. The same start
    // serves x and y; the far corner adds the columns or rows and a frame on both sides.
    const float left = grid.gridBorder - 0.5f - frame;
    const Engine::Vec2 low = camera.WorldToScreenPoint({left, left, 0.0f});
    const Engine::Vec2 high =
        camera.WorldToScreenPoint({left + grid.gridCols + 2 * frame, left + grid.gridRows + 2 * frame, 0.0f});
    EXPECT_NEAR((low.x + high.x) * 0.5f, view.x + view.width * 0.5f, 1.0f);
    EXPECT_NEAR((low.y + high.y) * 0.5f, view.y + view.height * 0.5f, 1.0f);
    EXPECT_GE(low.y, panelTop - 1.0f);
    EXPECT_LE(high.y, barBottom + 1.0f);
    // The keyboard's keys stand on the banner's room, inside the safe area.
    float lowestKey = 1920.0f;
    // Starts from the screen height and takes the lowest key centre, skipping empty slots. That
    // centre has to fall within the bottom third of the keyboard's height.
    for (const auto& key : w.screen.keyboard->actualKeys)
        if (key) lowestKey = std::min(lowestKey, UI::ScreenGeometry::ScreenCenter(key->GetObject())->y);
    EXPECT_GT(lowestKey, 60.0f + PlayScreenBuilder::BannerRoom);
    EXPECT_LT(lowestKey, 60.0f + PlayScreenBuilder::BannerRoom + PlayScreenBuilder::KeyboardHeight / 3.0f);
}

// The fit depends on the viewport changing, not on each frame: a frame with the same viewport must
// leave the player's zoom alone, while a changed one replaces it.
TEST(PlayScreenTest, ANewViewportFitsTheCameraAgainBeforeTheFrameIsDrawn) {
    PlayScreenWorld w(Puzzle());
    UI::Camera& camera = *w.screen.camera;
    const float fitted = camera.OrthographicSize();
    ASSERT_GT(fitted, 0.0f);
    // A zoom of the player's stays while the viewport does.
    camera.SetOrthographicSize(fitted * 0.5f);
    w.harness.Frame();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), fitted * 0.5f);
    // Only the fitter's margin is changed, never the camera, so a new orthographic size can come
    // only from the camera answering its new viewport.
    w.screen.sizeAreaFitter->SetBottomMargin(PlayScreenBuilder::FullScreenMargin);
    w.harness.Frame();
    // Compared with the halved zoom and not with `fitted`, because the larger or smaller viewport
    // may rightly need another size than the first one.
    EXPECT_NE(camera.OrthographicSize(), fitted * 0.5f);
    EXPECT_GT(camera.OrthographicSize(), 0.0f);
}

// One theme name selects both the interface theme and the grid theme. Cell 1 is a letter tile and
// cell 0 a clue tile, so both kinds are checked.
TEST(PlayScreenTest, TilesTakeTheGridThemeOfTheActiveInterfaceTheme) {
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        PlayScreenWorld w(Puzzle(), "0", 1080, 1920, theme);
        const GridManager& grid = w.Grid();
        EXPECT_EQ(grid.activeGridTheme, theme);
        ASSERT_TRUE(grid.autoNextWord);
        EXPECT_TRUE(grid.autoNextWord->Value());
        const Crossword::BlankTile& tile = *grid.grid->GetCell(1)->blankTile;
        ASSERT_TRUE(tile.tileTheme);
        const Engine::Color cursor = tile.tileTheme->GetTileColor("cursor").background;
        // The cursor sprite takes the background of the "cursor" entry; its label colour plays no
        // part here.
        EXPECT_EQ(tile.cursorObj->GetComponent<UI::SpriteRenderer>()->Color(), cursor);
        EXPECT_EQ(grid.grid->GetCell(0)->GetTile()->tileTheme->colors.front().name, "clue");
    }
}

// Tile parts are made when first shown: those made before a live theme switch are recoloured, those made
// after it, or in the same frame before it, take the new theme.
TEST(PlayScreenTest, TilePartsFollowALiveThemeSwitchWheneverTheyAreMade) {
    PlayScreenWorld w(Puzzle());
    GridManager& grid = w.Grid();
    auto& library = *TavTools::TavTheme::ThemeLibrary::Instance();
    // `ASSERT_TRUE` needs a function returning void, so these lambdas use `EXPECT_TRUE` and return
    // a default colour when the part is absent instead of dereferencing null.
    const auto highlightOf = [&](int cell) {
        const Crossword::BlankTile& tile = *grid.grid->GetCell(cell)->blankTile;
        EXPECT_TRUE(tile.highlightObj && tile.highlightObj->ActiveSelf()) << cell;
        return tile.highlightObj ? tile.highlightObj->GetComponent<UI::SpriteRenderer>()->Color() : Engine::Color{};
    };
    const auto arrowOf = [&](int cell) {
        const Crossword::BlankTile& tile = *grid.grid->GetCell(cell)->blankTile;
        EXPECT_TRUE(tile.arrowRight) << cell;
        return tile.arrowRight ? tile.arrowRight->GetComponent<UI::SpriteRenderer>()->Color() : Engine::Color{};
    };
    // The last cell of the word selected when the screen was built; its highlight therefore exists
    // before the switch to dark.
    const int before = grid.selectedWordCells.back();
    library.SetTheme("dark");
    w.harness.Frame();
    const Engine::Color dark = library.activeTheme->GetColor("grid_cell_highlight");
    EXPECT_EQ(highlightOf(before), dark);
    EXPECT_EQ(arrowOf(13), library.activeTheme->GetColor("grid_cell_arrow"));

    // Selects cells 13 to 17, so the highlight read next is that of the word's last cell.
    w.TapClue(12, true);
    EXPECT_EQ(highlightOf(17), dark);

    // Proves that cell 29 has no highlight yet, so the selection on the next line has to make it.
    // No frame runs between that selection and the switch to light, which is the case where a part
    // is made just before its theme changes.
    ASSERT_FALSE(grid.grid->GetCell(29)->blankTile->highlightObj);
    grid.SelectTopClueWord(24, true, true, false);
    library.SetTheme("light");
    w.harness.Frame();
    EXPECT_EQ(highlightOf(29), library.activeTheme->GetColor("grid_cell_highlight"));
    // Had both themes the same highlight colour, the comparisons above would pass without any
    // recolouring.
    EXPECT_NE(library.activeTheme->GetColor("grid_cell_highlight"), dark);
}

// Uses the harness directly, because the theme library must hold only "sepia" and must be in the
// world before the screen is built. A missing grid theme costs the tiles their `tileTheme`, but
// the grid is still generated.
TEST(PlayScreenTest, AnInterfaceThemeWithoutAGridThemeIsLoggedAndTheTilesKeepTheirTemplateLooks) {
    TestSupport::Harness harness(0.01);
    UI::Screen::SetSize(1080, 1920);
    auto sepia = std::make_shared<TavTools::TavTheme::Theme>();
    sepia->themeId = "sepia";
    auto& library = harness.World().CreateObject("Themes").AddComponent<TavTools::TavTheme::ThemeLibrary>(
        std::vector<std::shared_ptr<TavTools::TavTheme::Theme>>{sepia});
    library.SetTheme("sepia");
    const auto screen = PlayScreenBuilder::Build(harness.World(), Puzzle(), "0");
    harness.Frame();
    EXPECT_TRUE(harness.Log().Contains("No grid theme sepia; the tiles keep their template colours."));
    ASSERT_TRUE(screen.gridManager->isGridGenerated);
    EXPECT_FALSE(screen.gridManager->grid->GetCell(1)->blankTile->tileTheme);
}

// Two columns by two rows call for four cells and the list has none. The rest of the screen still
// stands, and a key press without a grid must do no harm.
TEST(PlayScreenTest, ADescriptionThatDoesNotReadLeavesTheScreenWithoutAGrid) {
    PlayScreenWorld w(R"({"cols": 2, "rows": 2, "cells": []})");
    EXPECT_FALSE(w.Grid().isGridGenerated);
    EXPECT_TRUE(w.harness.Log().Contains("Puzzle description has 0 cells, not 2 x 2."));
    ASSERT_TRUE(w.screen.keyboard);
    w.TypeOnKeyboard("A");
    EXPECT_EQ(w.Grid().GetUserValues(), "");
}

// Follows one word through its whole course: selection, letters, the solved event, the effect that
// locks the keys, and the move to the next word.
TEST(PlayScreenTest, TappingAClueAndTypingItsWordOnTheKeyboardSolvesItAndMovesToTheNextWord) {
    PlayScreenWorld w(Puzzle());
    GridManager& grid = w.Grid();
    int correctWords = 0;
    // The subscription is held in a variable so that it lasts as long as the test counts events.
    auto counting = grid.OnCorrectWord.Add([&] { ++correctWords; });
    const auto& panel = *w.screen.cluePanel;

    w.TapClue(12, true);
    EXPECT_EQ(grid.GetSelectedWordIndexes(), (std::vector<int>{13, 14, 15, 16, 17}));
    EXPECT_EQ(grid.selectedCellIndex, 13);
    EXPECT_EQ(panel.clueText->Text(), "Antakya'nın ili");

    // Each letter moves the cursor on one cell, so four letters take it from 13 to 17 and leave
    // the word one short.
    w.TypeOnKeyboard("HATA");
    EXPECT_EQ(grid.selectedCellIndex, 17);
    EXPECT_EQ(correctWords, 0);
    w.TypeOnKeyboard("Y");
    EXPECT_EQ(correctWords, 1);
    // `GetUserValues` holds one character per cell, clue cells included, so a cell index is also a
    // character index. Bytes would not do: letters such as Ş take two in UTF-8.
    EXPECT_EQ(Text::Utf8::Substring(grid.GetUserValues(), 13, 5), "HATAY");
    EXPECT_TRUE(panel.isCorrectWordFXRunning);
    EXPECT_FALSE(grid.userCanEditGrid) << "keys wait for the effect";

    // Fifty frames of 0.01 s, enough for the effect to end, the keys to unlock and the selection
    // to move on.
    w.harness.Seconds(0.5);
    EXPECT_FALSE(panel.isCorrectWordFXRunning);
    EXPECT_TRUE(grid.userCanEditGrid);
    // The next clue cell's open word: its own clue's other one comes later in the round.
    EXPECT_EQ(grid.GetSelectedWordIndexes(), (std::vector<int>{29, 35, 41}));
    EXPECT_EQ(grid.selectedCellIndex, 29);
    EXPECT_EQ(panel.clueText->Text(), "Bahçe sınırı");

    // The lower half of the first clue asks for its second word: down from 18, then right.
    w.TapClue(12, false);
    EXPECT_EQ(grid.GetSelectedWordIndexes(), (std::vector<int>{18, 19, 20, 21, 22}));
    EXPECT_EQ(panel.clueText->Text(), "Acele");
}

// Types whatever letter the solution has under the cursor, so the test also depends on the
// automatic moves reaching every open cell.
TEST(PlayScreenTest, FillingEveryWordOnTheKeyboardSolvesThePuzzleOnce) {
    PlayScreenWorld w(Puzzle());
    GridManager& grid = w.Grid();
    int solved = 0;
    auto counting = grid.OnPuzzleSolved.Add([&] { ++solved; });
    const std::string solution = grid.GetCorrectValues();
    // The mini puzzle has 42 cells, 8 of them clues, which leaves 34 letters. The limit of 60
    // leaves room for cells visited twice and ends the loop if the cursor stops advancing.
    for (int letters = 0; solved == 0 && letters < 60; ++letters) {
        const int cell = grid.selectedCellIndex;
        // Checked before the index is cast to an unsigned type and used to look up a letter; a
        // clue cell has no letter to type.
        ASSERT_TRUE(grid.IsBlankCell(cell));
        w.TypeOnKeyboard(Text::Utf8::Substring(solution, static_cast<std::size_t>(cell), 1));
        // Lets a solved word's effect finish, since keys are not accepted while it runs. After the
        // last letter it also gives a second solved event time to show up in the count.
        w.harness.Seconds(0.5);
    }
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(grid.GetUserValues(), solution);
}

// The flags say which letters were correct but not what was typed, so correct letters can be
// rebuilt from the solution and a wrong one cannot.
TEST(PlayScreenTest, SavedFlagsRestoreTheCorrectLettersOnARebuiltScreen) {
    std::string flags;
    std::string shown;
    {
        PlayScreenWorld w(Puzzle());
        GridManager& grid = w.Grid();
        w.TapClue(24, true);
        w.TypeOnKeyboard("SONUÇ");
        w.harness.Seconds(0.5);
        w.TapClue(36, true);
        w.TypeOnKeyboard("RAKIT");  // I is wrong where E belongs
        // Both strings are declared outside the block, so they outlast this first world, which is
        // gone before the next is built.
        flags = SavedFlags(grid);
        shown = grid.GetUserValues();
    }
    EXPECT_EQ(Text::Utf8::Substring(shown, 36, 6), ".RAKIT");
    PlayScreenWorld again(Puzzle(), flags);
    const std::string restored = again.Grid().GetUserValues();
    EXPECT_EQ(Text::Utf8::Substring(restored, 24, 6), ".SONUÇ");
    EXPECT_EQ(Text::Utf8::Substring(restored, 36, 6), ".RAK.T") << "the wrong letter comes back empty";
    EXPECT_EQ(again.Grid().grid->GetCell(29)->blankTile->letterValueText->Text(), "Ç");

    // These flags bring back every letter, so the rebuilt screen shows the whole solution.
    PlayScreenWorld solvedAgain(Puzzle(), "!");
    EXPECT_EQ(solvedAgain.Grid().GetUserValues(), solvedAgain.Grid().GetCorrectValues());
}

TEST(PlayScreenTest, ShippedGridThemesMatchTheInterfaceThemesAndGiveEveryTileACursor) {
    // Opened before the folders are read, so that warnings and errors from loading either set of
    // themes are caught.
    Engine::Log::Capture log;
    Engine::Application::SetAssetsPath(SourceDir() / "assets");
    const auto themes = Crossword::GridThemeAsset::LoadFolder();
    const auto ui = TavTools::TavTheme::Theme::LoadFolder();
    // The loop indexes both lists with the same `i`, so their sizes must agree first; the name
    // check then requires the same order too.
    ASSERT_EQ(themes.size(), ui.size());
    for (std::size_t i = 0; i < themes.size(); ++i) {
        SCOPED_TRACE(themes[i].name);
        EXPECT_EQ(themes[i].name, ui[i]->themeId);
        for (const CellType kind : {CellType::Blank, CellType::Clue}) {
            const auto it = std::find_if(themes[i].tileThemeByType.begin(), themes[i].tileThemeByType.end(),
                                         [&](const auto& t) { return t.cellType == kind; });
            ASSERT_NE(it, themes[i].tileThemeByType.end());
            const auto& colors = it->tileTheme->colors;
            EXPECT_TRUE(std::any_of(colors.begin(), colors.end(), [](const auto& c) { return c.name == "cursor"; }));
        }
    }
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Warning).empty());
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

// Each case breaks a later step of the reading: the outer shape, the cell type, the presence of a
// tile theme, then its colours. The messages name "t", the second argument, and not the "x" inside
// the JSON.
TEST(PlayScreenTest, AGridThemeThatDoesNotReadIsLeftOutWithAnError) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"([1])", "Grid theme t: expected an object with a name and a list tileThemeByType"},
        {R"({"name": "x", "tileThemeByType": [{"cellType": "Wall", "tileTheme": {"colors": []}}]})",
         "Grid theme t: a tile theme has no known cellType"},
        {R"({"name": "x", "tileThemeByType": [{"cellType": "Blank"}]})",
         "Grid theme t: the Blank entry has no tileTheme"},
        {R"({"name": "x", "tileThemeByType": [{"cellType": "Clue", "tileTheme": {"colors": []}}]})",
         "Grid theme t: the Clue tile theme has no colours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so a message logged by an earlier one cannot satisfy this
        // check.
        Engine::Log::Capture log;
        EXPECT_FALSE(Crossword::GridThemeAsset::FromJson(c.text, "t"));
        EXPECT_TRUE(log.Contains(c.error)) << ::testing::PrintToString(log.Texts());
    }
}

}  // namespace
