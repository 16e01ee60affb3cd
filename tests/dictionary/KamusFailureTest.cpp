// SPDX-License-Identifier: GPL-3.0-or-later
// A dictionary that cannot be written, is locked by another program, or is
// damaged: the user's choices still serve, each problem is told once, and a
// read that fails stops instead of giving a wrong translation.
#include <tembusa/KamusData.h>

#include "dictionary/Connect.h"
#include "dictionary/Sqlite.h"
#include "platform/StopFlag.h"
#include "support/FixtureKamus.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include <tembusa/ScriptedUi.h>

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

namespace tembusa {
namespace {

// Puts a fixture dictionary with two rows in place, 'book' with one meaning and 'read' with two,
// then drives KamusData against a read-only, a locked and a damaged file. ScriptedUi hands out
// canned answers to the meaning and unknown-word prompts, in order, and records messages and error
// boxes. g_StopFlag is cleared before and after each test, and TearDown restores the busy timeout.
// Both are process-wide, so leaving them changed would affect later tests. Counters reads Stat1
// and Stat2 of 'read' as "a,b", which shows whether a choice was written.
class KamusFailure : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_StopFlag = false;
        db = test::CreateKamus(folder.path());
        test::ExecSql(db, QStringLiteral("INSERT INTO [indo-data](English, Indo1, Indo2) VALUES"
                                         " ('book','buku',NULL), ('read','membaca','baca');"));
    }
    void TearDown() override
    {
        SetBusyTimeout(m_Timeout);
        g_StopFlag = false;
    }

    QVariant Value(const QString& sql) const { return test::QueryValue(db, sql); }
    QVariant Counters() const
    {
        return Value(QStringLiteral("SELECT Stat1 || ',' || Stat2 FROM [indo-data] "
                                    "WHERE English='read'"));
    }

    test::TempFolder folder;
    QString db;
    ScriptedUi ui;
    ScriptedUi::Scope scope{ui};
    // Captured when the fixture is constructed, before SetUp or the test can change it, so that
    // TearDown can put back the original value.
    const int m_Timeout = BusyTimeout();
};

TEST_F(KamusFailure, AWritableDictionaryIsKeptInWalMode)
{
    KamusData kamus;
    kamus.OpenAll();
    ASSERT_TRUE(kamus.Connected());
    // The journal mode is stored in the file, so a separate connection reads "wal" back.
    EXPECT_EQ(Value(QStringLiteral("PRAGMA journal_mode")), QVariant(QStringLiteral("wal")));
}

TEST_F(KamusFailure, AReadOnlyDictionaryKeepsTheChoicesAndSaysSoOncePerRun)
{
    // A file URI with mode=ro opens the same file read-only.
    SetDictionaryPath(QUrl::fromLocalFile(db).toString() + QStringLiteral("?mode=ro"));
    KamusData kamus;
    kamus.OpenAll();
    ASSERT_TRUE(kamus.Connected());
    // Each prompt takes the next scripted answer. The second answer offers a new meaning, which
    // Arti returns even though nothing can be stored.
    ui.meaningAnswers = {QStringLiteral("baca\t1"), QStringLiteral("+\tread\tmembacakan"),
                         QStringLiteral("membaca\t0")};
    ui.unknownAnswers = {QStringLiteral("+\tzork\tzorka")};
    EXPECT_EQ(kamus.Arti(QStringLiteral("read")), QStringLiteral("baca "));
    EXPECT_EQ(kamus.Arti(QStringLiteral("read")), QStringLiteral("membacakan "));
    EXPECT_EQ(kamus.Arti(QStringLiteral("zork")), QStringLiteral("zorka "));
    // Only one notice, although two of the choices above could not be stored.
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("the dictionary is read-only; your choices "
                                                      "are not remembered (") +
                                       db + QLatin1Char(')')});
    EXPECT_TRUE(ui.errorBoxes.isEmpty());
    EXPECT_TRUE(kamus.Failure().isEmpty());
    EXPECT_FALSE(g_StopFlag);

    // NewRun begins a new run, so the read-only notice may appear once more, which is why the
    // count becomes 2.
    kamus.NewRun();
    EXPECT_EQ(kamus.Arti(QStringLiteral("read")), QStringLiteral("membaca "));
    EXPECT_EQ(ui.messages.size(), 2);
    // The counters stay 0,0 and the table still has two rows, so neither a choice nor the new
    // meaning reached the file.
    EXPECT_EQ(Counters(), QVariant(QStringLiteral("0,0")));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM [indo-data]")), QVariant(qint64(2)));
}

TEST_F(KamusFailure, ALockedDictionaryIsStillReadAndTheChoiceServes)
{
    // A short busy timeout, so writes blocked by the lock give up quickly instead of stalling the
    // test.
    SetBusyTimeout(20);
    KamusData kamus;
    kamus.OpenAll();
    ASSERT_TRUE(kamus.Connected());
    ui.meaningAnswers = {QStringLiteral("baca\t1"), QStringLiteral("baca\t1"),
                         QStringLiteral("baca\t1")};
    {
        // The lock blocks writes for this block only. Reads still succeed, and each choice still
        // serves as the translation.
        test::WriteLock lock(db);
        EXPECT_EQ(kamus.Arti(QStringLiteral("book")), QStringLiteral("buku "));
        EXPECT_EQ(kamus.Arti(QStringLiteral("read")), QStringLiteral("baca "));
        EXPECT_EQ(kamus.Arti(QStringLiteral("read")), QStringLiteral("baca "));
    }
    EXPECT_EQ(ui.messages,
              QStringList{QStringLiteral("the dictionary is locked by another program; your "
                                         "choices are not remembered (") +
                          db + QLatin1Char(')')});
    EXPECT_TRUE(ui.errorBoxes.isEmpty());
    // Once the other program is done, the choice is counted again.
    EXPECT_EQ(kamus.Arti(QStringLiteral("read")), QStringLiteral("baca "));
    // Only the lookup made after the lock ended is counted. The three made under the lock left
    // Stat2 at 0.
    EXPECT_EQ(Counters(), QVariant(QStringLiteral("0,1")));
}

TEST_F(KamusFailure, ADamagedDictionaryStopsAtTheFirstFailedRead)
{
    QFile::remove(db);
    // The damaged fixture has tables that pass the checks on opening, but its data cannot be read.
    db = test::CreateDamagedKamus(folder.path());

    KamusData kamus;
    kamus.OpenAll();
    ASSERT_TRUE(kamus.Connected()); // the tables look right
    kamus.m_UseStatistic(true);
    // The failed read returns an empty string instead of a translation, sets g_StopFlag, and
    // stores the reason in Failure.
    EXPECT_EQ(kamus.Arti(QStringLiteral("book")), QString());
    EXPECT_TRUE(g_StopFlag);
    EXPECT_EQ(kamus.Failure(), QStringLiteral("the dictionary \"%1\" cannot be read: database disk "
                                              "image is malformed")
                                   .arg(db));
    ASSERT_EQ(ui.errorBoxes.size(), 1);
    EXPECT_TRUE(ui.errorBoxes.at(0).contains(QStringLiteral("\r\nModule:KamusData\r\n")));

    // Nothing more is asked of the file, and nothing more is shown.
    QVariant rst = QStringLiteral("untouched");
    // After the failure, LoadRule1 leaves its argument as it was and Arti returns empty without
    // prompting or showing another box.
    kamus.LoadRule1(rst);
    EXPECT_EQ(kamus.Arti(QStringLiteral("read")), QString());
    EXPECT_EQ(rst, QVariant(QStringLiteral("untouched")));
    EXPECT_EQ(ui.errorBoxes.size(), 1);
    EXPECT_TRUE(ui.meaningWords.isEmpty());
}

} // namespace
} // namespace tembusa
