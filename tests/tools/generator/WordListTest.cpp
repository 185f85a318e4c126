/*
 * Feeds small tab-separated texts to WordList and checks which entries and problem messages come
 * out. A line gives an answer, optional marks in square brackets, and clues; a bad part is
 * reported with its file and line instead of stopping the load. The last two tests cover what this
 * rests on: finding an answer inside a clue with Turkish letter case, and the conversion between
 * text and Turkish letters.
 */
#include <gtest/gtest.h>

#include "tools/generator/TurkishAlphabet.h"
#include "tools/generator/WordList.h"

namespace Generator {
namespace {

TEST(WordListTest, ReadsAnswersAndClues) {
    WordList list;
    list.LoadText(
        "# hayvanlar\n"
        "KEDİ\tMiyavlayan hayvan\tTekir\n"
        "\n"
        "IRMAK\tBüyük akarsu\r\n"
        "KEDİ\tTekir\tFare avcısı\n",
        "a.tsv");
    // Three word lines give two entries. The second KEDİ line joins the first: its new clue is
    // appended, the repeated "Tekir" is dropped, and the source stays that of the first line.
    ASSERT_EQ(list.Entries().size(), 2u);
    const auto& kedi = list.Entries()[0];
    EXPECT_EQ(kedi.answer, "KEDİ");
    // Letters are counted, not bytes: İ takes two bytes in UTF-8, so KEDİ has five bytes but four
    // letters.
    EXPECT_EQ(kedi.letters.size(), 4u);
    EXPECT_EQ(kedi.clues, (std::vector<std::string>{"Miyavlayan hayvan", "Tekir", "Fare avcısı"}));
    EXPECT_EQ(kedi.source, "a.tsv:2");
    EXPECT_EQ(list.Entries()[1].clues, std::vector<std::string>{"Büyük akarsu"});
    EXPECT_TRUE(list.Problems().empty());
}

TEST(WordListTest, ReadsTheMarksAfterTheAnswer) {
    WordList list;
    list.LoadText(
        "ATM\t[kısaltma]\tBankamatik\n"
        "AG\t[simge]\tGümüşün simgesi\n"
        "RB\t[nadir simge]\tRubidyumun simgesi\n"
        "CD\t[kısaltma, nadir simge]\tKompakt disk\tKadmiyumun simgesi\n"
        "EV\t[tuhaf]\tKonut\n",
        "m.tsv");
    ASSERT_EQ(list.Entries().size(), 5u);
    const auto& e = list.Entries();
    EXPECT_TRUE(e[0].abbreviation && !e[0].symbol);
    EXPECT_TRUE(e[1].symbol && !e[1].rareSymbol && !e[1].abbreviation);
    // A rare symbol is a symbol as well, so this one mark sets both flags.
    EXPECT_TRUE(e[2].symbol && e[2].rareSymbol);
    // Marks in one pair of brackets are split at the comma and each sets its own flag.
    EXPECT_TRUE(e[3].abbreviation && e[3].rareSymbol);
    EXPECT_EQ(e[3].clues, (std::vector<std::string>{"Kompakt disk", "Kadmiyumun simgesi"}));
    // An unknown mark is reported, but the entry and its clue are kept.
    EXPECT_EQ(e[4].clues, std::vector<std::string>{"Konut"});
    ASSERT_EQ(list.Problems().size(), 1u);
    EXPECT_NE(list.Problems()[0].find("unknown mark \"tuhaf\""), std::string::npos);
}

TEST(WordListTest, LeavesOutLinesThatCannotMakeAFairPuzzleAndSaysWhy) {
    struct Case {
        const char* line;
        const char* problem;
        std::size_t problems;  // a line whose only clue is left out is reported once more
    };
    // EV shows that two letters are enough for an answer, while 11 are already too many. The byte
    // \xff can't occur in UTF-8. The overlong clue has 33 characters.
    const Case cases[] = {
        {"kedi\tHayvan", "not upper-case Turkish", 1},
        {"WEB\tAğ", "not upper-case Turkish", 1},
        {"KEDI\xff\tBozuk", "not UTF-8", 1},
        {"A\tHarf", "has 1 letters", 1},
        {"KARAMANOĞLUS\tUzun", "has 12 letters", 1},
        {"KAHRAMANLIK\tYiğitlik", "has 11 letters", 1},
        {"EV\t", "no usable clue", 1},
        {"EV\tOturulan yer, mesken, hane, konut", "too long", 2},
        {"EVLER\tEvler topluluğu", "contains its answer", 2},
    };
    for (const auto& c : cases) {
        WordList list;
        list.LoadText(c.line, "x.tsv");
        EXPECT_TRUE(list.Entries().empty()) << c.line;
        ASSERT_EQ(list.Problems().size(), c.problems) << c.line;
        // When two problems are reported, the specific one must come first, before the message
        // that no clue is left.
        EXPECT_NE(list.Problems()[0].find(c.problem), std::string::npos) << list.Problems()[0];
        // rfind with position 0 matches at the very start only, so this tests for the prefix.
        EXPECT_EQ(list.Problems()[0].rfind("x.tsv:1: ", 0), 0u);
    }
}

TEST(WordListTest, ClueGivesAnswerMatchesWholeWordsWithTurkishCase) {
    struct Case {
        const char* clue;
        const char* answer;
        bool gives;
    };
    // KİTAP counts as given because "Kitapları" starts with it. AT also starts "Atatürk'ün" but is
    // not given there, as a short answer has to be a word of its own.
    const Case cases[] = {
        {"İnce ip", "İNCE", true},                // dotted capital from "i"
        {"Irmak kıyısı", "IRMAK", true},          // dotless capital from "ı"
        {"Kitapları okuyan", "KİTAP", true},      // a suffix does not hide it
        {"Atatürk'ün doğduğu yer", "AT", false},  // short answers only as whole words
        {"Binek hayvanı, at", "AT", true},
        {"Başkent", "ANKARA", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordList::ClueGivesAnswer(c.clue, c.answer), c.gives) << c.clue << " / " << c.answer;
    }
}

TEST(WordListTest, TurkishLettersAreTheTwentyNineOfTheAlphabet) {
    const auto letters = TurkishAlphabet::Letters("ÇĞIİÖŞÜ");
    ASSERT_TRUE(letters);
    EXPECT_EQ(TurkishAlphabet::Text(*letters), "ÇĞIİÖŞÜ");
    EXPECT_NE((*letters)[2], (*letters)[3]);
    // Q and X are not in the Turkish alphabet, and "Kedi" fails because lower-case letters are not
    // accepted. One such letter rejects the whole text.
    EXPECT_FALSE(TurkishAlphabet::Letters("QUIZ"));
    EXPECT_FALSE(TurkishAlphabet::Letters("XENON"));
    EXPECT_FALSE(TurkishAlphabet::Letters("Kedi"));
}

}  // namespace
}  // namespace Generator
