/*
 * Turns puzzle records into text and back, in the form flags;wordHints;fiveLetterHints;progress,
 * where the last field may be absent.
 */
#include <gtest/gtest.h>

#include "game/content/PuzzleRecord.h"

namespace {

using Crossword::PuzzleRecord;

// The comma inside the flags survives because only semicolons separate fields.
TEST(PuzzleRecord, WritesAndReadsTheFourFields) {
    const std::string text = PuzzleRecord::Make("3f,1", 2, 1, 0.5f).Encode();
    EXPECT_EQ(text, "3f,1;2;1;0.5");
    const auto back = PuzzleRecord::Decode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->flags, "3f,1");
    EXPECT_EQ(back->wordHints, 2);
    EXPECT_EQ(back->fiveLetterHints, 1);
    EXPECT_EQ(back->Progress(), 0.5f);
    EXPECT_EQ(back->Encode(), text);
}

TEST(PuzzleRecord, UnplayedHasNoProgressAndBadFieldsReadAsNone) {
    EXPECT_EQ(PuzzleRecord::Unplayed(3, 3).Encode(), "0;3;3");
    const auto unplayed = PuzzleRecord::Decode("0;3;3");
    ASSERT_TRUE(unplayed);
    EXPECT_FALSE(unplayed->progress);

    // A hint count or progress that is not a number empties that field alone, and the others still
    // read. Too few fields fail the whole record: "3f;1" has two where three are needed.
    const auto odd = PuzzleRecord::Decode("ab;x;1;0,5");
    ASSERT_TRUE(odd);
    EXPECT_FALSE(odd->wordHints);
    EXPECT_EQ(odd->fiveLetterHints, 1);
    EXPECT_EQ(odd->Progress(), 0.5f) << "locale-free, either separator";
    EXPECT_FALSE(PuzzleRecord::Decode("ab;abc;1;x")->Progress());

    EXPECT_FALSE(PuzzleRecord::Decode("3f;1"));
    EXPECT_FALSE(PuzzleRecord::Decode(""));
}

}  // namespace
