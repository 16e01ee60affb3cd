// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a translation keep their origins while the user edits it.
#include <tembusa/WordOrigins.h>

#include <gtest/gtest.h>

namespace tembusa {
namespace {

// "saya baca buku" with three words at 0, 5 and 10.
WordOriginTable ThreeWords()
{
    // Target start and length come first, then source start and length; the words are four long
    // with one blank between, so they end at 4, 9 and 14.
    WordOriginTable table;
    table.Append({0, 4, 0, 1, 1, 1});
    table.Append({5, 4, 2, 4, 2, 2});
    table.Append({10, 4, 7, 4, 3, 1});
    return table;
}

// Collects target starts in table order, so one comparison checks both which words survived and
// where they moved.
std::vector<qint32> Starts(const WordOriginTable& table)
{
    std::vector<qint32> starts;
    for (const WordOrigin& origin : table.Entries())
        starts.push_back(origin.TargetStart);
    return starts;
}

// A word the edit overlaps or touches at either end is dropped, and each later word moves by added
// minus removed: the selection from 2 to 7 drops words 0 and 1 and moves buku from 10 to 10 - 5 +
// 1 = 6.
TEST(WordOrigins, AnEditDropsTheWordsItTouchesAndMovesTheRest)
{
    struct Case
    {
        const char* name;
        qint32 position;
        qint32 removed;
        qint32 added;
        std::vector<qint32> starts; // of the words left
    } const cases[] = {
        {"typing inside a word", 6, 0, 2, {0, 12}},
        {"deleting inside a word", 6, 2, 0, {0, 8}},
        {"an empty edit", 6, 0, 0, {0, 5, 10}},
        {"typing after all words, apart", 16, 0, 3, {0, 5, 10}},
        {"typing right before the first word", 0, 0, 3, {8, 13}},
        {"typing right after a word", 9, 0, 1, {0, 11}},
        {"typing right after the last word", 14, 0, 5, {0, 5}},
        {"typing right before a word", 5, 0, 1, {0, 11}},
        {"replacing the blank between two words", 4, 1, 1, {10}},
        {"a selection across two words", 2, 5, 1, {6}},
        {"deleting the words in the middle and after", 5, 9, 0, {0}},
        {"a long insertion in the last word", 12, 0, 100, {0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table per case keeps the edits from adding up.
        WordOriginTable table = ThreeWords();
        table.Edited(c.position, c.removed, c.added);
        EXPECT_EQ(Starts(table), c.starts);
    }
}

TEST(WordOrigins, AnEditKeepsWhatItDoesNotTouch)
{
    WordOriginTable table = ThreeWords();
    table.Edited(0, 0, 2); // drops "saya"
    ASSERT_EQ(table.Entries().size(), 2u);
    // The moved words keep everything but their place.
    EXPECT_EQ(table.Entries()[0], (WordOrigin{7, 4, 2, 4, 2, 2}));
    EXPECT_EQ(table.Entries()[1], (WordOrigin{12, 4, 7, 4, 3, 1}));
}

// Position 14 is both the end of buku and the start of the appended word, and the following word
// wins; 18, one past the last end, finds nothing.
TEST(WordOrigins, AWordIsFoundAtAndJustAfterItsText)
{
    WordOriginTable table = ThreeWords();
    table.Append({14, 3, 12, 4, 0, 0}); // "nya" joined to "buku"
    struct Case
    {
        qint32 position;
        qint32 index;
    } const cases[] = {{0, 0},  {3, 0},  {4, 0},  {5, 1},   {9, 1},
                       {13, 2}, {14, 3}, {17, 3}, {18, -1}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(table.IndexAt(c.position), c.index);
    }
    EXPECT_EQ(WordOriginTable().IndexAt(0), -1);
}

TEST(WordOrigins, AnotherMeaningKeepsTheWordAndMovesTheRest)
{
    WordOriginTable table = ThreeWords();
    // The word keeps its place, takes length 7 and sets its last field to 3, and buku moves by the
    // growth of 3, from 10 to 13.
    table.Replaced(1, 7, 3); // "baca" -> "membaca"
    EXPECT_EQ(table.Entries()[1], (WordOrigin{5, 7, 2, 4, 2, 3}));
    EXPECT_EQ(Starts(table), (std::vector<qint32>{0, 5, 13}));
    table.Replaced(3, 1, 1); // no such word: nothing changes
    EXPECT_EQ(Starts(table), (std::vector<qint32>{0, 5, 13}));
}

} // namespace
} // namespace tembusa
