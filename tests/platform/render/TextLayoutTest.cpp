#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

Render::TextLayout Clue(std::string_view text, float width = 300, float height = 300) {
    Render::TextLayout t;
    t.SetText(text);
    t.SetFontSize(24);
    t.SetBox({width, height});
    t.Layout();
    return t;
}

TEST(TextLayout, LinesCountCodePointsWithTheirBreak) {
    // "Şİ" is 4 bytes but 2 code points; the break after it is counted on its line.
    const auto t = Clue("Şİ\n\nĞÜÇ");
    ASSERT_EQ(t.LineCount(), 3);
    EXPECT_EQ(t.LineCharCounts(), (std::vector<int>{3, 1, 3}));
}

TEST(TextLayout, EmptyLineBetweenTwoCluesCountsOne) {
    const auto t = Clue("Irmak kıyısı\n\nİstanbul'un simgesi", 400, 400);
    ASSERT_EQ(t.LineCount(), 3);
    EXPECT_EQ(t.LineCharCounts()[1], 1);
    EXPECT_EQ(t.LineCharCounts()[0], 13);
}

TEST(TextLayout, WrapsAtWordBoundariesAndCountsTheSpaceOnItsLine) {
    const auto t = Clue("ağaç ağaç ağaç ağaç ağaç ağaç", 90, 1000);
    ASSERT_GT(t.LineCount(), 1);
    int total = 0;
    for (int n : t.LineCharCounts()) total += n;
    EXPECT_EQ(total, 29);
    EXPECT_EQ(t.LineCharCounts()[0] % 5, 0);  // whole words, each with its space
}

TEST(TextLayout, EmptyTextHasNoLines) {
    const auto t = Clue("");
    EXPECT_EQ(t.LineCount(), 0);
}

TEST(TextLayout, AutoSizeShrinksToFitAndStaysInRange) {
    Render::TextLayout t;
    t.SetText("Uzun bir ipucu metni kutuya sığmalı");
    t.SetBox({100, 60});
    t.SetAutoSize(true);
    t.SetAutoSizeRange(6, 60);
    t.Layout();
    EXPECT_LT(t.FittedFontSize(), 60);
    EXPECT_GE(t.FittedFontSize(), 6);
    EXPECT_LE(t.TextSize().y, 60.5f);
    EXPECT_LE(t.TextSize().x, 100.5f);

    // One step larger no longer fits.
    Render::TextLayout bigger = t;
    bigger.SetAutoSize(false);
    bigger.SetFontSize(t.FittedFontSize() * 1.1f);
    bigger.Layout();
    EXPECT_TRUE(bigger.TextSize().y > 60.5f || bigger.TextSize().x > 100.5f || bigger.LineCount() > t.LineCount());
}

TEST(TextLayout, AutoSizeKeepsMaxWhenItFitsAndMinWhenNothingFits) {
    Render::TextLayout t;
    t.SetText("A");
    t.SetBox({500, 500});
    t.SetAutoSize(true);
    t.SetAutoSizeRange(10, 40);
    t.Layout();
    EXPECT_EQ(t.FittedFontSize(), 40);
    t.SetBox({2, 2});
    t.Layout();
    EXPECT_EQ(t.FittedFontSize(), 10);
}

TEST(TextLayout, AutoSizeDoesNotBreakInsideAWord) {
    Render::TextLayout t;
    t.SetText("KELİMEBÖLÜNMEZ");
    t.SetBox({100, 200});
    t.SetAutoSize(true);
    t.SetAutoSizeRange(4, 80);
    t.Layout();
    EXPECT_EQ(t.LineCount(), 1);
    EXPECT_LE(t.TextSize().x, 100.5f);
}

TEST(TextLayout, WorldUnitsLayOutLikeScaledPixels) {
    Render::TextLayout px = Clue("Deniz kenarı", 100, 100);
    Render::TextLayout world;
    world.SetText("Deniz kenarı");
    world.SetFontSize(0.24f);
    world.SetBox({1, 1});
    world.Layout();
    EXPECT_EQ(world.LineCount(), px.LineCount());
    EXPECT_NEAR(world.TextSize().x * 100, px.TextSize().x, 0.5f);
}

TEST(TextLayout, RetainedUntilSomethingChanges) {
    Render::TextLayout t = Clue("Bir");
    const auto passes = t.LayoutPasses();
    t.SetText("Bir");
    t.SetBox({300, 300});
    t.SetFontSize(24);
    t.Layout();
    EXPECT_EQ(t.LayoutPasses(), passes);
    t.SetText("İki");
    t.Layout();
    EXPECT_EQ(t.LayoutPasses(), passes + 1);
    t.SetBox({200, 300});
    t.Layout();
    EXPECT_EQ(t.LayoutPasses(), passes + 2);
}

TEST(TextLayout, PlainTextIsNeverMarkupAndBadMarkupFallsBackToPlain) {
    const auto plain = Clue("<b>x</b>");
    EXPECT_EQ(plain.LineCharCounts(), (std::vector<int>{8}));

    Engine::Log::Capture log;
    Render::TextLayout bad;
    bad.SetMarkup(true);
    bad.SetText("<b>x");
    bad.Layout();
    EXPECT_EQ(bad.LineCharCounts(), (std::vector<int>{4}));
    EXPECT_TRUE(log.ContainsPart("markup cannot be read"));

    Render::TextLayout good;
    good.SetMarkup(true);
    good.SetBox({600, 100});
    good.SetText("<span foreground=\"#ff0000\">kırmızı</span> <b>kalın</b>");
    good.Layout();
    EXPECT_EQ(good.LineCharCounts(), (std::vector<int>{13}));
}

}  // namespace
