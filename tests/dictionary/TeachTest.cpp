// SPDX-License-Identifier: GPL-3.0-or-later
// Teaching the dictionary outside a translation: where a meaning came from,
// a row's meanings, a counted choice, a new meaning, a new word.
#include <tembusa/KamusData.h>

#include "platform/StopFlag.h"
#include "support/FixtureKamus.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include <tembusa/ScriptedUi.h>

#include <gtest/gtest.h>

namespace tembusa {
namespace {

// Each test gets a fresh dictionary file in its own temporary folder, filled with five rows and
// one rejected word. Members are built in declaration order, so `scope` installs `ui` before
// `kamus` exists, and `kamus` is destroyed before the scope and the folder.
class TeachTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset so that a stop left set by an earlier test in the same process does not carry into
        // this one.
        g_StopFlag = false;
        db = test::CreateKamus(folder.path());
        // The rows cover the edge cases the tests need. 'fair' has a padded meaning, an empty
        // Indo3 and a NULL Indo4. 'full' has all five meanings, and its Stat3 of 7 is the highest
        // count. 'read' has Stat1 = 1 and NULL counters from Stat3 on. The stored 'don`t' spells
        // its apostrophe as a backtick, and 'zork' is on the reject list.
        test::ExecSql(
            db, QStringLiteral(
                    "INSERT INTO [indo-data](English, Indo1, Indo2, Indo3, Indo4, Indo5, Stat1,"
                    " Stat2, Stat3, Stat4, Stat5) VALUES"
                    " ('book','buku',NULL,NULL,NULL,NULL,0,0,0,0,0),"
                    " ('read','membaca','baca',NULL,NULL,NULL,1,0,NULL,NULL,NULL),"
                    " ('fair','adil',' pameran ','',NULL,'cantik',0,0,0,0,0),"
                    " ('full','penuh','kenyang','sarat','padat','genap',0,0,7,0,0),"
                    " ('don`t','jangan',NULL,NULL,NULL,NULL,0,0,0,0,0);"
                    "INSERT INTO [indo-tolak](kata) VALUES ('zork');"));
        // Opened only after the fixture rows are written through a separate connection; the ASSERT
        // ends the test if opening failed.
        kamus.OpenAll();
        ASSERT_TRUE(kamus.Connected());
    }

    // The caller passes the stored spelling, such as 'don`t' with a backtick, which is pasted
    // straight into the SQL literal.
    qint64 RowOf(const QString& english) const
    {
        return Value(QStringLiteral("SELECT rowid FROM [indo-data] WHERE English = '%1'")
                         .arg(english))
            .toLongLong();
    }
    // Reads through the test's own connection to the file, not through `kamus`.
    QVariant Value(const QString& sql) const { return test::QueryValue(db, sql); }

    test::TempFolder folder;
    QString db;
    ScriptedUi ui;
    ScriptedUi::Scope scope{ui};
    KamusData kamus;
};

// With statistics on, the meaning with the highest counter wins. For 'full' that is column 3
// (Stat3 = 7). For 'read' it is column 1 (Stat1 = 1 against 0). For 'book' all counters are 0 and
// column 1 is chosen. Words that are rejected, not found or numeric report row 0 and column 0.
TEST_F(TeachTest, ALookupTellsTheRowAndColumnOfItsMeaning)
{
    kamus.m_UseStatistic(true);
    // With learning off, 'nothing' gives row 0 without needing an answer for an unknown-word
    // dialog.
    kamus.LearnOff(true);
    struct Case
    {
        QString word;
        QString english; // of the row; empty for none
        // Column 1 to 5 of the meaning used; 0 when no meaning was used.
        qint32 column;
    } const cases[] = {
        {QStringLiteral("Book"), QStringLiteral("book"), 1},
        {QStringLiteral("read"), QStringLiteral("read"), 1},
        {QStringLiteral("full"), QStringLiteral("full"), 3},
        {QStringLiteral("don't"), QStringLiteral("don`t"), 1},
        {QStringLiteral("zork"), QString(), 0},    // not to be translated
        {QStringLiteral("nothing"), QString(), 0}, // not found
        {QStringLiteral("42"), QString(), 0},      // given back as it is
    };
    // The second round is answered from the kept answers.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.word.toStdString());
            kamus.Arti(c.word);
            // A rowid of 0 is expected whenever no row was used, including in the second, cached
            // round.
            EXPECT_EQ(kamus.LastRow(), c.english.isEmpty() ? 0 : RowOf(c.english));
            EXPECT_EQ(kamus.LastColumn(), c.column);
        }
    }
    // A meaning chosen in the dialog is the column chosen.
    kamus.m_UseStatistic(false);
    // The scripted answer pairs the meaning 'baca' with 1, and the column expected for it is 2.
    ui.meaningAnswers << QStringLiteral("baca\t1");
    // Answers from `Arti` end with one blank, as with "baca ".
    EXPECT_EQ(kamus.Arti(QStringLiteral("read")), QStringLiteral("baca "));
    EXPECT_EQ(kamus.LastColumn(), 2);
    // A word learned in the dialog is its new row.
    kamus.LearnOff(false);
    // The scripted learn answer adds 'glorp' with the meaning 'glorpa', so the lookup reports the
    // new row and column 1.
    ui.unknownAnswers << QStringLiteral("+\tglorp\tglorpa");
    EXPECT_EQ(kamus.Arti(QStringLiteral("glorp")), QStringLiteral("glorpa "));
    EXPECT_EQ(kamus.LastRow(), RowOf(QStringLiteral("glorp")));
    EXPECT_EQ(kamus.LastColumn(), 1);
}

// The lookup trims the word and matches it regardless of case. Each meaning comes back trimmed,
// and an empty string and a NULL column both read as empty. All five counters come back, even the
// zeros.
TEST_F(TeachTest, TheMeaningsOfAWordAsAReaderSeesThem)
{
    QString error;
    const std::optional<MeaningRow> fair = kamus.FindMeanings(QStringLiteral(" FAIR "), error);
    ASSERT_TRUE(fair) << error.toStdString();
    EXPECT_EQ(fair->Row, RowOf(QStringLiteral("fair")));
    EXPECT_EQ(fair->English, QStringLiteral("fair"));
    EXPECT_EQ(fair->Meaning, (QStringList{QStringLiteral("adil"), QStringLiteral("pameran"),
                                          QString(), QString(), QStringLiteral("cantik")}));
    EXPECT_EQ(fair->Stat, (QList<qint64>{0, 0, 0, 0, 0}));

    // Looking up by row turns the stored backtick back into an apostrophe.
    const auto dont = kamus.MeaningsOfRow(RowOf(QStringLiteral("don`t")), error);
    ASSERT_TRUE(dont);
    EXPECT_EQ(dont->English, QStringLiteral("don't"));

    // A word or row that is not there gives no result and leaves `error` empty, which tells "not
    // found" apart from a failure.
    EXPECT_FALSE(kamus.FindMeanings(QStringLiteral("nothing"), error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(kamus.MeaningsOfRow(9999, error));
    EXPECT_TRUE(error.isEmpty());
}

// Two counted choices of column 2 raise Stat2 from 0 to 2, above Stat1 = 1. The next statistical
// lookup of 'read' therefore moves from "membaca" to "baca".
TEST_F(TeachTest, ACountedChoiceWinsTheNextLookupByStatistics)
{
    kamus.m_UseStatistic(true);
    EXPECT_EQ(kamus.Arti(QStringLiteral("read")), QStringLiteral("membaca "));
    const qint64 read = RowOf(QStringLiteral("read"));
    QString error;
    ASSERT_TRUE(kamus.CountChoice(read, 2, error)) << error.toStdString();
    ASSERT_TRUE(kamus.CountChoice(read, 2, error));
    EXPECT_EQ(Value(QStringLiteral("SELECT Stat2 FROM [indo-data] WHERE English = 'read'")),
              QVariant(qint64(2)));
    EXPECT_EQ(kamus.Arti(QStringLiteral("read")), QStringLiteral("baca "));

    struct Case
    {
        qint64 row;
        qint32 column;
        QString error;
    } const refused[] = {
        {read, 3, QStringLiteral("the word \"read\" has no meaning 3")},
        {read, 0, QStringLiteral("the word \"read\" has no meaning 0")},
        {read, 6, QStringLiteral("the word \"read\" has no meaning 6")},
        {9999, 1, QStringLiteral("the dictionary has no such word any more")},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.column);
        EXPECT_FALSE(kamus.CountChoice(c.row, c.column, error));
        EXPECT_EQ(error, c.error);
    }
    // Stat3 is still NULL, so refused counts wrote nothing.
    EXPECT_EQ(Value(QStringLiteral("SELECT Stat3 FROM [indo-data] WHERE English = 'read'")),
              QVariant());
}

// `AddMeaning` returns the column it used, or 0 with an error. The cases run in order on the same
// rows, so each one sees the columns filled by the cases before it.
TEST_F(TeachTest, ANewMeaningTakesAFreeColumnAndReplacesOnlyWhenTold)
{
    const qint64 read = RowOf(QStringLiteral("read"));
    const qint64 full = RowOf(QStringLiteral("full"));
    QString error;
    struct Case
    {
        const char* name;
        qint64 row;
        QString meaning;
        qint32 replace;
        // The expected error is empty exactly when this column is not 0.
        qint32 column; // 0: refused
    } const cases[] = {
        {"the last empty column first", read, QStringLiteral("bacakan"), 0, 5},
        {"then the one before", read, QStringLiteral(" tela'ah "), 0, 4},
        {"a meaning held already", read, QStringLiteral("baca"), 0, 2},
        {"a column to replace is used only when all are taken", read, QStringLiteral("eja"), 1, 3},
        {"all five taken", full, QStringLiteral("lengkap"), 0, 0},
        {"all five taken, one named", full, QStringLiteral("lengkap"), 3, 3},
        {"an empty meaning", read, QStringLiteral("  "), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kamus.AddMeaning(c.row, c.meaning, c.replace, error), c.column);
        EXPECT_EQ(error.isEmpty(), c.column != 0) << error.toStdString();
    }
    // Stored as the dialogs store: backticks, no outer blanks, counter 0.
    EXPECT_EQ(Value(QStringLiteral("SELECT Indo5 || '|' || Indo4 || '|' || Indo3 FROM "
                                   "[indo-data] WHERE English = 'read'")),
              QVariant(QStringLiteral("bacakan|tela`ah|eja")));
    EXPECT_EQ(Value(QStringLiteral("SELECT Indo3 || Stat3 FROM [indo-data] WHERE English = "
                                   "'full'")),
              QVariant(QStringLiteral("lengkap0")));
    EXPECT_EQ(kamus.FindMeanings(QStringLiteral("read"), error)->Meaning.at(3),
              QStringLiteral("tela'ah"));
    // The refusal error quotes the meaning that was offered.
    kamus.AddMeaning(full, QStringLiteral("x"), 0, error);
    EXPECT_EQ(error, QStringLiteral("the word \"full\" has five meanings already; name the one "
                                    "\"x\" replaces"));
}

// `StoreWord` trims the word and keeps its case. It stores the apostrophe as a backtick and leaves
// unused columns NULL with zero counters. The check builds "10" from `Indo3 IS NULL` = 1 followed
// by the sum of the counters, 0.
TEST_F(TeachTest, AWordIsLearnedAsTheDialogLearnsIt)
{
    QString error;
    const qint64 row =
        kamus.StoreWord(QStringLiteral(" Can't "),
                        {QStringLiteral("tidak bisa"), QStringLiteral("tak dapat")}, error);
    ASSERT_NE(row, 0) << error.toStdString();
    EXPECT_EQ(Value(QStringLiteral("SELECT English || '|' || Indo1 || '|' || Indo2 || '|' || "
                                   "(Indo3 IS NULL) || (Stat1 + Stat2 + Stat5) FROM [indo-data] "
                                   "WHERE rowid = %1")
                        .arg(row)),
              QVariant(QStringLiteral("Can`t|tidak bisa|tak dapat|10")));
    kamus.LearnOff(true);
    kamus.m_UseStatistic(true);
    // The lowercase lookup finds the row stored as "Can`t".
    EXPECT_EQ(kamus.Arti(QStringLiteral("can't")), QStringLiteral("tidak bisa "));

    // A known word keeps its row and gains what it lacks.
    EXPECT_EQ(kamus.StoreWord(QStringLiteral("READ"),
                              {QStringLiteral("baca"), QStringLiteral("bacakan")}, error),
              RowOf(QStringLiteral("read")));
    EXPECT_EQ(Value(QStringLiteral("SELECT Indo5 FROM [indo-data] WHERE English = 'read'")),
              QVariant(QStringLiteral("bacakan")));

    // In these cases 'Zork' is refused against the stored 'zork'. For 'fair', the empty Indo3 and
    // the NULL Indo4 both count as room, which makes 2.
    struct Case
    {
        const char* name;
        QString word;
        QStringList meanings;
        QString error;
    } const refused[] = {
        {"not to be translated",
         QStringLiteral("Zork"),
         {QStringLiteral("z")},
         QStringLiteral("the word \"Zork\" is on the list of words not to translate; it is not "
                        "learned")},
        {"no room for all",
         QStringLiteral("fair"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         QStringLiteral("the word \"fair\" has room for 2 more meaning(s), not 3")},
        {"no word",
         QStringLiteral(" "),
         {QStringLiteral("a")},
         QStringLiteral("the word must not be empty")},
        {"no meaning",
         QStringLiteral("glorp"),
         {},
         QStringLiteral("a word takes one to five meanings")},
        {"six meanings",
         QStringLiteral("glorp"),
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
          QStringLiteral("5"), QStringLiteral("6")},
         QStringLiteral("a word takes one to five meanings")},
        {"an empty meaning",
         QStringLiteral("glorp"),
         {QStringLiteral("a"), QString()},
         QStringLiteral("a meaning must not be empty")},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kamus.StoreWord(c.word, c.meanings, error), 0);
        EXPECT_EQ(error, c.error);
    }
    // None of the refused words left a row behind.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM [indo-data] WHERE English IN "
                                   "('Zork', 'glorp', ' ')")),
              QVariant(qint64(0)));
    // 'fair' keeps its '' and its NULL, so a refusal for lack of room writes no part of the
    // meanings.
    EXPECT_EQ(Value(QStringLiteral("SELECT Indo3 = '' AND Indo4 IS NULL FROM [indo-data] "
                                   "WHERE English = 'fair'")),
              QVariant(qint64(1)));
}

} // namespace
} // namespace tembusa
