// SPDX-License-Identifier: GPL-3.0-or-later
// Meaning lookup, the meaning choice with its counters, and learning.
#include <tembusa/KamusData.h>

#include "platform/StopFlag.h"
#include "support/FixtureKamus.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include <tembusa/ScriptedUi.h>

#include <gtest/gtest.h>

namespace tembusa {
namespace {

// Each test gets a new folder and a new dictionary. OpenAll runs only after the fixture rows are
// inserted.
class ArtiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // g_StopFlag is global, and a test that stops leaves it set for the next one, so it is
        // cleared here.
        g_StopFlag = false;
        db = test::CreateKamus(folder.path());
        // The rows cover: one meaning (book), no meaning (empty), two (read), a padded Indo2 with
        // null Indo3 and Indo4 (fair), all five full (full), and backticks standing for
        // apostrophes (don`t, Jum`at).
        test::ExecSql(
            db, QStringLiteral(
                    "INSERT INTO [indo-data](English, Indo1, Indo2, Indo3, Indo4, Indo5) VALUES"
                    " ('book','buku',NULL,NULL,NULL,NULL),"
                    " ('empty',NULL,NULL,NULL,NULL,NULL),"
                    " ('read','membaca','baca',NULL,NULL,NULL),"
                    " ('fair','adil',' pameran ',NULL,NULL,'cantik'),"
                    " ('full','penuh','kenyang','sarat','padat','genap'),"
                    " ('don`t','jangan',NULL,NULL,NULL,NULL),"
                    " ('friday','Jum`at','hari Jum`at',NULL,NULL,NULL);"));
        kamus.OpenAll();
        ASSERT_TRUE(kamus.Connected());
    }

    QVariant Value(const QString& sql) const { return test::QueryValue(db, sql); }

    test::TempFolder folder;
    QString db;
    ScriptedUi ui;
    // scope comes after ui, so it is destroyed before the ui it installs. kamus, declared last, is
    // destroyed first.
    ScriptedUi::Scope scope{ui};
    KamusData kamus;
};

TEST_F(ArtiTest, FindsMeaningsWithOneTrailingBlank)
{
    // LearnOff(true) keeps unknown words from being put to the unknown-word dialog, so "nothing"
    // only gets flag 100 and an empty result.
    kamus.LearnOff(true);
    struct Case
    {
        QString word;
        QString result;
        qint16 flag;
    } const cases[] = {
        {QStringLiteral(" Book "), QStringLiteral("Buku "), 4},
        {QStringLiteral("BOOK"), QStringLiteral("BOOK"), 9},
        {QStringLiteral("book"), QStringLiteral("buku "), 0},
        {QStringLiteral("empty"), QString(), 0},
        {QStringLiteral("Book;"), QStringLiteral("buku "), 10},
        {QStringLiteral("don't"), QStringLiteral("jangan "), 0},
        {QStringLiteral("nothing"), QString(), 100},
        {QString(), QString(), 0},
    };
    // Each found meaning comes back with one trailing blank, and its case follows the input: "
    // Book " gives "Buku ", while "BOOK" comes back unchanged with flag 9. "don't" matches the
    // stored "don`t".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        EXPECT_EQ(kamus.Arti(c.word), c.result);
        EXPECT_EQ(kamus.Flag(), c.flag);
    }
    EXPECT_TRUE(ui.meaningWords.isEmpty());
    EXPECT_TRUE(ui.unknownWords.isEmpty());
}

TEST_F(ArtiTest, StatisticsTakeTheMostChosenMeaning)
{
    // With statistics on, no dialog is shown. All counters start equal, so Indo1 wins.
    kamus.m_UseStatistic(true);
    EXPECT_EQ(kamus.Arti(QStringLiteral("full")), QStringLiteral("penuh "));
    test::ExecSql(db, QStringLiteral("UPDATE [indo-data] SET Stat1=2, Stat2=5, Stat3=5 "
                                     "WHERE English='full'"));
    // Stat2 and Stat3 tie at 5, and the earlier column, Indo2, wins. It is capitalized because the
    // input was "Full".
    EXPECT_EQ(kamus.Arti(QStringLiteral("Full")), QStringLiteral("Kenyang "));
    // Null counters are never greater.
    test::ExecSql(db, QStringLiteral("UPDATE [indo-data] SET Stat1=NULL, Stat2=NULL, Stat3=NULL,"
                                     " Stat4=NULL, Stat5=0 WHERE English='full'"));
    // A null counter never beats 0, so Stat5=0 makes Indo5 the choice.
    EXPECT_EQ(kamus.Arti(QStringLiteral("full")), QStringLiteral("genap "));
    EXPECT_TRUE(ui.meaningWords.isEmpty());
}

TEST_F(ArtiTest, ChoiceCountsTheMeaningColumnItWasListedFrom)
{
    // Each answer is the chosen text and its position in the shown list. Position 2 is "cantik",
    // which comes from Indo5, so Stat5 is counted.
    ui.meaningAnswers << QStringLiteral("cantik\t2") << QStringLiteral("cantik\t2");
    EXPECT_EQ(kamus.Arti(QStringLiteral("fair")), QStringLiteral("cantik "));
    // Indo3 and Indo4 are null: the list holds Indo1, Indo2 and Indo5, trimmed.
    EXPECT_EQ(ui.meaningLists.at(0), (QStringList{QStringLiteral("adil"), QStringLiteral("pameran"),
                                                  QStringLiteral("cantik")}));
    EXPECT_EQ(ui.meaningWords.at(0), QStringLiteral("fair"));
    // Another user counts in between: no count is lost.
    test::ExecSql(db,
                  QStringLiteral("UPDATE [indo-data] SET Stat5 = Stat5 + 10 WHERE English='fair'"));
    kamus.Arti(QStringLiteral("fair"));
    // 12 = 1 from the first choice + 10 from the outside update + 1 from the second. The count is
    // added in the database rather than written back from a value read earlier.
    EXPECT_EQ(Value(QStringLiteral("SELECT Stat5 FROM [indo-data] WHERE English='fair'")),
              QVariant(qint64(12)));
    EXPECT_EQ(Value(QStringLiteral("SELECT Stat1 + Stat2 + Stat3 + Stat4 FROM [indo-data] "
                                   "WHERE English='fair'")),
              QVariant(qint64(0)));
}

TEST_F(ArtiTest, EscapeGivesTheStoredEnglishWord)
{
    // An empty answer is an escape. The input word comes back capitalized as given, with flag 4,
    // and no counter changes.
    ui.meaningAnswers << QString();
    EXPECT_EQ(kamus.Arti(QStringLiteral("Read")), QStringLiteral("Read "));
    EXPECT_EQ(kamus.Flag(), 4);
    EXPECT_EQ(Value(QStringLiteral("SELECT Stat1 + Stat2 FROM [indo-data] WHERE English='read'")),
              QVariant(qint64(0)));
}

TEST_F(ArtiTest, MeaningsAreShownWithTheApostropheTheBacktickStandsFor)
{
    // Position 1 is "hari Jum`at". Its Stat2 becomes 1, so with statistics on it wins next time,
    // lowercase this time because "friday" is lowercase.
    ui.meaningAnswers << QStringLiteral("hari Jum'at\t1");
    EXPECT_EQ(kamus.Arti(QStringLiteral("Friday")), QStringLiteral("Hari Jum'at "));
    EXPECT_EQ(ui.meaningLists.value(0),
              (QStringList{QStringLiteral("Jum'at"), QStringLiteral("hari Jum'at")}));
    kamus.m_UseStatistic(true);
    EXPECT_EQ(kamus.Arti(QStringLiteral("friday")), QStringLiteral("hari Jum'at "));
    // What is stored stays as it is.
    EXPECT_EQ(Value(QStringLiteral("SELECT Indo2 || Stat2 FROM [indo-data] WHERE "
                                   "English='friday'")),
              QVariant(QStringLiteral("hari Jum`at1")));
}

TEST_F(ArtiTest, StopGivesTheEmptyText)
{
    // Stopping the dialog gives an empty result and raises g_StopFlag.
    ui.meaningAnswers << ScriptedUi::kStop;
    EXPECT_EQ(kamus.Arti(QStringLiteral("read")), QString());
    EXPECT_TRUE(g_StopFlag);
}

TEST_F(ArtiTest, NewMeaningTakesAFreeColumnOrTheOneTheUserGivesUp)
{
    // Every counter is set to a distinct nonzero value, so the stored string shows exactly which
    // counter a new meaning resets to 0.
    test::ExecSql(db, QStringLiteral("UPDATE [indo-data] SET Stat1=1, Stat2=2, Stat3=3, Stat4=4, "
                                     "Stat5=5"));
    // ifnull turns empty meaning columns into empty fields between the bars. The five counters
    // follow the blank, digit by digit.
    const QString meanings =
        QStringLiteral("SELECT ifnull(Indo1,'')||'|'||ifnull(Indo2,'')||'|'||ifnull(Indo3,'')||'|'"
                       "||ifnull(Indo4,'')||'|'||ifnull(Indo5,'')||' '||Stat1||Stat2||Stat3||"
                       "Stat4||Stat5 FROM [indo-data] WHERE English='%1'");
    struct Case
    {
        const char* name;
        const char* word;
        QStringList input; // the answer to "which one does it replace?"
        const char* stored;
    } const cases[] = {
        {"Indo3 to Indo5 empty: Indo5", "read", {}, "membaca|baca|||baru 12340"},
        {"all five full: the one the user names",
         "full",
         {QStringLiteral("2")},
         "penuh|baru|sarat|padat|genap 10345"},
        {"all five full, cancelled: nothing stored",
         "full",
         {QString()},
         "penuh|baru|sarat|padat|genap 10345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString word = QString::fromLatin1(c.word);
        // A "+" answer enters a new meaning for the word.
        ui.meaningAnswers << QStringLiteral("+\t") + word + QStringLiteral("\tbaru");
        ui.inputAnswers = c.input;
        // The prompts are cleared for each case, so the size check counts only this case's
        // prompts. The read case needs none, as a free column exists.
        ui.inputPrompts.clear();
        // The new meaning serves this time in any case.
        EXPECT_EQ(kamus.Arti(word), QStringLiteral("baru "));
        EXPECT_EQ(Value(meanings.arg(word)), QVariant(QString::fromLatin1(c.stored)));
        EXPECT_EQ(ui.inputPrompts.size(), c.input.size());
    }
    // This is the last case's prompt, so it already lists "baru" as meaning 2.
    EXPECT_EQ(ui.inputPrompts.value(0),
              QStringLiteral("The word \"full\" has five meanings already:\n1) penuh\n2) baru\n"
                             "3) sarat\n4) padat\n5) genap\nWhich one does \"baru\" replace? (1 "
                             "to 5; empty: none)"));

    // The meaning that replaced another does not win the counters at once.
    kamus.m_UseStatistic(true);
    // The replaced Indo2 had Stat2 reset to 0, so Stat5=5 makes "genap" win.
    EXPECT_EQ(kamus.Arti(QStringLiteral("full")), QStringLiteral("genap "));
}

TEST_F(ArtiTest, LearningAddsRejectsCancelsAndStops)
{
    // The answers are used one per unknown word, in the order the words are looked up below.
    ui.unknownAnswers << QStringLiteral("+\tisn't\tbukan 'kan") << QStringLiteral("?\tkm\t")
                      << QStringLiteral("^") << ScriptedUi::kStop;
    EXPECT_EQ(kamus.Arti(QStringLiteral("isn't")), QStringLiteral("bukan 'kan "));
    EXPECT_EQ(kamus.Flag(), 100);
    // Apostrophes are stored as backticks, in the English word and in its meaning alike, and the
    // new row's Stat1 starts at 0.
    EXPECT_EQ(Value(QStringLiteral("SELECT Indo1 FROM [indo-data] WHERE English='isn`t'")),
              QVariant(QStringLiteral("bukan `kan")));
    EXPECT_EQ(Value(QStringLiteral("SELECT Stat1 FROM [indo-data] WHERE English='isn`t'")),
              QVariant(qint64(0)));
    // Found from now on, apostrophe and all.
    // Shown with the apostrophe that the stored backtick stands for.
    EXPECT_EQ(kamus.Arti(QStringLiteral("isn't")), QStringLiteral("bukan 'kan "));

    EXPECT_EQ(kamus.Arti(QStringLiteral("km")), QString());
    // After the "?" answer, km is not asked about again: its next lookup gives the word itself
    // with flag 5.
    EXPECT_EQ(kamus.Arti(QStringLiteral("km")), QStringLiteral("km"));
    EXPECT_EQ(kamus.Flag(), 5);

    // The "^" answer gives the word back as typed, with flag 100, and stores nothing.
    EXPECT_EQ(kamus.Arti(QStringLiteral("Zork")), QStringLiteral("Zork "));
    EXPECT_EQ(kamus.Flag(), 100);

    EXPECT_EQ(kamus.Arti(QStringLiteral("zap")), QString());
    EXPECT_TRUE(g_StopFlag);
    // Each word is put to the dialog once. The second "isn't" lookup and the second "km" lookup do
    // not show it again.
    EXPECT_EQ(ui.unknownWords, (QStringList{QStringLiteral("isn't"), QStringLiteral("km"),
                                            QStringLiteral("Zork"), QStringLiteral("zap")}));
}

TEST_F(ArtiTest, LoadRule1HandsOverTheRuleRows)
{
    // The string preset shows that LoadRule1 replaces rst with a list even when the table is
    // empty.
    QVariant rst = QStringLiteral("untouched");
    kamus.LoadRule1(rst);
    EXPECT_EQ(rst.toList().size(), 0);
    test::ExecSql(db,
                  QStringLiteral("INSERT INTO [Indo-Rule1] VALUES ('this','A'), ('very',NULL)"));
    kamus.LoadRule1(rst);
    const QVariantList rows = rst.toList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).toMap().value(QStringLiteral("English")),
              QVariant(QStringLiteral("this")));
    EXPECT_EQ(rows.at(0).toMap().value(QStringLiteral("TypeBA")), QVariant(QStringLiteral("A")));
    // A NULL column arrives as an invalid QVariant.
    EXPECT_FALSE(rows.at(1).toMap().value(QStringLiteral("TypeBA")).isValid());
}

TEST_F(ArtiTest, AFailedReadShowsTheErrorBoxOnceAndEndsTheRun)
{
    // Tables dropped by another program while the dictionary is open.
    test::ExecSql(db, QStringLiteral("DROP TABLE [Indo-Rule1]"));
    QVariant rst = QStringLiteral("untouched");
    kamus.LoadRule1(rst);
    // A failed load leaves rst as it was.
    EXPECT_EQ(rst, QVariant(QStringLiteral("untouched")));
    ASSERT_EQ(ui.errorBoxes.size(), 1);
    // The provider's text, a line feed and the connection string.
    EXPECT_TRUE(ui.errorBoxes.at(0).contains(QStringLiteral("\nProvider=SQLite3;User ID=Admin;"
                                                            "Data Source=") +
                                             db));
    // The box ends with the module and function names, each line ended by "\r\n".
    EXPECT_TRUE(ui.errorBoxes.at(0).endsWith(
        QStringLiteral("\r\nModule:LoadRule1@KamusData\r\nFunction:LoadRule1")));

    // Failure() holds the database path and SQLite's own message.
    EXPECT_EQ(
        kamus.Failure(),
        QStringLiteral("the dictionary \"%1\" cannot be read: no such table: Indo-Rule1").arg(db));
    EXPECT_TRUE(g_StopFlag);

    // The rest of the run gives nothing rather than a wrong translation.
    EXPECT_EQ(kamus.Arti(QStringLiteral("book")), QString());
    // Once the run has failed, later lookups give empty text without showing another box.
    EXPECT_EQ(ui.errorBoxes.size(), 1);

    // A new run asks the database again.
    kamus.NewRun();
    g_StopFlag = false;
    EXPECT_EQ(kamus.Arti(QStringLiteral("book")), QStringLiteral("buku "));
}

} // namespace
} // namespace tembusa
