/*
 * Checks how text is broken into lines, measured and fitted to a box. A layout is set up through
 * its setters and then Layout does the work; the results are read afterwards as line counts,
 * characters per line, text size and fitted font size. Character counts are in code points and
 * include the space or break that ends a line, so they add up to the length of the text. The
 * second half tests the search for the largest fitting font size against a separate check, and the
 * cache that remembers its results.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <pango/pango.h>

#include <string>
#include <tuple>

#include "platform/log/Log.h"
#include "platform/text/Utf8.h"

namespace {

// Returns a layout that is already laid out, at font size 24 in a box of 300 x 300 unless told
// otherwise.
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
    // The empty line holds nothing but its own break, which counts as one. The first line has 12
    // characters and a break, so 13.
    EXPECT_EQ(t.LineCharCounts()[1], 1);
    EXPECT_EQ(t.LineCharCounts()[0], 13);
}

TEST(TextLayout, WrapsAtWordBoundariesAndCountsTheSpaceOnItsLine) {
    const auto t = Clue("ağaç ağaç ağaç ağaç ağaç ağaç", 90, 1000);
    ASSERT_GT(t.LineCount(), 1);
    int total = 0;
    for (int n : t.LineCharCounts()) total += n;
    // Six words of 4 letters and 5 spaces make 29. A space dropped at a wrap would make the sum
    // smaller.
    EXPECT_EQ(total, 29);
    EXPECT_EQ(t.LineCharCounts()[0] % 5, 0);  // whole words, each with its space
}

TEST(TextLayout, EmptyTextHasNoLines) {
    const auto t = Clue("");
    EXPECT_EQ(t.LineCount(), 0);
}

TEST(TextLayout, AutoSizeShrinksToFitAndStaysInRange) {
    Render::TextLayout t;
    // The text is too long for this box at size 60, so the search has to go below the maximum. The
    // half unit allowed on the sizes below leaves room for rounding.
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
    // The larger size may fail in any of three ways, and an extra line counts as well, since
    // wrapping can hide that the width was exceeded.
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
    // Not even size 10 fits into a box of 2 x 2. The range still holds, so the text stays at the
    // minimum and overflows.
    t.SetBox({2, 2});
    t.Layout();
    EXPECT_EQ(t.FittedFontSize(), 10);
}

TEST(TextLayout, AutoSizeDoesNotBreakInsideAWord) {
    Render::TextLayout t;
    // A single word without a place to break has to shrink until it fits the width of 100 on one
    // line. Splitting it would allow a larger size, which is what must not happen.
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
    // Font size and box are those of the pixel layout divided by 100, so the lines must break
    // alike and the width must be a hundredth. Rounding at such small sizes would show up here.
    world.SetFontSize(0.24f);
    world.SetBox({1, 1});
    world.Layout();
    EXPECT_EQ(world.LineCount(), px.LineCount());
    EXPECT_NEAR(world.TextSize().x * 100, px.TextSize().x, 0.5f);
}

TEST(TextLayout, RetainedUntilSomethingChanges) {
    Render::TextLayout t = Clue("Bir");
    const auto passes = t.LayoutPasses();
    // Setting the values already in place must not mark the layout as changed, so the next Layout
    // adds no pass.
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
    // Without markup turned on the tags are ordinary text: all 8 characters of the string are
    // counted.
    const auto plain = Clue("<b>x</b>");
    EXPECT_EQ(plain.LineCharCounts(), (std::vector<int>{8}));

    Engine::Log::Capture log;
    Render::TextLayout bad;
    bad.SetMarkup(true);
    // The tag is never closed, so the string is no valid markup. It is then laid out as its 4
    // plain characters and the failure goes to the log.
    bad.SetText("<b>x");
    bad.Layout();
    EXPECT_EQ(bad.LineCharCounts(), (std::vector<int>{4}));
    EXPECT_TRUE(log.ContainsPart("markup cannot be read"));

    Render::TextLayout good;
    good.SetMarkup(true);
    good.SetBox({600, 100});
    good.SetText("<span foreground=\"#ff0000\">kırmızı</span> <b>kalın</b>");
    good.Layout();
    // The tags are not counted: 7 letters, a space and 5 letters make 13.
    EXPECT_EQ(good.LineCharCounts(), (std::vector<int>{13}));
}

}  // namespace

namespace {

// A text, the box it has to fit and the range of font sizes for the search. Sizes and box share
// one unit, which differs between the cases.
struct FitCase {
    const char* text;
    Engine::Vec2 box;
    float minSize;
    float maxSize;
};

// With autoSize on, the callers leave size at 0 and the range decides; with it off, size is the
// font size to try. Alignment and line spacing are the same either way, so a fitted layout and a
// trial layout can be compared.
Render::TextLayout FitLayout(const FitCase& c, bool autoSize, float size = 0.0f) {
    Render::TextLayout t;
    t.SetText(c.text);
    t.SetBox(c.box);
    t.SetAlign(Render::TextAlign::Center);
    t.SetLineSpacing(0.92f);
    t.SetAutoSize(autoSize);
    t.SetAutoSizeRange(c.minSize, c.maxSize);
    t.SetFontSize(size);
    t.Layout();
    return t;
}

// Whole words inside the box at this size: every line but the first starts after a space, a line break
// or a hyphen.
bool FitsAt(const FitCase& c, float size) {
    const Render::TextLayout t = FitLayout(c, false, size);
    // A tiny allowance, so that rounding at the edge of the box does not count as overflow.
    const float slack = 1.0001f;
    if (t.TextSize().x > c.box.x * slack || t.TextSize().y > c.box.y * slack) return false;
    const std::u32string text = Text::Utf8::Decode(c.text);
    std::size_t start = 0;
    for (const int count : t.LineCharCounts()) {
        // start is the index of the first character of the current line, summed from the counts of
        // the lines before. In "Antakya'nın ili" with two breaks and "Acele" the lines start at 0,
        // 16 and 17, and a break stands before both later ones. The test for 0 keeps the index
        // from going below the text.
        if (start > 0 && start < text.size()) {
            const char32_t before = text[start - 1];
            if (before != U' ' && before != U'\n' && before != U'-') return false;
        }
        start += static_cast<std::size_t>(count);
    }
    return true;
}

// Clue texts of the shipped puzzles in a grid cell and in the clue panel: short ones that fit at the
// largest size, long words that only the width limits, two clues, many lines, and one that fits nowhere.
const FitCase kFitCases[] = {
    {"Kuş örtüsü", {0.9f, 0.9f}, 0.075f, 0.17f},
    {"Su", {0.9f, 0.9f}, 0.075f, 0.17f},
    {"Antakya'nın ili\n\nAcele", {0.9f, 0.9f}, 0.075f, 0.17f},
    {"Başyapıt\n\nDeniz giysisi", {0.9f, 0.9f}, 0.075f, 0.17f},
    {"Kafkasyalı bir halk\n\nEski dilde su kaynağı", {0.9f, 0.9f}, 0.075f, 0.17f},
    {"Mikroorganizmalardan arındırılmış", {0.9f, 0.9f}, 0.075f, 0.17f},
    {"Bir tür göçmen kuş, uzun bacaklı ve sivri gagalı, sulak alanlarda yaşar", {0.9f, 0.9f}, 0.075f, 0.17f},
    {"Bir tür göçmen kuş, uzun bacaklı ve sivri gagalı, sulak alanlarda yaşar ve balıkla beslenir, kışın "
     "güneye gider",
     {0.9f, 0.9f},
     0.075f,
     0.17f},
    {"Antakya'nın ili", {1016.0f, 106.0f}, 28.0f, 46.0f},
    {"Türkiye'nin en uzun ırmağı, Sivas'tan doğup Karadeniz'e dökülür", {1016.0f, 106.0f}, 28.0f, 46.0f},
};

TEST(TextLayout, AutoSizeIsTheLargestSizeOfTheSearchThatFitsWithWholeWords) {
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.text);
        // Forces a real search; a size remembered from an earlier test would otherwise be
        // returned.
        Render::TextLayout::ClearFitCache();
        const float fitted = FitLayout(c, true).FittedFontSize();
        // The finest step the result is checked to: for sizes from 28 to 46 it is about 0.018.
        const float step = (c.maxSize - c.minSize) / 1024.0f;
        // At the minimum the text may not fit at all, so a fit is only required above it. In the
        // same way there is no larger size to refuse once the maximum is reached.
        if (fitted > c.minSize) {
            EXPECT_TRUE(FitsAt(c, fitted));
        }
        if (fitted < c.maxSize) {
            // The factor 1.01 goes just beyond one step, so that rounding cannot land on the
            // fitted size again.
            EXPECT_FALSE(FitsAt(c, fitted + step * 1.01f)) << "fitted " << fitted;
        }
    }
}

TEST(TextLayout, AFitIsRememberedForTheSameTextAndBoxAndDrawsTheSame) {
    const FitCase c = kFitCases[4];
    // With the cache empty, the first layout has to search and the second can take the remembered
    // size.
    Render::TextLayout::ClearFitCache();
    const Render::TextLayout first = FitLayout(c, true);
    const Render::TextLayout again = FitLayout(c, true);
    EXPECT_EQ(again.FittedFontSize(), first.FittedFontSize());
    EXPECT_EQ(again.LineCharCounts(), first.LineCharCounts());
    EXPECT_EQ(again.TextSize().y, first.TextSize().y);
    ASSERT_TRUE(again.Pango());
    PangoRectangle a;
    PangoRectangle b;
    // The ink rectangle is not asked for, and the logical extents are compared in Pango units,
    // which are finer than the sizes compared above.
    pango_layout_get_extents(first.Pango(), nullptr, &a);
    pango_layout_get_extents(again.Pango(), nullptr, &b);
    EXPECT_EQ(std::tie(a.x, a.y, a.width, a.height), std::tie(b.x, b.y, b.width, b.height));
    EXPECT_EQ(pango_layout_get_width(again.Pango()), pango_layout_get_width(first.Pango()));

    FitCase wider = c;
    // Only the width changes, and it is what limits this text. The larger box must therefore give
    // another size, not the remembered one.
    wider.box.x *= 2.0f;
    EXPECT_NE(FitLayout(wider, true).FittedFontSize(), first.FittedFontSize()) << "a new box is fitted anew";
}

}  // namespace
