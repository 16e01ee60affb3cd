// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FixtureKamus.h"

#include <tembusa/DataFiles.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tembusa::test {

// Checks with EXPECT rather than ASSERT, so the path is returned even when creation fails, and the
// test goes on with the failure reported.
QString CreateKamus(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("kamus.mdb"));
    QString error;
    EXPECT_TRUE(CreateKamusFile(path, error)) << error.toStdString();
    return path;
}

// ASSERT returns from this helper when the file cannot be opened. SQLITE_OPEN_CREATE turns a
// missing path into a new empty database rather than an error.
void ExecSql(const QString& dbPath, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    char* message = nullptr;
    // sqlite3_exec runs the statements of sql in turn and stops at the first error, allocating its
    // message. sqlite3_free below also accepts a null message.
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "") << " in " << sql.toStdString();
    sqlite3_free(message);
    sqlite3_close(db);
}

void ExecSqlLeavingWal(const QString& dbPath, const QString& sql)
{
    // Opened without SQLITE_OPEN_CREATE, so the dictionary must already exist.
    sqlite3* db = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK);
    // No checkpoint, neither on the way nor on closing: as after a kill.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // wal_autocheckpoint=0 stops SQLite from copying the log back into the main file after
    // commits. Together with the setting above, every change made by sql stays only in the -wal
    // file.
    const QString statements =
        QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; ") + sql;
    char* message = nullptr;
    const int rc = sqlite3_exec(db, statements.toUtf8().constData(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "") << " in " << sql.toStdString();
    sqlite3_free(message);
    sqlite3_close(db);
    // Fails if anything folded the log back into the main file and removed it on close.
    EXPECT_TRUE(QFile::exists(dbPath + QStringLiteral("-wal")));
}

QVariant QueryValue(const QString& dbPath, const QString& sql)
{
    sqlite3* db = nullptr;
    QVariant result;
    // Opened read-only, so the query cannot change the file it checks.
    if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // NULL leaves the result invalid and integers come back as qint64. Any other type
            // (real, text, blob) is read through its text form.
            switch (sqlite3_column_type(statement, 0)) {
            case SQLITE_NULL:
                break;
            case SQLITE_INTEGER:
                result = qint64(sqlite3_column_int64(statement, 0));
                break;
            default:
                result = QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

QString CreateDamagedKamus(const QString& folder)
{
    // 400 rows make the table reach past the first page, so the garbage written below lands on row
    // data. The loop builds ('word0','kata0'),…,('word399','kata399'), and chop removes the
    // trailing comma.
    const QString dbPath = CreateKamus(folder);
    QString rows;
    for (int i = 0; i < 400; ++i)
        rows += QStringLiteral("('word%1','kata%1'),").arg(i);
    rows.chop(1);
    // The table name is bracket-quoted because of its hyphen.
    ExecSql(dbPath, QStringLiteral("INSERT INTO [indo-data](English, Indo1) VALUES ") + rows);
    QFile file(dbPath);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(100);
    if (header.size() != 100) {
        ADD_FAILURE() << "no database header";
        return dbPath;
    }
    // The page size is a big-endian number at offset 16; 1 stands for 65536.
    int pageSize = (quint8(header.at(16)) << 8) | quint8(header.at(17));
    if (pageSize == 1)
        pageSize = 65536;
    const qint64 size = file.size();
    EXPECT_GT(size, pageSize);
    // With header bytes 0x10 0x00, for example, pageSize is 4096. Everything from offset 4096 to
    // the end becomes 0xA5 bytes, while page one, which holds the schema, stays intact.
    EXPECT_TRUE(file.seek(pageSize));
    EXPECT_EQ(file.write(QByteArray(size - pageSize, '\xa5')), size - pageSize);
    return dbPath;
}

WriteLock::WriteLock(const QString& dbPath)
{
    EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &m_Db, SQLITE_OPEN_READWRITE,
                              nullptr),
              SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once rather than at the first write, so the lock is
    // held as soon as the constructor returns.
    EXPECT_EQ(sqlite3_exec(m_Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(m_Db);
}

WriteLock::~WriteLock()
{
    // Rolling back ends the transaction without writing anything, so the dictionary is left as it
    // was.
    sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_Db);
}

} // namespace tembusa::test
