// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/Sqlite.h"

#include "dictionary/Schema.h"
#include "platform/AsciiCase.h"
#include "platform/LocalName.h"

#include <QUrl>

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <sys/stat.h>

namespace tembusa {

namespace {
// Numbers of the failures found before SQLite is asked.
constexpr qint32 kNoDataSource = SQLITE_MISUSE;
// These failures reuse SQLite's numbers, so DbError::IsBusy, IsReadOnly and DbErrorReason treat
// them like codes that SQLite returned.
constexpr qint32 kMissingFile = SQLITE_CANTOPEN;
constexpr qint32 kNotADictionary = SQLITE_ERROR;

// A statement that meets another connection's lock waits the busy timeout,
// and is then tried again: this many times in all.
constexpr int kAttempts = 3;
// The timeout is read by each open, so a change applies only to connections opened after it.
std::atomic<int> g_BusyTimeout{5000};

bool IsBusyCode(int rc)
{
    // Both codes are retried: BUSY comes from another connection's lock, and LOCKED from a
    // conflict inside the same database connection or shared cache.
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

// Generations are unique in the process, so results kept under one
// connection are never taken for another's.
quint64 NextGeneration()
{
    // The first value handed out is 1. Because the increment is atomic, two threads never receive
    // the same number.
    static std::atomic<quint64> last{0};
    return ++last;
}
} // namespace

bool DbError::IsBusy() const
{
    return IsBusyCode(number);
}

bool DbError::IsReadOnly() const
{
    // Both mean the change cannot be written, whether SQLite refuses it or the file's permissions
    // do.
    return number == SQLITE_READONLY || number == SQLITE_PERM;
}

QString ErrorMessage(sqlite3* db)
{
    // A null handle gives an empty text, so callers need not test for one.
    if (!db)
        return QString();
    QString text = QString::fromUtf8(sqlite3_errmsg(db));
    // A failed system call says more than "disk I/O error": "File too large".
    const int code = sqlite3_errcode(db);
    const int system = sqlite3_system_errno(db);
    // For example "disk I/O error (File too large)". The system error is added only to I/O and
    // open failures, where it explains them.
    if (system != 0 && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN))
        text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(system)));
    return text;
}

QString DbErrorReason(const DbError& error)
{
    // The message from SQLite is replaced where its wording would mean little to a user; every
    // other error keeps SQLite's text.
    if (error.number == SQLITE_FULL)
        return QStringLiteral("No space left on device");
    if (error.IsBusy())
        return QStringLiteral("it is locked by another program");
    return error.text;
}

void SetBusyTimeout(int milliseconds)
{
    g_BusyTimeout = milliseconds;
}

int BusyTimeout()
{
    return g_BusyTimeout;
}

// The column names of a statement's result, as given and in lower case.
struct ColumnNames
{
    QStringList names;
    QStringList lower;
};

struct DbHandle
{
    sqlite3* db = nullptr;
    // Statements are kept by their SQL text and finalized only in Close.
    QHash<QString, sqlite3_stmt*> statements;
    // Made once per statement and shared by its result sets.
    QHash<sqlite3_stmt*, std::shared_ptr<const ColumnNames>> columnNames;

    std::shared_ptr<const ColumnNames> Names(sqlite3_stmt* statement, int first)
    {
        // operator[] adds an empty entry on first use, which the test below then fills.
        std::shared_ptr<const ColumnNames>& kept = columnNames[statement];
        // A table changed by another program can change what "*" selects.
        if (!kept || kept->names.size() != sqlite3_column_count(statement) - first) {
            auto names = std::make_shared<ColumnNames>();
            for (int c = first; c < sqlite3_column_count(statement); ++c) {
                names->names << QString::fromUtf8(sqlite3_column_name(statement, c));
                // The lower-case copy lets Recordset::ColumnIndex find "english" as well as
                // "English".
                names->lower << AsciiLower(names->names.constLast());
            }
            kept = std::move(names);
        }
        return kept;
    }

    // The batch of reads: its nesting depth, whether the open transaction is
    // the batch's own, and whether data_version was read inside it.
    int batchDepth = 0;
    // Set only when BeforeStep itself began the transaction, so EndReadTransaction never commits a
    // transaction that someone else began.
    bool batchTransaction = false;
    bool versionChecked = false;
    // What DataGeneration saw last: other connections' commits and this
    // connection's own changes.
    qint64 dataVersion = -1;
    qint64 ownChanges = -1;
    // Each handle starts with a number of its own, so nothing kept for another handle ever matches
    // it.
    quint64 generation = NextGeneration();

    ~DbHandle() { Close(); }

    void Close()
    {
        // The batch's read transaction is committed first, and the statements are finalized before
        // sqlite3_close, since a close fails while they remain.
        EndReadTransaction();
        for (sqlite3_stmt* statement : std::as_const(statements))
            sqlite3_finalize(statement);
        statements.clear();
        columnNames.clear();
        if (db)
            sqlite3_close(db);
        db = nullptr;
    }

    bool Exec(const char* sql)
    {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // Commits the batch's read transaction; a transaction someone else began
    // is left alone.
    void EndReadTransaction()
    {
        // autocommit off means a transaction is still open. A read-only COMMIT that fails falls
        // back to ROLLBACK, so no transaction is left behind.
        if (batchTransaction && db && !sqlite3_get_autocommit(db) && !Exec("COMMIT"))
            Exec("ROLLBACK");
        batchTransaction = false;
        versionChecked = false;
    }

    // Before a statement runs: a write commits the batch's read transaction
    // first, so it commits at once; a read inside a batch begins one.
    void BeforeStep(sqlite3_stmt* statement)
    {
        // autocommit back on while the flag is set means SQLite has ended the transaction, for
        // example after an error; clearing the flag lets a later read begin a new one.
        if (batchTransaction && sqlite3_get_autocommit(db))
            batchTransaction = versionChecked = false; // ended by SQLite itself
        // BEGIN runs only in autocommit mode, so a transaction that is already open, such as a
        // writer's BEGIN IMMEDIATE, is used as it stands and is never marked as the batch's.
        if (!sqlite3_stmt_readonly(statement))
            EndReadTransaction();
        else if (batchDepth > 0 && sqlite3_get_autocommit(db) && Exec("BEGIN"))
            batchTransaction = true;
    }

    // PRAGMA data_version, read inside the batch's transaction when there is
    // a batch; -1 when it cannot be read.
    qint64 ReadDataVersion()
    {
        sqlite3_stmt* statement = Prepare(QStringLiteral("PRAGMA data_version"));
        if (!statement)
            return -1;
        BeforeStep(statement);
        const qint64 version =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        // The reset lets go of the statement's read, so outside a batch no read stays open.
        sqlite3_reset(statement);
        return version;
    }

    quint64 DataGeneration()
    {
        // Without a database each call returns a new number, so nothing kept is ever taken as
        // current.
        if (!db)
            return generation = NextGeneration();
        if (batchTransaction && sqlite3_get_autocommit(db))
            batchTransaction = versionChecked = false;
        // Inside the batch's transaction the snapshot cannot change, so data_version is read once
        // per transaction. Outside a batch, versionChecked stays false and the version is read on
        // every call.
        if (!versionChecked) {
            const qint64 version = ReadDataVersion();
            // A version that cannot be read always gives a new generation. For example,
            // data_version going from 3 to 4 after another connection commits also gives a new
            // one.
            if (version < 0 || version != dataVersion)
                generation = NextGeneration();
            dataVersion = version;
            versionChecked = batchTransaction && version >= 0;
        }
        // data_version does not count this connection's own commits, so its own row changes are
        // tracked here. For example, total changes going from 10 to 11 after an insert gives a new
        // generation.
        const qint64 changes = sqlite3_total_changes64(db);
        if (changes != ownChanges)
            generation = NextGeneration();
        ownChanges = changes;
        return generation;
    }

    QString Message() const { return ErrorMessage(db); }

    // A prepared statement for sql, compiled on first use and kept; ready to
    // bind (reset, no bindings).
    sqlite3_stmt* Prepare(const QString& sql)
    {
        if (!db)
            return nullptr;
        // value() returns null for unknown SQL. The reset and the cleared bindings keep a reused
        // statement from carrying over an earlier row position or earlier parameters.
        if (sqlite3_stmt* cached = statements.value(sql)) {
            sqlite3_reset(cached);
            sqlite3_clear_bindings(cached);
            return cached;
        }
        sqlite3_stmt* statement = nullptr;
        const QByteArray text = sql.toUtf8();
        // On failure nothing is cached, so the next call compiles the statement again, and
        // Message() still holds the reason.
        if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                               &statement, nullptr) != SQLITE_OK)
            return nullptr;
        // The key is the exact text, so two queries that differ only in spacing are compiled and
        // kept separately.
        statements.insert(sql, statement);
        return statement;
    }
};

namespace {

bool Bind(sqlite3_stmt* statement, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& value = params.at(i);
        int rc = SQLITE_OK;
        // Parameters are numbered from 1. An invalid or null QVariant is bound as NULL, which is
        // how KamusWriter leaves missing meanings empty.
        if (!value.isValid() || value.isNull()) {
            rc = sqlite3_bind_null(statement, i + 1);
        } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
                   value.typeId() == QMetaType::Short || value.typeId() == QMetaType::Bool) {
            // Integer and bool values are bound as integers, true as 1. Every other type, numbers
            // with fractions included, is bound as its text.
            rc = sqlite3_bind_int64(statement, i + 1, value.toLongLong());
        } else {
            const QByteArray text = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since text is destroyed at the end of
            // this block.
            rc = sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
        }
        // Binding stops at the first failure; the values already bound stay until the next Prepare
        // clears them.
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

QVariant ColumnValue(sqlite3_stmt* statement, int column)
{
    // The default case covers SQLITE_TEXT. Integers always come back as qint64, whatever width the
    // column was declared with.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_BLOB:
        // The blob pointer is fetched before its size, the order SQLite asks for so that the size
        // matches the bytes returned.
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                              sqlite3_column_bytes(statement, column)));
    }
}

// Steps a statement that returns no rows, trying it again while another
// connection holds the file.
int StepDone(sqlite3_stmt* statement)
{
    int rc = sqlite3_step(statement);
    // The statement runs at most kAttempts times in all, each busy step having already waited the
    // busy timeout; a reset is needed before stepping again.
    for (int attempt = 1; IsBusyCode(rc) && attempt < kAttempts; ++attempt) {
        sqlite3_reset(statement);
        rc = sqlite3_step(statement);
    }
    return rc;
}

// Names that go into statement text unbound must be plain identifiers.
bool IsPlainName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        // Only ASCII letters, digits, '-' and '_' pass. "indo-data" is accepted, while "a b", "x]"
        // and non-ASCII letters are refused.
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) ||
            c.unicode() > 127)
            return false;
    }
    return true;
}

// Why a database file could not be read: another program holding it, or a
// file that is no dictionary at all.
QString UnreadableMessage(int rc, const QString& path, const QString& why)
{
    // For example, SQLITE_BUSY while another program writes gives the "locked" message, and
    // SQLITE_IOERR gives "cannot be read".
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return QStringLiteral("The dictionary \"%1\" is locked by another program: %2")
            .arg(path, why);
    // The file may be fine; the system failed to read it or to make the
    // files SQLite keeps beside it.
    if (rc == SQLITE_IOERR || rc == SQLITE_CANTOPEN || rc == SQLITE_NOMEM || rc == SQLITE_FULL)
        return QStringLiteral("The dictionary \"%1\" cannot be read: %2").arg(path, why);
    // Every other code, SQLITE_NOTADB among them, is reported as a file that is not a dictionary.
    return QStringLiteral("The file \"%1\" is not a dictionary database: %2").arg(path, why);
}

QString Quoted(const QString& name)
{
    // The name is put between double quotes as it stands, making it an SQL identifier: indo-data
    // becomes "indo-data", which the hyphen requires.
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

// ---- Connection ----

Connection::Connection() = default;

Connection::~Connection()
{
    // Close finalizes the statements and closes the file; result sets that still share the handle
    // see it closed.
    Close();
}

bool Connection::Fail(qint32 number, const QString& text)
{
    // Always returns false, so callers can write "return Fail(...)" and the reason is kept for
    // LastError.
    m_LastError = {number, text};
    return false;
}

// For example, in 'Provider=x; Data Source="/a;b.db"' the key "data source" matches without regard
// to case, and the value is /a;b.db. The ';' inside the quotes does not split the pair. The first
// matching pair wins, and a missing key gives an empty string.
QString ConnectionStringValue(const QString& connectionString, const QString& key)
{
    // Pairs are split at ";" outside double quotes.
    QString pair;
    bool quoted = false;
    const QString wanted = AsciiLower(key.trimmed());
    auto match = [&](const QString& p, QString& value) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        // A pair without '=' never matches; the key is trimmed and lowered before it is compared.
        if (eq < 0 || AsciiLower(p.left(eq).trimmed()) != wanted)
            return false;
        value = p.mid(eq + 1).trimmed();
        // Only one pair of enclosing quotes is removed, and a lone '"' is kept.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return true;
    };
    QString value;
    for (const QChar c : connectionString) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char(';') && !quoted) {
            if (match(pair, value))
                return value;
            pair.clear();
        } else {
            pair += c;
        }
    }
    // The last pair has no ';' after it, so it is tested here.
    return match(pair, value) ? value : QString();
}

namespace {

int OpenFile(DbHandle& handle, const QByteArray& name, int flags)
{
    // Even on failure SQLite usually gives a handle, so the caller can read the reason from it;
    // the DbHandle closes it later.
    const int rc = sqlite3_open_v2(name.constData(), &handle.db, flags, nullptr);
    if (rc == SQLITE_OK) {
        // With extended codes off, sqlite3_errcode returns base codes such as SQLITE_IOERR, which
        // ErrorMessage and UnreadableMessage compare against.
        sqlite3_extended_result_codes(handle.db, 0);
        // Several connections share the file; a writer's lock is waited for.
        sqlite3_busy_timeout(handle.db, g_BusyTimeout);
    }
    return rc;
}

// WAL journal mode lets readers go on while another connection writes. It
// is kept in the file, so only the first open of a file changes it; a file
// that cannot be changed now simply stays in its mode.
void UseWal(DbHandle& handle)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle.db, "PRAGMA journal_mode", -1, &statement, nullptr) != SQLITE_OK)
        return;
    const bool wal = sqlite3_step(statement) == SQLITE_ROW &&
                     AsciiLower(ColumnValue(statement, 0).toString()) == QLatin1String("wal");
    sqlite3_finalize(statement);
    if (!wal)
        sqlite3_exec(handle.db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
}

// Checks that the five tables hold the columns the dictionary reads.
bool CheckTables(DbHandle& handle, const QString& path, DbError& error)
{
    for (const KamusTable& table : KamusTables()) {
        sqlite3_stmt* info = nullptr;
        const QByteArray pragma =
            QStringLiteral("PRAGMA table_info(%1)").arg(Quoted(table.name)).toUtf8();
        int rc = sqlite3_prepare_v2(handle.db, pragma.constData(), -1, &info, nullptr);
        QStringList present;
        if (rc == SQLITE_OK) {
            // Column 1 of table_info holds the column's name.
            while ((rc = sqlite3_step(info)) == SQLITE_ROW)
                present << AsciiLower(ColumnValue(info, 1).toString());
            sqlite3_finalize(info);
        }
        // A step loop that ends normally leaves SQLITE_DONE, so only a real failure reaches here.
        if (rc != SQLITE_OK && rc != SQLITE_DONE) {
            error = {rc, UnreadableMessage(rc, path, handle.Message())};
            return false;
        }
        // table_info returns no rows for a table that does not exist, so an empty list means the
        // table is missing.
        if (present.isEmpty()) {
            error = {
                kNotADictionary,
                QStringLiteral("The dictionary \"%1\" has no table [%2].").arg(path, table.name)};
            return false;
        }
        for (const QString& column : table.columns) {
            // Names are compared in lower case, so a column declared "english" satisfies
            // "English".
            if (!present.contains(AsciiLower(column))) {
                error = {kNotADictionary,
                         QStringLiteral("The table [%2] of the dictionary \"%1\" has no column %3.")
                             .arg(path, table.name, column)};
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool Connection::Open(const QString& connectionString)
{
    // Reopening drops the previous handle first; the last error is cleared only when the open
    // succeeds.
    Close();
    m_ConnectionString = connectionString;
    const QString source = ConnectionStringValue(connectionString, QStringLiteral("Data Source"));
    if (source.isEmpty())
        return Fail(kNoDataSource, QStringLiteral("The connection string names no Data Source."));
    const bool uri = source.startsWith(QLatin1String("file:"));
    // For a "file:" URI the local path is used for stat and for messages, while the URI itself
    // goes to SQLite with SQLITE_OPEN_URI so its query parameters apply.
    const QString path = uri ? QUrl(source).toLocalFile() : source;
    m_Path = path;
    const QByteArray local = EncodeLocalName(path);
    struct stat info;
    // The stat check lets a missing file or a folder get a clear message before SQLite is asked.
    if (stat(local.constData(), &info) != 0)
        return Fail(kMissingFile,
                    QStringLiteral("The dictionary file \"%1\" does not exist.").arg(path));
    if (S_ISDIR(info.st_mode))
        return Fail(kMissingFile,
                    QStringLiteral("The dictionary \"%1\" is a folder, not a file.").arg(path));

    // The handle is shared because Recordsets keep a pointer to it and may outlive this open.
    auto handle = std::make_shared<DbHandle>();
    // No SQLITE_OPEN_CREATE: opening never makes a file.
    int rc = OpenFile(*handle, uri ? source.toUtf8() : local,
                      SQLITE_OPEN_READWRITE | (uri ? SQLITE_OPEN_URI : 0));
    if (rc != SQLITE_OK) {
        const QString why = handle->Message();
        return Fail(rc,
                    QStringLiteral("The dictionary \"%1\" cannot be opened: %2").arg(path, why));
    }
    // Asked to read and write, SQLite opens a write-protected file for reading only; this records
    // that case.
    const bool readOnly = sqlite3_db_readonly(handle->db, "main") == 1;
    DbError problem;
    if (!CheckTables(*handle, path, problem)) {
        // A file in WAL mode that this user cannot write cannot be read the
        // ordinary way (its shared-memory file cannot be made): it is read as
        // a file that nobody changes.
        if (uri || !readOnly ||
            (problem.number != SQLITE_READONLY && problem.number != SQLITE_CANTOPEN))
            return Fail(problem.number, problem.text);
        // The old handle is closed by its destructor when it is replaced here.
        handle = std::make_shared<DbHandle>();
        // The path's bytes are percent-encoded except for '/', so "/data/my kamus.db" becomes
        // "file:/data/my%20kamus.db?immutable=1". immutable tells SQLite that the file never
        // changes, so it takes no locks and needs no shared-memory file.
        rc = OpenFile(*handle, "file:" + local.toPercentEncoding("/") + "?immutable=1",
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (rc != SQLITE_OK || !CheckTables(*handle, path, problem))
            return Fail(problem.number, problem.text);
    }
    // Only a file that is a dictionary is changed.
    if (!readOnly)
        UseWal(*handle);
    m_Db = std::move(handle);
    // Success clears the error kept from an earlier failure.
    m_LastError = {};
    return true;
}

bool Connection::IsReadOnly() const
{
    // sqlite3_db_readonly returns 1 for read-only, 0 for read-write and -1 when no database is
    // attached, so only 1 counts.
    return IsOpen() && sqlite3_db_readonly(m_Db->db, "main") == 1;
}

bool Connection::IsOpen() const
{
    return m_Db && m_Db->db;
}

void Connection::Close()
{
    // Result sets that share the handle see it closed and refuse to write.
    if (m_Db)
        m_Db->Close();
    // Only this connection's share of the handle is dropped; a Recordset may keep it alive, but
    // with db null.
    m_Db.reset();
}

bool Connection::Execute(const QString& sql, const QVariantList& params)
{
    if (!IsOpen())
        return Fail(SQLITE_MISUSE, QStringLiteral("The dictionary is not open."));
    sqlite3_stmt* statement = m_Db->Prepare(sql);
    // The error code and message are read from the handle, which holds the failure of the prepare
    // or the bind.
    if (!statement || !Bind(statement, params))
        return Fail(sqlite3_errcode(m_Db->db), m_Db->Message());
    m_Db->BeforeStep(statement);
    int rc = StepDone(statement);
    // A statement that yields rows is stepped through to the end and its rows are discarded; only
    // the first step is retried while busy.
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(statement);
    // The reset lets go of the statement's locks and leaves the cached statement ready for reuse.
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        return Fail(rc, m_Db->Message());
    return true;
}

qint64 Connection::LastInsertRowid() const
{
    return IsOpen() ? qint64(sqlite3_last_insert_rowid(m_Db->db)) : 0;
}

// Batches nest: for example, two BeginBatch calls and one EndBatch leave the depth at 1, and the
// read transaction stays open.
void Connection::BeginBatch()
{
    if (m_Db)
        ++m_Db->batchDepth;
}

void Connection::EndBatch()
{
    // An EndBatch without a matching BeginBatch, or one made after Close, does nothing.
    if (!m_Db || m_Db->batchDepth == 0)
        return;
    if (--m_Db->batchDepth == 0)
        m_Db->EndReadTransaction();
}

void Connection::EndReadTransaction()
{
    if (m_Db)
        m_Db->EndReadTransaction();
}

quint64 Connection::DataGeneration()
{
    // A closed connection gets a new number on each call, so nothing kept for it is reused.
    if (!m_Db)
        return NextGeneration();
    return m_Db->DataGeneration();
}

// Only ASCII A–Z are folded and bytes from 0x80 up stay as they are, as SQLite's NOCASE does:
// "ÄPFEL" becomes "Äpfel".
QByteArray NocaseKey(QByteArray utf8)
{
    for (char& c : utf8) {
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    }
    return utf8;
}

bool Connection::ReadFoldedColumn(const QString& table, const QString& column,
                                  QSet<QByteArray>& keys)
{
    if (!IsOpen() || !IsPlainName(table) || !IsPlainName(column))
        return false;
    // The keys must be the column's UTF-8 bytes; in a database stored as UTF-16 the text would be
    // converted, so this returns false.
    sqlite3_stmt* encoding = m_Db->Prepare(QStringLiteral("PRAGMA encoding"));
    if (!encoding)
        return false;
    m_Db->BeforeStep(encoding);
    const bool utf8 =
        sqlite3_step(encoding) == SQLITE_ROW &&
        qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(encoding, 0)), "UTF-8") == 0;
    sqlite3_reset(encoding);
    if (!utf8)
        return false;
    // The typeof test skips NULL and numeric values, so a number never becomes a text key. For
    // example: SELECT "kata" FROM "indo-tolak" WHERE typeof("kata") = 'text'.
    sqlite3_stmt* statement =
        m_Db->Prepare(QStringLiteral("SELECT %2 FROM %1 WHERE typeof(%2) = 'text'")
                          .arg(Quoted(table), Quoted(column)));
    if (!statement)
        return false;
    m_Db->BeforeStep(statement);
    QSet<QByteArray> found;
    int rc;
    // A busy or failed read is not retried here; it returns false.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        found.insert(
            NocaseKey(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                 sqlite3_column_bytes(statement, 0))));
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        return false;
    // keys is replaced only on success and left untouched on every failure.
    keys = std::move(found);
    return true;
}

qint64 Connection::LargestRowid(const QString& table)
{
    if (!IsOpen() || !IsPlainName(table))
        return -1;
    sqlite3_stmt* statement =
        m_Db->Prepare(QStringLiteral("SELECT max(rowid) FROM %1").arg(Quoted(table)));
    if (!statement)
        return -1;
    m_Db->BeforeStep(statement);
    // On an empty table max(rowid) is NULL, which column_int64 reads as 0, so an empty table gives
    // 0 and a failure gives -1.
    const qint64 largest =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_reset(statement);
    return largest;
}

struct Recordset::Rows
{
    struct Row
    {
        // Filled only when the result set was opened with a table to update.
        qint64 rowid = 0;
        QVariantList values;
    };
    // Shared with the Connection, so rows can be written back as long as the connection stays
    // open.
    std::shared_ptr<DbHandle> db;
    QString table;
    std::shared_ptr<const ColumnNames> names;
    std::vector<Row> rows;
};

std::optional<Recordset> Connection::OpenRecordset(const QString& sql, const QVariantList& params,
                                                   const QString& updateTable)
{
    if (!IsOpen()) {
        Fail(SQLITE_MISUSE, QStringLiteral("The dictionary is not open."));
        return std::nullopt;
    }
    sqlite3_stmt* statement = m_Db->Prepare(sql);
    if (!statement || !Bind(statement, params)) {
        Fail(sqlite3_errcode(m_Db->db), m_Db->Message());
        return std::nullopt;
    }
    m_Db->BeforeStep(statement);
    auto rows = std::make_shared<Recordset::Rows>();
    rows->db = m_Db;
    rows->table = updateTable;
    // With an update table, the query must select the rowid as its first column; it is kept apart
    // from values and names.
    const int first = updateTable.isEmpty() ? 0 : 1; // column 0 is the rowid
    const int count = sqlite3_column_count(statement);
    // The column names are known once the statement is prepared, so they are taken before any
    // step.
    rows->names = m_Db->Names(statement, first);
    // Starting at BUSY makes the loop run at least once.
    int rc = SQLITE_BUSY;
    // A read that meets another connection's lock starts again from the top.
    for (int attempt = 0; IsBusyCode(rc) && attempt < kAttempts; ++attempt) {
        // Rows from a read that met a lock are discarded, so a retry does not add them twice.
        sqlite3_reset(statement);
        rows->rows.clear();
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            Recordset::Rows::Row row;
            if (first == 1)
                row.rowid = sqlite3_column_int64(statement, 0);
            row.values.reserve(count - first);
            for (int c = first; c < count; ++c)
                row.values << ColumnValue(statement, c);
            rows->rows.push_back(std::move(row));
        }
    }
    // The reset lets go of the read; outside a batch no snapshot stays open.
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        Fail(rc, m_Db->Message());
        return std::nullopt;
    }
    Recordset result;
    // Clone shares this Rows object, so copies see the same cached values.
    result.m_Rows = std::move(rows);
    return result;
}

// ---- Recordset ----

qint32 Recordset::RecordCount() const
{
    return m_Rows ? qint32(m_Rows->rows.size()) : 0;
}

bool Recordset::IsEOF() const
{
    // A closed recordset or a position past the last row counts as end of file.
    return !m_Rows || m_Position >= qint32(m_Rows->rows.size());
}

void Recordset::MoveNext()
{
    if (!IsEOF())
        ++m_Position;
    // Changes set but not written by Update are dropped when moving, so they never reach the next
    // row.
    m_Pending.clear();
}

qint32 Recordset::ColumnIndex(const QString& name) const
{
    if (!m_Rows)
        return -1;
    // indexOf returns -1 for an unknown name, which Field and SetField treat as no column.
    return qint32(m_Rows->names->lower.indexOf(AsciiLower(name)));
}

bool Recordset::HasField(const QString& name) const
{
    return ColumnIndex(name) >= 0;
}

QVariant Recordset::Field(const QString& name) const
{
    const qint32 column = ColumnIndex(name);
    if (column < 0 || IsEOF())
        return QVariant();
    // values.value gives an invalid QVariant rather than failing for a column the row lacks.
    return m_Rows->rows[size_t(m_Position)].values.value(column);
}

qint64 Recordset::RowId() const
{
    // 0 also when there is no update table, since the rowid was never read.
    return IsEOF() || m_Rows->table.isEmpty() ? 0 : qint64(m_Rows->rows[size_t(m_Position)].rowid);
}

void Recordset::SetField(const QString& name, const QVariant& value)
{
    const qint32 column = ColumnIndex(name);
    // Pending values are kept by column index, so a second SetField on the same column replaces
    // the first.
    if (column >= 0 && !IsEOF())
        m_Pending.insert(column, value);
}

bool Recordset::Update(DbError& error)
{
    // db->db is null after Connection::Close, so writing back through a closed connection fails
    // here.
    if (IsEOF() || m_Rows->table.isEmpty() || !m_Rows->db->db) {
        error = {SQLITE_MISUSE, QStringLiteral("The row cannot be written back.")};
        return false;
    }
    // With nothing pending, success comes without any SQL.
    if (m_Pending.isEmpty())
        return true;
    QStringList assignments;
    QVariantList params;
    for (auto it = m_Pending.cbegin(); it != m_Pending.cend(); ++it) {
        const QString& column = m_Rows->names->names.at(it.key());
        if (!IsPlainName(column)) {
            error = {SQLITE_MISUSE, QStringLiteral("Unexpected column name %1.").arg(column)};
            return false;
        }
        params << it.value();
        // For example, one pending Indo2 value gives UPDATE "indo-data" SET "Indo2" = ?1 WHERE
        // rowid = ?2.
        assignments << QStringLiteral("%1 = ?%2").arg(Quoted(column)).arg(params.size());
    }
    auto& row = m_Rows->rows[size_t(m_Position)];
    params << row.rowid;
    // Each different set of pending columns makes a different text, which Prepare compiles and
    // keeps on its own.
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                            .arg(Quoted(m_Rows->table), assignments.join(QStringLiteral(", ")))
                            .arg(params.size());
    DbHandle& db = *m_Rows->db;
    sqlite3_stmt* statement = db.Prepare(sql);
    // As a write, the statement first ends the batch's read transaction, so it commits at once.
    if (statement)
        db.BeforeStep(statement);
    if (!statement || !Bind(statement, params) || StepDone(statement) != SQLITE_DONE) {
        error = {sqlite3_errcode(db.db), db.Message()};
        if (statement)
            sqlite3_reset(statement);
        return false;
    }
    sqlite3_reset(statement);
    // The cached row changes only after the database accepted the write, so Field always shows
    // what is stored.
    for (auto it = m_Pending.cbegin(); it != m_Pending.cend(); ++it)
        row.values[it.key()] = it.value();
    m_Pending.clear();
    return true;
}

bool Recordset::Increment(const QString& name, DbError& error)
{
    const qint32 column = ColumnIndex(name);
    if (IsEOF() || column < 0 || m_Rows->table.isEmpty() || !m_Rows->db->db ||
        !IsPlainName(m_Rows->names->names.at(column))) {
        error = {SQLITE_MISUSE, QStringLiteral("The row cannot be written back.")};
        return false;
    }
    const QString quoted = Quoted(m_Rows->names->names.at(column));
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 = IFNULL(%2, 0) + 1 WHERE rowid = ?1 RETURNING %2")
            .arg(Quoted(m_Rows->table), quoted);
    auto& row = m_Rows->rows[size_t(m_Position)];
    DbHandle& db = *m_Rows->db;
    sqlite3_stmt* statement = db.Prepare(sql);
    if (!statement || !Bind(statement, {row.rowid})) {
        error = {sqlite3_errcode(db.db), db.Message()};
        return false;
    }
    db.BeforeStep(statement);
    int rc = StepDone(statement);
    // A row comes back only if the rowid still exists; the second step then ends with DONE. A row
    // deleted in the meantime gives DONE at once: nothing is changed, and the call still succeeds.
    if (rc == SQLITE_ROW) {
        row.values[column] = ColumnValue(statement, 0);
        rc = sqlite3_step(statement);
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        error = {rc, db.Message()};
        return false;
    }
    return true;
}

Recordset Recordset::Clone() const
{
    Recordset copy;
    // The copy shares the rows but starts at the first row with nothing pending.
    copy.m_Rows = m_Rows;
    return copy;
}

void Recordset::Close()
{
    // Only this recordset's share is dropped; the handle itself lives on while the Connection or
    // other recordsets hold it.
    m_Rows.reset();
    m_Position = 0;
    m_Pending.clear();
}

} // namespace tembusa
