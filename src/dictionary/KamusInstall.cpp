// SPDX-License-Identifier: GPL-3.0-or-later
#include <tembusa/DataFiles.h>

#include "dictionary/Sqlite.h"
#include "platform/LocalName.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tembusa {
namespace {

const char* const kSideFiles[] = {"-journal", "-wal", "-shm"};

QString SystemReason(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

void RemoveSideFiles(const QString& path)
{
    const QByteArray name = EncodeLocalName(path);
    for (const char* suffix : kSideFiles)
        unlink((name + suffix).constData());
}

// A connection of its own that closes itself, waiting for other programs'
// locks as the dictionary does.
class Database
{
public:
    Database() = default;
    ~Database() { sqlite3_close(m_Db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    int Open(const QString& path, int flags)
    {
        const int rc = sqlite3_open_v2(EncodeLocalName(path).constData(), &m_Db, flags, nullptr);
        if (rc == SQLITE_OK)
            sqlite3_busy_timeout(m_Db, BusyTimeout());
        return rc;
    }
    int Close()
    {
        const int rc = sqlite3_close(m_Db);
        m_Db = nullptr;
        return rc;
    }
    sqlite3* Handle() const { return m_Db; }

    // The first column of the statement's first row as text; SQLite's code.
    int Query(const char* sql, QByteArray& value)
    {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(m_Db, sql, -1, &statement, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW) {
                value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                rc = SQLITE_OK;
            } else if (rc == SQLITE_DONE) {
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(statement);
        return rc;
    }

    // Why rc happened, in words a user knows.
    QString Reason(int rc) const
    {
        const QString text = m_Db && sqlite3_errcode(m_Db) == (rc & 0xff)
                                 ? ErrorMessage(m_Db)
                                 : QString::fromUtf8(sqlite3_errstr(rc));
        return DbErrorReason({rc & 0xff, text});
    }

private:
    sqlite3* m_Db = nullptr;
};

// Copies the main database of from into to, in one transaction of to.
int CopyDatabase(Database& to, Database& from)
{
    sqlite3_backup* backup = sqlite3_backup_init(to.Handle(), "main", from.Handle(), "main");
    if (!backup)
        return sqlite3_errcode(to.Handle());
    const int rc = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    return rc == SQLITE_DONE ? finished : rc;
}

// A database in WAL mode takes a copy only of its own page size: a target
// made by another program with another page size leaves WAL mode for the
// copy (which needs it to be the only connection) and comes back to it.
int CopyIntoDictionary(Database& target, Database& source)
{
    QByteArray mode;
    QByteArray targetSize;
    QByteArray sourceSize;
    int rc = target.Query("PRAGMA journal_mode", mode);
    if (rc == SQLITE_OK)
        rc = target.Query("PRAGMA page_size", targetSize);
    if (rc == SQLITE_OK)
        rc = source.Query("PRAGMA page_size", sourceSize);
    if (rc != SQLITE_OK)
        return rc;
    const bool wal = mode.toLower() == "wal";
    if (wal && targetSize != sourceSize) {
        rc = target.Query("PRAGMA journal_mode=DELETE", mode);
        if (rc != SQLITE_OK)
            return rc;
        if (mode.toLower() != "delete")
            return SQLITE_BUSY;
    }
    rc = CopyDatabase(target, source);
    if (rc == SQLITE_OK && wal && targetSize != sourceSize)
        target.Query("PRAGMA journal_mode=WAL", mode);
    return rc;
}

// A byte-for-byte copy into a new file; errno tells why it failed.
bool CopyBytes(const QString& from, const QString& to)
{
    const int in = open(EncodeLocalName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    const int out =
        open(EncodeLocalName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool ok = out >= 0;
    char buffer[65536];
    ssize_t got = 0;
    while (ok && (got = read(in, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        ok = got > 0 && WriteAll(out, buffer, got);
    }
    ok = ok && fsync(out) == 0;
    const int saved = errno;
    close(in);
    if (out >= 0) {
        ok = close(out) == 0 && ok;
        if (!ok)
            unlink(EncodeLocalName(to).constData());
    }
    errno = ok ? 0 : saved;
    return ok;
}

// A backup that cannot be closed may not be whole: it is not kept.
bool CloseFailed(Database& target, const QString& backup, QString& error)
{
    error = QStringLiteral("the copy could not be finished");
    target.Close();
    RemoveKamusFiles(backup);
    return false;
}

} // namespace

void RemoveKamusFiles(const QString& path)
{
    unlink(EncodeLocalName(path).constData());
    RemoveSideFiles(path);
}

bool PutNewKamusInPlace(const QString& temporary, const QString& path, QString& error)
{
    if (LocalFileExists(path)) {
        error = QStringLiteral("the file exists already");
        return false;
    }
    RemoveSideFiles(path);
    if (!RenameNoReplace(temporary, path)) {
        error = errno == EEXIST ? QStringLiteral("the file exists already") : SystemReason(errno);
        return false;
    }
    return true;
}

bool BackUpKamusFile(const QString& path, const QString& backup, QString& error)
{
    Database source;
    Database target;
    int rc = source.Open(path, SQLITE_OPEN_READWRITE);
    if (rc == SQLITE_OK)
        rc = target.Open(backup, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc == SQLITE_OK)
        rc = CopyDatabase(target, source);
    if (rc == SQLITE_OK)
        return target.Close() == SQLITE_OK || CloseFailed(target, backup, error);
    const QString reason = (target.Handle() ? target : source).Reason(rc);
    target.Close();
    RemoveKamusFiles(backup);
    if (rc != SQLITE_NOTADB) {
        error = reason;
        return false;
    }
    // Not a database (a damaged file being rebuilt): its bytes are kept.
    if (CopyBytes(path, backup))
        return true;
    error = SystemReason(errno);
    return false;
}

bool InstallKamusFile(const QString& built, const QString& path, QString& error)
{
    if (!LocalFileExists(path)) {
        if (!PutNewKamusInPlace(built, path, error))
            return false;
        return true;
    }
    Database target;
    Database source;
    int rc = target.Open(path, SQLITE_OPEN_READWRITE);
    if (rc == SQLITE_OK)
        rc = source.Open(built, SQLITE_OPEN_READONLY);
    if (rc == SQLITE_OK)
        rc = CopyIntoDictionary(target, source);
    if (rc == SQLITE_NOTADB) {
        // The file there is no database, so no log beside it is its own.
        target.Close();
        source.Close();
        RemoveSideFiles(path);
        if (std::rename(EncodeLocalName(built).constData(), EncodeLocalName(path).constData()) !=
            0) {
            error = SystemReason(errno);
            return false;
        }
        return true;
    }
    if (rc != SQLITE_OK) {
        error = target.Reason(rc);
        return false;
    }
    // The copy is committed; closing folds the log into the file.
    target.Close();
    source.Close();
    RemoveKamusFiles(built);
    return true;
}

} // namespace tembusa
