/*
 * Builds a tile from bare objects, without a grid, and checks how its clue component shares the
 * tile between two clues. The measuring label sizes itself to fit both clues; its font size and
 * line count then give the size and place of the two visible labels and their backgrounds. The
 * component's pointers are wired by hand here, so they have to be set before UpdateClues or
 * UpdateValues is called.
 */
#include <gtest/gtest.h>

#include "game/play/TileClue.h"
#include "platform/text/Numbers.h"
#include "tests/support/Harness.h"

namespace {

UI::WorldLabel& Label(Engine::World& w, Engine::Object& tile, const char* name) {
    auto& o = w.CreateObject(name, &tile);
    o.Transform().SetSizeDelta({1.0f, 1.0f});
    auto& label = o.AddComponent<UI::WorldLabel>();
    label.SetFontSize(0.12f);
    return label;
}

TEST(ClueBlocksTest, EachBlockIsItsLinesPlusHalfALineHighStackedFromTheTop) {
    TestSupport::Harness h;
    Engine::World& w = h.World();
    auto& tile = w.CreateObject("Tile");
    auto& clue = tile.AddComponent<TileClue>();
    clue.measureText = &Label(w, tile, "Measure");
    clue.measureText->SetAutoSize(true);
    clue.measureText->SetFontSizeRange(0.05f, 0.3f);
    clue.clue1Text = &Label(w, tile, "Clue 1");
    clue.clue2Text = &Label(w, tile, "Clue 2");
    clue.clue1Background = &w.CreateObject("Back 1", &tile);
    clue.clue2Background = &w.CreateObject("Back 2", &tile);
    clue.clue1 = "Uzun\nsatır";
    clue.clue2 = "Kısa";
    clue.UpdateClues();

    // The first clue has two lines and the second one, yet four are measured: the extra line is
    // what gives each block its half line. The blocks of 2.5 and 1.5 lines therefore fill the
    // tile's height of 1 exactly.
    ASSERT_EQ(clue.measureText->LineCount(), 4);
    const float a = 1.0f / 4.0f;  // the measured rect's height over its lines
    EXPECT_FALSE(clue.measureText->GetObject().ActiveSelf());
    EXPECT_TRUE(h.Log().Contains(Text::FormatFloat(clue.measureText->FontSize())));
    EXPECT_FLOAT_EQ(clue.clue1Text->FontSize(), clue.measureText->FontSize());
    EXPECT_FLOAT_EQ(clue.clue2Text->FontSize(), clue.measureText->FontSize());

    EXPECT_FLOAT_EQ(clue.clue1Text->RectSize().y, 2.5f * a);
    EXPECT_FLOAT_EQ(clue.clue1Text->RectSize().x, 1.0f);
    EXPECT_FLOAT_EQ(clue.clue1Text->Transform().LocalPosition().y, 0.5f - 1.25f * a) << "top edge at the tile's top";
    EXPECT_FLOAT_EQ(clue.clue2Text->RectSize().y, 1.5f * a);
    // Positions are block centres. With a = 0.25 this is 0.5 - 0.625 - 0.1875 = -0.3125, and half
    // the block's height of 0.375 below that is -0.5, the tile's bottom edge.
    EXPECT_FLOAT_EQ(clue.clue2Text->Transform().LocalPosition().y, 0.5f - 2.5f * a - 0.75f * a) << "right below";
    EXPECT_FLOAT_EQ(clue.clue1Background->Transform().LocalPosition().y, clue.clue1Text->Transform().LocalPosition().y);
    EXPECT_FLOAT_EQ(clue.clue1Background->Transform().LocalScale().y, 2.5f * a);
    EXPECT_FLOAT_EQ(clue.clue2Background->Transform().LocalScale().y, 1.5f * a);
    EXPECT_FLOAT_EQ(clue.clue2Background->Transform().LocalScale().x, 1.0f);
}

TEST(ClueBlocksTest, UpdateValuesShowsTheValue) {
    TestSupport::Harness h;
    auto& tile = h.World().CreateObject("Tile");
    auto& clue = tile.AddComponent<TileClue>();
    clue.valueText = &Label(h.World(), tile, "Value");
    clue.value = "Ş";
    clue.UpdateValues();
    EXPECT_EQ(clue.valueText->Text(), "Ş");
}

}  // namespace
