// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/Connect.h"

#include <tembusa/KamusData.h>
#include <tembusa/TlrEngine.h>

#include "dictionary/Globals.h"
#include "support/FixtureKamus.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include <tembusa/ScriptedUi.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tembusa {
namespace {

// Tests the connection layer that opens the SQLite dictionary file: the text of error boxes, the
// default connection string, connecting and disconnecting through DOConnect, and opening through
// KamusData and TlrEngine. Each test gets a fresh temporary folder and a ScriptedUi that is
// installed through its Scope. Error boxes, busy-pointer counts and messages therefore land in
// lists the test can inspect instead of on screen. KamusPath is the kamus.mdb file in that folder,
// which is the file the default connection string names. ExpectRefused is called after a test has
// written a bad file, and checks both the reported failure and that the folder was left untouched.
class ConnectTest : public ::testing::Test
{
protected:
    test::TempFolder folder;
    ScriptedUi ui;
    // Declared after ui, so it is constructed after the ScriptedUi it refers to and destroyed
    // before it, because members are initialised in declaration order.
    ScriptedUi::Scope scope{ui};

    QString KamusPath() const { return folder.file(QStringLiteral("kamus.mdb")); }

    // Opening must leave a bad file exactly as it was.
    void ExpectRefused(const QByteArray& bytes, const QString& why)
    {
        // A fresh KamusData on each call. The failure must show only through the scripted UI, and
        // both the object and the global g_IsConnected must read false afterwards.
        KamusData kamus;
        kamus.OpenAll();
        EXPECT_FALSE(kamus.Connected());
        EXPECT_FALSE(g_IsConnected);
        // An ASSERT inside a void helper returns only from the helper. The calling test goes on
        // with its next case.
        ASSERT_EQ(ui.errorBoxes.size(), 1);
        EXPECT_TRUE(ui.errorBoxes.at(0).contains(why)) << ui.errorBoxes.at(0).toStdString();
        // An empty text after "with " marks a box raised while the default connection string was
        // in use. An explicit string appears in that place instead, as
        // ASuccessAfterAFailureSetsIsConnectedAgain checks.
        EXPECT_TRUE(ui.errorBoxes.at(0).endsWith(
            QStringLiteral("\r\nModule:DOConnect with \r\nFunction:Connect")));
        // The byte comparison shows the file was not rewritten. The listing shows that no other
        // file, such as a journal or WAL file, was left beside it.
        EXPECT_EQ(folder.Read(QStringLiteral("kamus.mdb")), bytes);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("kamus.mdb")});
    }
};

TEST_F(ConnectTest, ErrorBoxHasFourLines)
{
    // The number, message, module and function become four "Label:value" lines joined by CRLF,
    // with no trailing break. The negative number is printed as a signed decimal.
    EXPECT_EQ(ErrorBoxText(-2147467259, QStringLiteral("boom"), QStringLiteral("KamusData"),
                           QStringLiteral("OpenAll")),
              QStringLiteral("Error Number:-2147467259\r\nError Message:boom\r\n"
                             "Module:KamusData\r\nFunction:OpenAll"));
}

TEST_F(ConnectTest, DefaultConnectionStringNamesTheApplicationFolder)
{
    const DOConnect connect;
    const QStringList pairs = connect.DefaultConnectionString().split(QLatin1Char(';'));
    // The string splits into exactly 18 pieces. Pieces 1 to 4 and 17 are checked by position, so
    // adding or reordering pairs shifts these indices.
    ASSERT_EQ(pairs.size(), 18);
    EXPECT_EQ(pairs.at(1), QStringLiteral("User ID=Admin"));
    EXPECT_EQ(pairs.at(2), QStringLiteral("Data Source=") + KamusPath());
    EXPECT_EQ(pairs.at(3), QStringLiteral("Mode=Share Deny None"));
    EXPECT_EQ(pairs.at(4), QStringLiteral("Extended Properties=\"\""));
    EXPECT_EQ(pairs.at(17), QStringLiteral("Jet OLEDB:SFP=False"));
    // "data source" finds the "Data Source" pair, so the key lookup ignores letter case.
    EXPECT_EQ(
        ConnectionStringValue(connect.DefaultConnectionString(), QStringLiteral("data source")),
        KamusPath());
}

TEST_F(ConnectTest, MissingFileShowsOneErrorBoxAndCreatesNothing)
{
    // Constructing the engine connects at once. With no kamus.mdb in the folder, the connection
    // fails inside the constructor.
    TlrEngine engine;
    EXPECT_FALSE(engine.Connected());
    EXPECT_FALSE(engine.m_Connected());
    ASSERT_EQ(ui.errorBoxes.size(), 1);
    EXPECT_EQ(ui.errorBoxes.at(0),
              QStringLiteral("Error Number:14\r\nError Message:The dictionary file \"%1\" does not "
                             "exist.\r\nModule:DOConnect with \r\nFunction:Connect")
                  .arg(KamusPath()));
    // sqlite3_open creates a missing file by default, so this checks that the failed open did not
    // leave an empty database behind.
    EXPECT_FALSE(QFile::exists(KamusPath()));
    // The busy pointer was shown while opening and put back.
    EXPECT_EQ(ui.busyShown, 1);
    EXPECT_FALSE(ui.busy);
}

TEST_F(ConnectTest, RefusesFilesThatAreNoDictionary)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString why;
    } const cases[] = {
        {"text file", QByteArray("this is not a database\n"), QStringLiteral("not a dictionary")},
        {"empty file", QByteArray(), QStringLiteral("has no table [indo-data]")},
        {"binary junk", QByteArray(4096, '\xff'), QStringLiteral("not a dictionary")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that ExpectRefused's check for exactly one box holds per case.
        ui.errorBoxes.clear();
        folder.Write(QStringLiteral("kamus.mdb"), c.bytes);
        ExpectRefused(c.bytes, c.why);
    }
}

TEST_F(ConnectTest, RefusesDatabasesWithoutTheFiveTables)
{
    struct Case
    {
        const char* name;
        QString sql;
        QString why;
    } const cases[] = {
        {"another program's database", QStringLiteral("CREATE TABLE notes(x);"),
         QStringLiteral("has no table [indo-data]")},
        {"a table without a column",
         QStringLiteral("DROP TABLE [Indo-Rule1]; CREATE TABLE [Indo-Rule1](English TEXT);"),
         QStringLiteral("The table [Indo-Rule1] of the dictionary")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.errorBoxes.clear();
        // Each case starts with no file, so ExecSql builds a new database holding only that case's
        // SQL.
        QFile::remove(KamusPath());
        // The DROP case needs the full fixture first. It then replaces [Indo-Rule1] with a table
        // lacking the TypeBA column that the fixture's table has.
        if (c.sql.contains(QStringLiteral("DROP")))
            test::CreateKamus(folder.path());
        test::ExecSql(KamusPath(), c.sql);
        // The expected bytes are read back after ExecSql, because the file is built during the
        // case.
        ExpectRefused(folder.Read(QStringLiteral("kamus.mdb")), c.why);
    }
}

// A dictionary made by another program: the same tables and columns in
// other letter case, no collation, no indexes.
TEST_F(ConnectTest, OpensADictionaryMadeByAnotherProgram)
{
    // The tables and columns differ from the fixture only in letter case. SQLite identifiers
    // ignore case, so the table and column checks must too.
    test::ExecSql(KamusPath(),
                  QStringLiteral("CREATE TABLE [INDO-DATA](english, indo1, indo2, indo3, indo4, "
                                 "indo5, stat1, stat2, stat3, stat4, stat5);"
                                 "CREATE TABLE [indo-tolak](KATA); CREATE TABLE [indo-acuh](kata);"
                                 "CREATE TABLE [indo-rule1](english, typeba);"
                                 "CREATE TABLE [indo-unknown](english);"
                                 "INSERT INTO [indo-tolak] VALUES('Kg');"));
    KamusData kamus;
    kamus.OpenAll();
    EXPECT_TRUE(kamus.Connected());
    EXPECT_TRUE(ui.errorBoxes.isEmpty());
    // The row stored in [indo-tolak] as 'Kg' is matched by "kg", and the word comes back
    // unchanged.
    EXPECT_EQ(kamus.Arti(QStringLiteral("kg")), QStringLiteral("kg"));
    EXPECT_EQ(kamus.Flag(), 5);
}

TEST_F(ConnectTest, ADictionaryLockedByAnotherProgramIsReportedAsSuch)
{
    const QString db = test::CreateKamus(folder.path());
    // A second raw connection takes an exclusive lock before OpenAll, so the open meets a busy
    // database.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    KamusData kamus;
    kamus.OpenAll();
    // The lock and handle are released before the checks, so a failing ASSERT cannot leave them
    // held.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(kamus.Connected());
    ASSERT_EQ(ui.errorBoxes.size(), 1);
    EXPECT_TRUE(ui.errorBoxes.at(0).contains(QStringLiteral("is locked by another program")));
}

TEST_F(ConnectTest, OpensAPathHoldingASemicolon)
{
    // A folder whose name holds ';', the character that separates pairs in a connection string, so
    // the open must keep the path whole.
    QDir(folder.path()).mkdir(QStringLiteral("a;b"));
    const QString db = test::CreateKamus(folder.file(QStringLiteral("a;b")));
    // Later opens use this path instead of kamus.mdb in the folder.
    SetDictionaryPath(db);
    KamusData kamus;
    kamus.OpenAll();
    EXPECT_TRUE(kamus.Connected());
    EXPECT_TRUE(ui.errorBoxes.isEmpty());
}

TEST_F(ConnectTest, ASuccessAfterAFailureSetsIsConnectedAgain)
{
    DOConnect connect;
    // An empty string selects the default connection string. It fails with 14 because no file
    // exists yet, and the third argument is the cursor location.
    EXPECT_FALSE(connect.Connect(QString(), 3));
    EXPECT_FALSE(connect.IsConnected());
    EXPECT_EQ(connect.ErrNumber(), 14);
    test::CreateKamus(folder.path());
    // The same object succeeds once the file exists, so IsConnected must be set again rather than
    // kept from the failure.
    EXPECT_TRUE(connect.Connect(QString(), 3));
    EXPECT_TRUE(connect.IsConnected());
    EXPECT_TRUE(connect.ConnnectionObject()->IsOpen());
    EXPECT_EQ(connect.ConnnectionObject()->CursorLocation(), 3);

    // An explicit connection string names its own file in the error box.
    const QString other = BuildConnectionString(folder.file(QStringLiteral("none.mdb")));
    EXPECT_FALSE(connect.Connect(other, 3));
    EXPECT_TRUE(ui.errorBoxes.last().contains(QStringLiteral("Module:DOConnect with ") + other));
}

TEST_F(ConnectTest, DisconnectLeavesAnUnopenedConnection)
{
    test::CreateKamus(folder.path());
    DOConnect connect;
    ASSERT_TRUE(connect.Connect(QString(), 3));
    // Disconnect closes the connection but keeps the connection object, which the next lines
    // inspect.
    EXPECT_FALSE(connect.Disconnect());
    ASSERT_NE(connect.ConnnectionObject(), nullptr);
    EXPECT_FALSE(connect.ConnnectionObject()->IsOpen());
    // Passing nullptr does not make the getter return null, because a connection object is still
    // handed out afterwards.
    connect.ConnnectionObject(nullptr);
    EXPECT_NE(connect.ConnnectionObject(), nullptr);
}

TEST_F(ConnectTest, TwoEnginesHoldTheirOwnConnections)
{
    const QString db = test::CreateKamus(folder.path());
    {
        // Both engines open the same file at once. The inner block destroys both before the file
        // is queried, so neither connection is still open then.
        TlrEngine first;
        TlrEngine second;
        EXPECT_TRUE(first.Connected());
        EXPECT_TRUE(second.Connected());
        first.InsertUnknown(QStringLiteral("one"));
        second.InsertUnknown(QStringLiteral("two"));
    }
    EXPECT_EQ(
        test::QueryValue(db, QStringLiteral("SELECT group_concat(English) FROM [indo-unknown]")),
        QVariant(QStringLiteral("one,two")));
}

TEST_F(ConnectTest, InsertUnknownStoresBackticksAndIgnoresFailures)
{
    const QString db = test::CreateKamus(folder.path());
    {
        KamusData kamus;
        kamus.OpenAll();
        // The apostrophe is stored as a backtick, so "isn't" becomes "isn`t".
        kamus.InsertUnknown(QStringLiteral("isn't"));
    }
    EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT English FROM [indo-unknown]")),
              QVariant(QStringLiteral("isn`t")));

    // Without a connection the insert fails quietly.
    KamusData closed;
    closed.InsertUnknown(QStringLiteral("lost"));
    EXPECT_TRUE(ui.errorBoxes.isEmpty());
}

TEST_F(ConnectTest, RefusedInsertIsIgnoredQuietly)
{
    const QString db = test::CreateKamus(folder.path());
    // The trigger aborts every insert into [indo-unknown], so the insert fails on an open
    // connection. The failure is swallowed and no row is stored.
    test::ExecSql(db, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON [indo-unknown] "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    KamusData kamus;
    kamus.OpenAll();
    ASSERT_TRUE(kamus.Connected());
    kamus.InsertUnknown(QStringLiteral("word"));
    EXPECT_TRUE(ui.errorBoxes.isEmpty());
    EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT count(*) FROM [indo-unknown]")),
              QVariant(qint64(0)));
}

} // namespace
} // namespace tembusa
