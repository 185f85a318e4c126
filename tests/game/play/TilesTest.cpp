/*
 * Makes tiles from their templates in a headless world, sets their public fields by hand and reads
 * back what they show. Most tests share one path: write the fields, call UpdateTile, then look at
 * the style keys, the child objects, the text or the sorting order. Changed fields are followed by
 * an explicit UpdateTile before anything is checked, so no test leans on a frame to refresh a
 * tile. The last two tests leave the tiles aside and check the data behind their looks: the style
 * keys in the shipped themes and the reading of a tile theme from JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/play/BlankTile.h"
#include "game/play/ClueTile.h"
#include "game/play/TileTemplates.h"
#include "game/play/TileTheme.h"
#include "platform/render/FontSystem.h"
#include "tests/game/play/PlayFixture.h"
#include "toolkit/theme/Theme.h"

namespace {

using Crossword::BlankTile;
using Crossword::ClueTile;
using Crossword::TileTheme;

// The static runs the configuration once per process, on the first call; later calls only test the
// stored result. A failed load therefore fails each test of the fixture, and because the assertion
// is fatal within SetUp, GoogleTest skips the test body.
void UseTestFonts() {
    static const bool ready = Render::FontSystem::UseConfigFile(SourceDir() / "tests/support/fonts.conf");
    ASSERT_TRUE(ready);
}

class TilesTest : public ::testing::Test {
protected:
    void SetUp() override { UseTestFonts(); }

    // T has to be a component that the template puts on its root object, since the result is
    // dereferenced straight away. The object gets no parent and belongs to the world of the
    // fixture, so the reference is good only within the test.
    template <typename T>
    T& Make(std::string_view templateName) {
        Engine::Object* o = f.harness.World().Instantiate(templateName, nullptr);
        return *o->GetComponent<T>();
    }

    // GoogleTest builds a new fixture object per test, so no tile or world carries over. This
    // member is constructed before SetUp runs.
    PlayFixture f;
};

TEST_F(TilesTest, ABlankTileDrawsItsLetterState) {
    struct Case {
        bool setByUser;
        bool correct;
        const char* state;
    };
    // All four combinations. The first one matters most: isCorrect is true, yet the tile stays
    // idle because the user has not set the letter.
    const Case cases[] = {
        {false, true, "idle"}, {false, false, "idle"}, {true, false, "wrong"}, {true, true, "correct"}};
    // One tile goes through all the cases, so the test also shows that an update replaces the keys
    // left by the previous state.
    auto& tile = Make<BlankTile>(Crossword::TileTemplates::Blank);
    for (const Case& c : cases) {
        tile.isSetByUser = c.setByUser;
        tile.isCorrect = c.correct;
        tile.UpdateTile();
        EXPECT_EQ(tile.colorLinkBg->ActiveStyleKey(), std::string("grid_cell_blank_back_") + c.state);
        EXPECT_EQ(tile.colorLinkText->ActiveStyleKey(), std::string("grid_cell_blank_text_") + c.state);
    }
}

TEST_F(TilesTest, CursorAndHighlightFollowTheSelection) {
    auto& tile = Make<BlankTile>(Crossword::TileTemplates::Blank);
    // Selection alone is enough for the highlight: isHighlighted is still at its initial value
    // here.
    tile.isSelected = true;
    tile.UpdateTile();
    EXPECT_TRUE(tile.cursorObj->ActiveSelf());
    EXPECT_TRUE(tile.highlightObj->ActiveSelf());
    EXPECT_EQ(tile.tileBackground->SortingOrder(), 1);
    tile.isSelected = false;
    tile.isHighlighted = true;
    tile.UpdateTile();
    EXPECT_FALSE(tile.cursorObj->ActiveSelf());
    EXPECT_TRUE(tile.highlightObj->ActiveSelf());
    // The selected tile was raised to order 1 above; the end of the feedback is what must leave it
    // at 0 in the "Cells" layer.
    tile.OnFeedbackComplete();
    EXPECT_EQ(tile.tileBackground->SortingOrder(), 0);
    EXPECT_EQ(tile.tileBackground->SortingLayerName(), "Cells");
}

// Made with the tile (the benchmark's baseline) the cursor is coloured when the tile starts; made when
// first shown, as soon as it is made.
TEST_F(TilesTest, TheCursorTakesTheTileThemesCursorColour) {
    for (const bool eager : {true, false}) {
        SCOPED_TRACE(eager ? "eager" : "lazy");
        // The switch is static and not part of the tile, so it is set back as soon as the tile
        // exists. Left on, it would make the tiles of later tests eager as well.
        Crossword::TileTemplates::SetEagerParts(eager);
        auto& tile = Make<BlankTile>(Crossword::TileTemplates::Blank);
        Crossword::TileTemplates::SetEagerParts(false);
        auto theme = std::make_shared<TileTheme>();
        // The cursor colour stands second on purpose: a lookup by a wrong name falls back to the
        // first entry, and the cursor would come out blue instead of orange.
        theme->colors = {{"idle", {0, 0, 1, 1}, {0, 0, 0, 1}}, {"cursor", {1, 0.5f, 0, 1}, {0, 0, 0, 1}}};
        // Has to come before the frame, in which the eager tile starts and colours its cursor.
        tile.tileTheme = theme;
        f.harness.Frame();
        EXPECT_EQ(static_cast<bool>(tile.cursorObj), eager);
        tile.isSelected = true;
        tile.UpdateTile();
        ASSERT_TRUE(tile.cursorObj);
        EXPECT_TRUE(tile.cursorObj->ActiveSelf());
        EXPECT_EQ(tile.cursorObj->GetComponent<UI::SpriteRenderer>()->Color(), Engine::Color(1, 0.5f, 0, 1));
        EXPECT_EQ(tile.cursorSprite.Get(), tile.cursorObj->GetComponent<UI::SpriteRenderer>());
    }
}

// A letter tile is one object until it shows a part; each part is made once and then reused.
TEST_F(TilesTest, ALetterTileMakesItsPartsWhenItFirstShowsThem) {
    auto& tile = Make<BlankTile>(Crossword::TileTemplates::Blank);
    const Engine::Object& object = tile.GetObject();
    f.harness.Frame();
    EXPECT_EQ(object.ChildCount(), 0u);
    EXPECT_FALSE(tile.highlightObj || tile.cursorObj || tile.arrowHolder);

    tile.isHighlighted = true;
    tile.UpdateTile();
    ASSERT_TRUE(tile.highlightObj);
    EXPECT_TRUE(tile.highlightObj->ActiveInHierarchy());
    EXPECT_FALSE(tile.cursorObj);
    EXPECT_EQ(tile.colorLinkHighlight->ActiveStyleKey(), "grid_cell_highlight");
    // Kept to compare identity later: hiding and showing again must give the same object, not an
    // equal new one.
    const Engine::Object* highlight = tile.highlightObj.Get();
    tile.isHighlighted = false;
    tile.UpdateTile();
    tile.isSelected = true;
    tile.UpdateTile();
    EXPECT_EQ(tile.highlightObj.Get(), highlight);
    EXPECT_TRUE(tile.cursorObj && tile.cursorObj->ActiveSelf());
    // The highlight and the cursor. The arrow holder is not among them, as this tile was given no
    // arrows.
    EXPECT_EQ(object.ChildCount(), 2u);
    f.harness.Frame();
    EXPECT_EQ(object.ChildCount(), 2u);
}

// A tile built without its template's parts (a bare tile) has none to show, and says nothing.
TEST_F(TilesTest, ATileWithoutPartsShowsNone) {
    Engine::Object& object = f.harness.World().CreateObject("Bare");
    auto& blank = object.AddComponent<BlankTile>();
    blank.isSelected = true;
    blank.arrows = {"r"};
    blank.UpdateTile();
    blank.UpdateArrows();
    auto& clue = f.harness.World().CreateObject("Bare Clue").AddComponent<ClueTile>();
    clue.UpdateTile();
    EXPECT_EQ(object.ChildCount(), 0u);
    // The accessors answer null here rather than making a part on request.
    EXPECT_EQ(blank.CursorObject(), nullptr);
    EXPECT_EQ(blank.ArrowObject("r"), nullptr);
    EXPECT_EQ(clue.LineObject(), nullptr);
}

TEST_F(TilesTest, ATapOnALetterTileAsksForItsCellWithEveryFlag) {
    auto& tile = Make<BlankTile>(Crossword::TileTemplates::Blank);
    tile.cellIndex = 7;
    std::vector<std::string> calls;
    // Each flag that is true adds its word, so one string shows the cell and all three flags, and
    // the vector's length shows how often the event came. The subscription is declared after
    // `calls` and so ends before the vector it writes to.
    Engine::ScopedSubscription s = tile.OnTileClicked.Add([&](int c, bool a, bool b, bool d) {
        calls.push_back(std::to_string(c) + (a ? " choose" : "") + (b ? " fx" : "") + (d ? " toggle" : ""));
        return true;
    });
    tile.tapArea->OnTap.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"7 choose fx toggle"}));
}

TEST_F(TilesTest, OneClueStandsAloneAndTwoAreSplitByTheLine) {
    auto& tile = Make<ClueTile>(Crossword::TileTemplates::Clue);
    tile.clue1 = "Tek";
    tile.UpdateTile();
    EXPECT_EQ(tile.clueText->Text(), "Tek");
    EXPECT_FALSE(tile.line);  // made only for a second clue

    tile.clue1 = "Uzun bir ilk ipucu metni";
    tile.clue2 = "İkinci";
    tile.UpdateTile();
    // The clues are joined by two line breaks, which leaves an empty line between them for the
    // dividing line to stand on.
    EXPECT_EQ(tile.clueText->Text(), "Uzun bir ilk ipucu metni\n\nİkinci");
    ASSERT_TRUE(tile.line->ActiveSelf());
    const auto& counts = tile.clueText->LineCharCounts();
    const int n = tile.clueText->LineCount();
    ASSERT_GT(n, 2);
    // The empty line holds nothing but its line break, so it is the first with a count of 1. With
    // no such line std::find gives the end, which the next assertion is there to catch.
    const int i = static_cast<int>(std::find(counts.begin(), counts.end(), 1) - counts.begin());
    ASSERT_LT(i, n);
    const float h = tile.clueText->RectSize().y;
    // The middle of line i, counted down from zero, plus 0.5. With n = 4 and i = 2 each line is h
    // / 4 high and the result is -2.5 * h / 4 + 0.5.
    EXPECT_NEAR(tile.line->Transform().LocalPosition().y, h / n * (-i - 0.5f) + 0.5f, 1e-5f);

    tile.clue1.clear();  // without a first clue nothing shows
    // clue2 still holds its text, so this shows that a second clue does not appear on its own.
    tile.UpdateTile();
    EXPECT_FALSE(tile.clueText->GetObject().ActiveSelf());
}

TEST_F(TilesTest, LongCluesShrinkToFitAtWordBoundaries) {
    auto& tile = Make<ClueTile>(Crossword::TileTemplates::Clue);
    tile.clue1 = "Osmanlı Devleti'nde padişahın özel muhafız birliği";
    tile.clue2 = "Kısa";
    tile.UpdateTile();
    const float size = tile.clueText->FontSize();
    // Strictly below the maximum, which proves that these clues did not fit at full size and the
    // shrinking was really at work.
    EXPECT_LT(size, tile.clueText->FontSizeMax());
    EXPECT_GE(size, tile.clueText->FontSizeMin());
    EXPECT_LE(tile.clueText->TextSize().y, tile.clueText->RectSize().y + 1e-4f);
}

// Every style key that the tiles and their templates set, in both shipped themes.
TEST_F(TilesTest, EveryTileStyleKeyIsInBothThemes) {
    std::vector<std::string> keys{"grid_cell_highlight", "grid_cell_arrow",     "grid_cell_clue_back",
                                  "grid_cell_clue_text", "grid_cell_clue_line", "grid_cell_block_back"};
    // Adds two keys per state: six here and six above make twelve, each looked up in both themes.
    for (const char* state : {"idle", "correct", "wrong"}) {
        keys.push_back(std::string("grid_cell_blank_back_") + state);
        keys.push_back(std::string("grid_cell_blank_text_") + state);
    }
    const auto themes = TavTools::TavTheme::Theme::LoadFolder();
    std::vector<std::string> ids;
    for (const auto& theme : themes) ids.push_back(theme->themeId);
    // Also guards the loop below, which would pass without checking anything if no theme were
    // loaded.
    EXPECT_EQ(ids, (std::vector<std::string>{"light", "dark"}));
    // Starts after the loading, so only warnings from the lookups count. The colours are thrown
    // away; a missing key shows itself through the log alone.
    Engine::Log::Capture log;
    for (const auto& theme : themes)
        for (const std::string& key : keys) static_cast<void>(theme->GetColor(key));
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Warning).empty());
}

TEST(TileThemeTest, ColoursByNameWithTheFirstAsFallback) {
    const auto theme = TileTheme::FromJson(R"({"colors":[{"name":"idle","background":"#ffffff","label":"#000000"},)"
                                           R"({"name":"cursor","background":"#f08c0080","label":"#102030"}]})",
                                           "test");
    ASSERT_TRUE(theme);
    // Eight hex digits carry the alpha last: f0 = 240, 8c = 140, 00 = 0 and 80 = 128, each divided
    // by 255.
    EXPECT_EQ(theme->GetTileColor("cursor").background, Engine::Color(240 / 255.0f, 140 / 255.0f, 0, 128 / 255.0f));
    EXPECT_EQ(theme->GetTileColor("nothing").name, "idle");

    Engine::Log::Capture log;
    EXPECT_EQ(TileTheme{}.GetTileColor("cursor").background, Engine::Color::Clear());
    EXPECT_TRUE(log.Contains("Tile theme has no colours; 'cursor' is transparent."));
    // One unreadable colour rejects the whole theme, and the log names both the theme and the
    // entry. JSON without a "colors" list gives null too.
    EXPECT_FALSE(TileTheme::FromJson(R"({"colors":[{"name":"x","background":"red","label":"#000000"}]})", "bad"));
    EXPECT_TRUE(log.Contains("Tile theme bad: colour 'x' does not read"));
    EXPECT_FALSE(TileTheme::FromJson(R"({"colours":[]})", "bad"));
}

}  // namespace
