// SPDX-License-Identifier: GPL-3.0-or-later
#include <tembusa/KamusData.h>

#include "dictionary/Connect.h"
#include "dictionary/Globals.h"
#include "dictionary/LookupCache.h"
#include "dictionary/Sqlite.h"
#include "dictionary/WordFilter.h"
#include "platform/AsciiCase.h"
#include "platform/StopFlag.h"

#include <tembusa/ui.h>

#include <QStringList>

namespace tembusa {
namespace {

// Stored words and meanings hold a backtick where the text had an apostrophe.
QString Backticked(const QString& text)
{
    QString result = text;
    // Every parameter built from typed text passes through here, so "don't" is matched against the
    // stored "don`t".
    result.replace(QLatin1Char('\''), QLatin1Char('`'));
    return result;
}

// What the reader sees: the apostrophe the stored backtick stands for.
QString Apostrophed(const QString& text)
{
    QString result = text;
    // A backtick that really was stored as one cannot be told apart from an apostrophe and also
    // comes back as an apostrophe.
    result.replace(QLatin1Char('`'), QLatin1Char('\''));
    return result;
}

const QString kModule = QStringLiteral("KamusData");

// What a failed write means for the user; the file is named last.
QString WriteFailureMessage(const DbError& error, const QString& path)
{
    QString what;
    // Read-only and busy databases get their own wording; any other error shows the reason
    // DbErrorReason gives.
    if (error.IsReadOnly())
        what = QStringLiteral("the dictionary is read-only; your choices are not remembered");
    else if (error.IsBusy())
        what = QStringLiteral("the dictionary is locked by another program; your choices are not "
                              "remembered");
    else
        what = QStringLiteral("the dictionary cannot be written (%1); your choices are not "
                              "remembered")
                   .arg(DbErrorReason(error));
    return what + QStringLiteral(" (") + path + QLatin1Char(')');
}

QString IndoColumn(int n)
{
    // IndoColumn(3) is "Indo3"; the five meaning columns Indo1 to Indo5 pair with the counters
    // Stat1 to Stat5 from StatColumn.
    return QStringLiteral("Indo") + QString::number(n);
}

QString StatColumn(int n)
{
    return QStringLiteral("Stat") + QString::number(n);
}

bool IsNull(const QVariant& value)
{
    // A field that could not be read into a valid QVariant counts as null as well.
    return !value.isValid() || value.isNull();
}

// A meaning column holds no meaning when it is null or the empty text.
bool IsEmptyColumn(const QVariant& value)
{
    return IsNull(value) || value.toString().isEmpty();
}

// The numeric value of the digits a text begins with; -1 without any.
qsizetype LeadingNumber(const QString& text)
{
    const QString trimmed = TrimBlanks(text);
    // At most nine ASCII digits are read, so the number always fits; " 12abc" gives 12, "x3" gives
    // -1, "0" gives 0, and "1234567890" gives 123456789.
    qsizetype digits = 0;
    while (digits < trimmed.size() && digits < 9 && trimmed.at(digits).isDigit() &&
           trimmed.at(digits).unicode() < 128)
        ++digits;
    return digits == 0 ? -1 : trimmed.left(digits).toLongLong();
}

// Where a new meaning goes: the first empty of Indo5, Indo4, Indo3; 0 when
// all five columns hold a meaning.
int FreeMeaningColumn(const Recordset& rows)
{
    // Indo1 is never offered; with Indo4 and Indo5 empty this returns 5, and with only Indo2 empty
    // it returns 2.
    for (int n = 5; n >= 3; --n) {
        if (IsEmptyColumn(rows.Field(IndoColumn(n))))
            return n;
    }
    return IsEmptyColumn(rows.Field(IndoColumn(2))) ? 2 : 0;
}

// With all five meanings taken, the user says which one the new meaning
// replaces; 0 when they cancel.
int AskReplacedColumn(const Recordset& rows, const QString& meaning)
{
    QString listed;
    for (int n = 1; n <= 5; ++n)
        listed +=
            QStringLiteral("\n%1) %2").arg(n).arg(TrimBlanks(rows.Field(IndoColumn(n)).toString()));
    const QString answer = CurrentUi().InputBox(
        QStringLiteral("The word \"%1\" has five meanings already:%2\nWhich one does \"%3\" "
                       "replace? (1 to 5; empty: none)")
            .arg(rows.Field(QStringLiteral("English")).toString(), listed, meaning),
        QStringLiteral("Tambah Arti Lain"), QString());
    // "3" picks column 3; an empty answer, "0", "7" or "abc" all give 0, so an answer out of range
    // replaces nothing.
    const qsizetype n = LeadingNumber(answer);
    return n >= 1 && n <= 5 ? int(n) : 0;
}

// One batch of reads for the length of a scope.
class BatchScope
{
public:
    // LookupShortcuts is read once here, so the destructor ends a batch only when this scope began
    // one.
    explicit BatchScope(Connection& connection) : m_Connection(connection), m_On(LookupShortcuts())
    {
        if (m_On)
            m_Connection.BeginBatch();
    }
    ~BatchScope()
    {
        if (m_On)
            m_Connection.EndBatch();
    }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    Connection& m_Connection;
    bool m_On;
};

} // namespace

// Impl is itself the WordLists that FilterWord consults, which reach the database through
// IsWordRejected and IsWordIgnored below.
struct KamusData::Impl : WordLists
{
    bool m_UseStatistic = false;
    qint16 Flag = 0;
    bool m_Connected = false;
    std::shared_ptr<Connection> m_DbConnection;
    bool m_LearnOff = false;
    QString m_Failure;            // the read that failed in this run
    bool m_WriteReported = false; // a change not kept was reported in this run
    // Both stay 0 when the result came from no dictionary cell; LookUp clears the row whenever no
    // column was set.
    qint64 m_LastRow = 0;         // where the last lookup's meaning came from
    qint32 m_LastColumn = 0;

    LookupCache m_Cache;
    // Whether the answer being made may be kept: false once it showed a box
    // or a dialog, or wrote.
    bool m_Keepable = true;
    // What a stored answer depended on, statistics mode or learning being off; Arti hands it to
    // the cache with the answer.
    LookupCache::Needs m_Needs = LookupCache::Needs::Nothing;

    QString LookUp(QString word);

    // Ends the batch's read transaction before the user is shown something,
    // so no lock is held while a box or dialog waits.
    Ui& Asking()
    {
        // Anything shown to the user makes the answer depend on that user's reply, so it is not
        // cached.
        m_Keepable = false;
        m_DbConnection->EndReadTransaction();
        return CurrentUi();
    }

    bool Failed() const { return !m_Failure.isEmpty(); }

    // A read that failed: the error box (the provider's text, a line feed
    // and the connection string), once. A translation from a dictionary that
    // cannot be read would be wrong, so the run stops.
    void ReportDbError(const QString& module, const QString& function)
    {
        // Only the first read failure of a run is shown; NewRun clears m_Failure so the next run
        // can report again.
        if (Failed())
            return;
        Asking();
        const DbError& error = m_DbConnection->LastError();
        m_Failure = QStringLiteral("the dictionary \"%1\" cannot be read: %2")
                        .arg(m_DbConnection->Path(), DbErrorReason(error));
        ShowDatabaseError(error.number,
                          error.text + QLatin1Char('\n') + m_DbConnection->ConnectionString(),
                          module, function, m_Failure);
        // Setting the stop flag ends the run rather than translating from a dictionary that cannot
        // be read.
        g_StopFlag = true;
    }

    // A change the dictionary could not keep: the user's answer still serves
    // this time; they are told once per run.
    void ReportWriteFailure(const DbError& error)
    {
        if (m_WriteReported)
            return;
        m_WriteReported = true;
        Asking().Warning(WriteFailureMessage(error, m_DbConnection->Path()));
    }

    // Whether a table has a row for word, answered from its key set once the
    // table has been asked about often enough in this generation to make
    // reading it whole pay; nullopt when the database is to be asked.
    std::optional<bool> FromKeys(LookupCache::KeySet& set, const QString& table,
                                 const QString& column, const QString& word)
    {
        if (!LookupShortcuts())
            return std::nullopt;
        if (!set.loaded) {
            const qint64 asked = ++set.queries;
            // Weighed at 256 questions and at every doubling after.
            if (asked < 256 || (asked & (asked - 1)) != 0)
                return std::nullopt;
            const qint64 rows = m_DbConnection->LargestRowid(table);
            // The key set is read only when the questions asked are at least a quarter of the
            // largest rowid; a table with rowids up to 5000 is first read at the 2048th question
            // (2048*4 = 8192). A failed read leaves it unloaded until the next doubling.
            if (rows < 0 || asked * 4 < rows ||
                !m_DbConnection->ReadFoldedColumn(table, column, set.keys))
                return std::nullopt;
            set.loaded = true;
        }
        return set.keys.contains(LookupCache::Key(Backticked(word)));
    }

    bool IsListed(const QString& sql, const QString& word, const QString& function)
    {
        // After a read failure every list check answers false without querying.
        if (Failed())
            return false;
        const auto rows = m_DbConnection->OpenRecordset(sql, {Backticked(word)});
        if (!rows) {
            ReportDbError(kModule, function);
            return false;
        }
        return rows->RecordCount() > 0;
    }

    bool IsWordRejected(const QString& word) override
    {
        // A loaded key set answers directly; nullopt means the database is asked.
        if (const auto known = FromKeys(m_Cache.rejected, QStringLiteral("indo-tolak"),
                                        QStringLiteral("kata"), word))
            return *known;
        return IsListed(QStringLiteral("SELECT 1 FROM [indo-tolak] WHERE kata = ?1 COLLATE NOCASE "
                                       "LIMIT 1"),
                        word, QStringLiteral("IsWordRejected"));
    }

    bool IsWordIgnored(const QString& word) override
    {
        if (const auto known = FromKeys(m_Cache.ignored, QStringLiteral("indo-acuh"),
                                        QStringLiteral("kata"), word))
            return *known;
        return IsListed(QStringLiteral("SELECT 1 FROM [indo-acuh] WHERE kata = ?1 COLLATE NOCASE "
                                       "LIMIT 1"),
                        word, QStringLiteral("IsWordIgnored"));
    }

    std::optional<Recordset> FindWord(const QString& word);
    QString ChooseMeaning(Recordset& rows);
    QString ChooseByStatistics(const Recordset& rows);
    QString AskMeaning(Recordset& rows);
    QString LearnWord(const QString& word);

    // The host's teaching operations: failures come back as text.
    QString ReadFailure() const
    {
        return QStringLiteral("the dictionary \"%1\" cannot be read: %2")
            .arg(m_DbConnection->Path(), DbErrorReason(m_DbConnection->LastError()));
    }
    QString WriteFailure(const DbError& error) const
    {
        return QStringLiteral("the dictionary \"%1\" cannot be written: %2")
            .arg(m_DbConnection->Path(), DbErrorReason(error));
    }
    std::optional<Recordset> RowById(qint64 row, QString& error);
    qint32 StoreMeaning(Recordset& rows, const QString& meaning, qint32 replaceColumn,
                        QString& error);

    void OpenConnection()
    {
        DOConnect connect;
        // An empty string makes Connect use the default connection string.
        connect.Connect(QString(), 3);
        m_DbConnection = connect.ConnnectionObject();
        // Counted as connected only when the helper reported success and the connection it holds
        // is actually open.
        m_Connected = connect.IsConnected() && m_DbConnection->IsOpen();
    }
};

KamusData::KamusData() : d(std::make_unique<Impl>())
{
    // An unopened connection is held from the start, so methods can dereference m_DbConnection
    // before OpenAll is called.
    d->m_DbConnection = std::make_shared<Connection>();
}

KamusData::~KamusData() = default;

bool KamusData::m_UseStatistic() const
{
    return d->m_UseStatistic;
}

void KamusData::m_UseStatistic(bool value)
{
    d->m_UseStatistic = value;
}

qint16 KamusData::Flag() const
{
    return d->Flag;
}

void KamusData::Flag(qint16 value)
{
    d->Flag = value;
}

bool KamusData::m_Connected() const
{
    return d->m_Connected;
}

void KamusData::m_Connected(bool value)
{
    d->m_Connected = value;
}

void KamusData::OpenAll()
{
    d->OpenConnection();
}

QString KamusData::Arti(const QString& sWord)
{
    // The batch covers the whole lookup and ends on every return path.
    BatchScope batch(*d->m_DbConnection);
    const QString word = TrimBlanks(sWord);
    // After a read failure in this run every lookup returns empty with Flag 0 until NewRun.
    if (d->Failed()) {
        d->Flag = 0;
        return QString();
    }
    if (!LookupShortcuts())
        return d->LookUp(word);
    // The cache is checked against the connection's data generation before any kept answer is
    // used.
    d->m_Cache.Validate(d->m_DbConnection->DataGeneration());
    if (const LookupCache::Answer* kept = d->m_Cache.Find(word, d->m_UseStatistic, d->m_LearnOff)) {
        d->Flag = kept->flag;
        // A kept answer restores Flag and the source cell too, so callers of LastRow and
        // LastColumn see what a fresh lookup would give.
        d->m_LastRow = kept->row;
        d->m_LastColumn = kept->column;
        return kept->result;
    }
    // Reset before each fresh lookup because Asking, ChooseByStatistics and the learn-off branch
    // change them during LookUp.
    d->m_Keepable = true;
    d->m_Needs = LookupCache::Needs::Nothing;
    const QString result = d->LookUp(word);
    // Stored only when no box, dialog or write happened and no read failed, so a cached answer
    // never stands in for a user's reply.
    if (d->m_Keepable && !d->Failed())
        d->m_Cache.Store(word, {result, d->Flag, d->m_Needs, d->m_LastRow, d->m_LastColumn});
    return result;
}

QString KamusData::Impl::LookUp(QString word)
{
    Flag = 0;
    m_LastRow = 0;
    m_LastColumn = 0;
    QString reason;
    // When FilterWord rejects the word: flags 3, 7 and 8 give an empty result, 10 drops the last
    // character and looks the rest up, and any other flag returns the word untranslated.
    if (!FilterWord(word, reason, Flag, *this)) {
        switch (Flag) {
        case 3:
        case 7:
        case 8:
            return QString();
        case 10:
            // The sign is set aside; the meaning is of the word without it.
            word.chop(1);
            break;
        default:
            return word;
        }
    }
    std::optional<Recordset> rows = FindWord(word);
    // An empty optional only comes from a failed read, already reported by FindWord.
    if (!rows || Failed())
        return QString();
    QString result;
    if (rows->RecordCount() > 0) {
        m_LastRow = rows->RowId();
        // With Indo2 empty, Indo1 is taken without dialog or statistics and recorded as column 1.
        if (IsEmptyColumn(rows->Field(QStringLiteral("Indo2")))) {
            result = rows->Field(QStringLiteral("Indo1")).toString();
            m_LastColumn = 1;
        } else {
            result = ChooseMeaning(*rows);
        }
        // A choice that set no column (cancelled, new meaning not stored, position out of range)
        // also clears the row, so LastRow is nonzero only together with a column.
        if (m_LastColumn == 0)
            m_LastRow = 0;
    } else {
        // With learning off, an unknown word gives an empty result tagged LearnOff, so the cache
        // can tell that this answer depends on that setting.
        if (m_LearnOff)
            m_Needs = LookupCache::Needs::LearnOff;
        else
            result = LearnWord(word);
        // Flag 100 marks a word missing from indo-data, whether or not it was learned just now.
        Flag = 100;
    }
    rows->Close();
    result = Apostrophed(result);
    // With Flag 4 the meaning gets its first letter capitalised (ASCII only).
    if (Flag == 4 && !result.isEmpty())
        result = AsciiCapitalizeFirst(result);
    // A nonempty result always ends in one space; an empty one stays empty.
    if (!result.isEmpty())
        result += QLatin1Char(' ');
    return result;
}

std::optional<Recordset> KamusData::Impl::FindWord(const QString& word)
{
    if (Failed())
        return std::nullopt;
    // Only a definite "absent" from the key set skips the query; a key-set "present" still
    // queries, since the row itself is needed.
    if (FromKeys(m_Cache.english, QStringLiteral("indo-data"), QStringLiteral("English"), word) ==
        false)
        return Recordset(); // no such row
    auto rows = m_DbConnection->OpenRecordset(
        QStringLiteral("SELECT rowid, * FROM [indo-data] WHERE English = ?1 COLLATE NOCASE"),
        {Backticked(word)}, QStringLiteral("indo-data"));
    if (!rows)
        ReportDbError(kModule, QStringLiteral("FindWord"));
    return rows;
}

QString KamusData::Impl::ChooseMeaning(Recordset& rows)
{
    return m_UseStatistic ? ChooseByStatistics(rows) : AskMeaning(rows);
}

QString KamusData::Impl::ChooseByStatistics(const Recordset& rows)
{
    m_Needs = LookupCache::Needs::Statistics;
    int best = 1;
    qint64 highest = -1;
    for (int n = 1; n <= 5; ++n) {
        // A null counter is never greater; equal counters keep the lower n.
        const QVariant counter = rows.Field(StatColumn(n));
        // Counters 3, 7, 7, null, 2 pick column 2, because a later equal counter does not win;
        // with every counter null the choice stays column 1.
        if (!IsNull(counter) && counter.toLongLong() > highest) {
            highest = counter.toLongLong();
            best = n;
        }
    }
    m_LastColumn = best;
    return rows.Field(IndoColumn(best)).toString();
}

QString KamusData::Impl::AskMeaning(Recordset& rows)
{
    // List1: Indo1, then every other meaning column that is not null; each
    // entry remembers the column it was listed from.
    QStringList meanings{Apostrophed(TrimBlanks(rows.Field(IndoColumn(1)).toString()))};
    // Maps list positions to columns: with Indo3 null, positions 0 to 3 stand for columns 1, 2, 4
    // and 5.
    QList<int> columns{1};
    for (int n = 2; n <= 5; ++n) {
        const QVariant meaning = rows.Field(IndoColumn(n));
        if (!IsNull(meaning)) {
            meanings << Apostrophed(TrimBlanks(meaning.toString()));
            columns << n;
        }
    }
    const QString english = rows.Field(QStringLiteral("English")).toString();
    const QString answer = Asking().ChooseMeaning(Apostrophed(english), meanings);
    // Stopping during the dialog gives an empty result.
    if (g_StopFlag)
        return QString();
    // An empty answer keeps the English word itself and counts nothing.
    if (answer.isEmpty())
        return english;
    // The reply is tab-separated: a plain reply holds the chosen text then its list position, and
    // a "+" reply holds the new meaning in its third field.
    const QStringList parts = answer.split(QLatin1Char('\t'));
    DbError error;
    if (!answer.startsWith(QLatin1Char('+'))) {
        const qsizetype position = LeadingNumber(parts.value(1));
        // A position outside the list still returns the chosen text, but counts nothing and leaves
        // LastColumn at 0.
        if (position >= 0 && position < columns.size()) {
            m_LastColumn = columns.at(position);
            // A counter that cannot be written is reported once per run; the chosen meaning is
            // still returned.
            if (!rows.Increment(StatColumn(columns.at(position)), error))
                ReportWriteFailure(error);
        }
        return parts.value(0);
    }
    // A new meaning never silently takes the place of another, and it
    // starts uncounted rather than with the counter of the column it takes.
    const QString meaning = parts.value(2);
    int column = FreeMeaningColumn(rows);
    if (column == 0)
        column = AskReplacedColumn(rows, meaning);
    if (column == 0)
        return meaning;
    rows.SetField(IndoColumn(column), meaning);
    rows.SetField(StatColumn(column), 0);
    // LastColumn is set only when the row was written; the typed meaning serves either way.
    if (rows.Update(error))
        m_LastColumn = column;
    else
        ReportWriteFailure(error);
    return meaning;
}

QString KamusData::Impl::LearnWord(const QString& word)
{
    const QString answer = Asking().AskUnknownWord(TrimBlanks(word));
    // Stopping, or an empty reply, gives an empty result and nothing is stored.
    if (g_StopFlag || answer.isEmpty())
        return QString();
    const QStringList parts = answer.split(QLatin1Char('\t'));
    const QString& kind = parts.at(0);
    // A "+" reply carries the English word and its meaning; the new row starts with all five
    // counters at 0.
    if (kind == QLatin1String("+")) {
        // The typed meaning serves now even when the row cannot be stored.
        if (!m_DbConnection->Execute(
                QStringLiteral("INSERT INTO [indo-data](English, Indo1, Stat1, Stat2, Stat3, "
                               "Stat4, Stat5) VALUES(?1, ?2, 0, 0, 0, 0, 0)"),
                {Backticked(parts.value(1)), Backticked(parts.value(2))})) {
            ReportWriteFailure(m_DbConnection->LastError());
        } else {
            m_LastRow = m_DbConnection->LastInsertRowid();
            m_LastColumn = 1;
        }
        return parts.value(2);
    }
    // "?" puts the word on the list of words not to translate, and the word gives no result.
    if (kind == QLatin1String("?")) {
        if (!m_DbConnection->Execute(QStringLiteral("INSERT INTO [indo-tolak](kata) VALUES(?1)"),
                                     {Backticked(parts.value(1))}))
            ReportWriteFailure(m_DbConnection->LastError());
        return QString();
    }
    if (kind == QLatin1String("^"))
        return word;
    // Any other kind of reply gives an empty result.
    return QString();
}

void KamusData::LoadRule1(QVariant& rst)
{
    // After a read failure in this run, rst is left as it was.
    if (d->Failed())
        return;
    BatchScope batch(*d->m_DbConnection);
    const bool keep = LookupShortcuts();
    if (keep)
        d->m_Cache.Validate(d->m_DbConnection->DataGeneration());
    // With shortcuts on, a rule list read once serves until the data generation changes.
    if (keep && d->m_Cache.rules) {
        rst = *d->m_Cache.rules;
        return;
    }
    const auto rows =
        d->m_DbConnection->OpenRecordset(QStringLiteral("SELECT * FROM [Indo-Rule1]"));
    if (!rows) {
        d->ReportDbError(QStringLiteral("LoadRule1@KamusData"), QStringLiteral("LoadRule1"));
        return;
    }
    QVariantList list;
    // The rows are walked through a clone; only English and TypeBA of each rule are copied.
    Recordset cursor = rows->Clone();
    for (; !cursor.IsEOF(); cursor.MoveNext()) {
        QVariantMap row;
        row.insert(QStringLiteral("English"), cursor.Field(QStringLiteral("English")));
        row.insert(QStringLiteral("TypeBA"), cursor.Field(QStringLiteral("TypeBA")));
        list << row;
    }
    if (keep)
        d->m_Cache.rules = list;
    rst = list;
}

void KamusData::InsertUnknown(const QString& sWord)
{
    // A failing insert is ignored, as the caller expects.
    StoreUnknown(sWord);
}

bool KamusData::LearnOff() const
{
    return d->m_LearnOff;
}

void KamusData::LearnOff(bool value)
{
    d->m_LearnOff = value;
}

bool KamusData::StoreUnknown(const QString& sWord)
{
    return d->m_DbConnection->Execute(
        QStringLiteral("INSERT INTO [indo-unknown](English) VALUES(?1)"), {Backticked(sWord)});
}

bool KamusData::Connected() const
{
    return d->m_Connected;
}

void KamusData::Connected(bool value)
{
    d->m_Connected = value;
}

QString KamusData::Failure() const
{
    return d->m_Failure;
}

void KamusData::NewRun()
{
    // Clearing both lets the next run read again after a failure and report its own first write
    // failure.
    d->m_Failure.clear();
    d->m_WriteReported = false;
}

void KamusData::BeginBatch()
{
    // BeginBatch and EndBatch must come in pairs, and both are skipped when shortcuts are off.
    if (LookupShortcuts())
        d->m_DbConnection->BeginBatch();
}

void KamusData::EndBatch()
{
    if (LookupShortcuts())
        d->m_DbConnection->EndBatch();
}

qint64 KamusData::LastRow() const
{
    return d->m_LastRow;
}

qint32 KamusData::LastColumn() const
{
    return d->m_LastColumn;
}

namespace {

MeaningRow ReadMeaningRow(const Recordset& rows)
{
    MeaningRow row;
    row.Row = rows.RowId();
    row.English = Apostrophed(rows.Field(QStringLiteral("English")).toString());
    // Always five meanings and five counters; a null meaning becomes empty text and a null counter
    // 0.
    for (int n = 1; n <= 5; ++n) {
        row.Meaning << Apostrophed(TrimBlanks(rows.Field(IndoColumn(n)).toString()));
        row.Stat << rows.Field(StatColumn(n)).toLongLong();
    }
    return row;
}

bool ValidColumn(qint32 column)
{
    return column >= 1 && column <= 5;
}

} // namespace

std::optional<Recordset> KamusData::Impl::RowById(qint64 row, QString& error)
{
    auto rows = m_DbConnection->OpenRecordset(
        QStringLiteral("SELECT rowid, * FROM [indo-data] WHERE rowid = ?1"), {row},
        QStringLiteral("indo-data"));
    if (!rows)
        error = ReadFailure();
    return rows;
}

std::optional<MeaningRow> KamusData::FindMeanings(const QString& word, QString& error)
{
    error.clear();
    // A closed connection returns nothing with an empty error, the same as a word that is not
    // found.
    if (!d->m_DbConnection->IsOpen())
        return std::nullopt;
    // The very query of a lookup, so the row is the one a translation uses.
    const auto rows = d->m_DbConnection->OpenRecordset(
        QStringLiteral("SELECT rowid, * FROM [indo-data] WHERE English = ?1 COLLATE NOCASE"),
        {Backticked(TrimBlanks(word))}, QStringLiteral("indo-data"));
    if (!rows) {
        error = d->ReadFailure();
        return std::nullopt;
    }
    if (rows->RecordCount() == 0)
        return std::nullopt;
    // The meanings are read from the row the recordset stands on.
    return ReadMeaningRow(*rows);
}

std::optional<MeaningRow> KamusData::MeaningsOfRow(qint64 row, QString& error)
{
    error.clear();
    const auto rows = d->RowById(row, error);
    // A row that no longer exists gives nothing with an empty error; only a failed read sets
    // error.
    if (!rows || rows->RecordCount() == 0)
        return std::nullopt;
    return ReadMeaningRow(*rows);
}

bool KamusData::CountChoice(qint64 row, qint32 column, QString& error)
{
    error.clear();
    auto rows = d->RowById(row, error);
    if (!rows)
        return false;
    if (rows->RecordCount() == 0) {
        error = QStringLiteral("the dictionary has no such word any more");
        return false;
    }
    // A column outside 1 to 5, or one holding no meaning, cannot be counted, and the error names
    // that column.
    if (!ValidColumn(column) || IsEmptyColumn(rows->Field(IndoColumn(column)))) {
        error = QStringLiteral("the word \"%1\" has no meaning %2")
                    .arg(Apostrophed(rows->Field(QStringLiteral("English")).toString()))
                    .arg(column);
        return false;
    }
    DbError failure;
    if (!rows->Increment(StatColumn(column), failure)) {
        error = d->WriteFailure(failure);
        return false;
    }
    return true;
}

qint32 KamusData::Impl::StoreMeaning(Recordset& rows, const QString& meaning, qint32 replaceColumn,
                                     QString& error)
{
    const QString typed = TrimBlanks(meaning);
    // Every 0 returned from here comes with error set.
    if (typed.isEmpty()) {
        error = QStringLiteral("a meaning must not be empty");
        return 0;
    }
    for (int n = 1; n <= 5; ++n) {
        // A meaning already held, compared after trimming and case-sensitively, returns its column
        // with no write and no counter reset.
        if (Apostrophed(TrimBlanks(rows.Field(IndoColumn(n)).toString())) == typed)
            return n;
    }
    int column = FreeMeaningColumn(rows);
    if (column == 0) {
        // replaceColumn matters only when all five columns are taken; otherwise the free column is
        // used.
        if (!ValidColumn(replaceColumn)) {
            error = QStringLiteral("the word \"%1\" has five meanings already; name the one "
                                   "\"%2\" replaces")
                        .arg(Apostrophed(rows.Field(QStringLiteral("English")).toString()), typed);
            return 0;
        }
        column = replaceColumn;
    }
    // A new meaning starts uncounted, as one added in the meaning dialog.
    rows.SetField(IndoColumn(column), Backticked(typed));
    rows.SetField(StatColumn(column), 0);
    DbError failure;
    if (!rows.Update(failure)) {
        error = WriteFailure(failure);
        return 0;
    }
    return column;
}

qint32 KamusData::AddMeaning(qint64 row, const QString& meaning, qint32 replaceColumn,
                             QString& error)
{
    error.clear();
    auto rows = d->RowById(row, error);
    if (!rows)
        return 0;
    if (rows->RecordCount() == 0) {
        error = QStringLiteral("the dictionary has no such word any more");
        return 0;
    }
    return d->StoreMeaning(*rows, meaning, replaceColumn, error);
}

qint64 KamusData::StoreWord(const QString& word, const QStringList& meanings, QString& error)
{
    error.clear();
    const QString english = TrimBlanks(word);
    if (english.isEmpty()) {
        error = QStringLiteral("the word must not be empty");
        return 0;
    }
    QStringList typed;
    // Meanings are trimmed and duplicates dropped, so "a", " a ", "b" gives two meanings; an empty
    // one fails the whole call.
    for (const QString& meaning : meanings) {
        const QString trimmed = TrimBlanks(meaning);
        if (trimmed.isEmpty()) {
            error = QStringLiteral("a meaning must not be empty");
            return 0;
        }
        if (!typed.contains(trimmed))
            typed << trimmed;
    }
    if (typed.isEmpty() || typed.size() > 5) {
        error = QStringLiteral("a word takes one to five meanings");
        return 0;
    }
    // A closed connection is reported as a read failure.
    if (!d->m_DbConnection->IsOpen()) {
        error = d->ReadFailure();
        return 0;
    }
    const auto rejected = d->m_DbConnection->OpenRecordset(
        QStringLiteral("SELECT 1 FROM [indo-tolak] WHERE kata = ?1 COLLATE NOCASE LIMIT 1"),
        {Backticked(english)});
    if (!rejected) {
        error = d->ReadFailure();
        return 0;
    }
    // A word on the indo-tolak list is never learned.
    if (rejected->RecordCount() > 0) {
        error = QStringLiteral("the word \"%1\" is on the list of words not to translate; it "
                               "is not learned")
                    .arg(english);
        return 0;
    }
    auto rows = d->m_DbConnection->OpenRecordset(
        QStringLiteral("SELECT rowid, * FROM [indo-data] WHERE English = ?1 COLLATE NOCASE"),
        {Backticked(english)}, QStringLiteral("indo-data"));
    if (!rows) {
        error = d->ReadFailure();
        return 0;
    }
    if (rows->RecordCount() == 0) {
        QString columns = QStringLiteral("English");
        QString values = QStringLiteral("?1");
        QVariantList params{Backticked(english)};
        // Two meanings give columns "English, Indo1, Indo2" and values "?1, ?2, ?3", each number
        // matching the parameter's position.
        for (qsizetype i = 0; i < typed.size(); ++i) {
            columns += QLatin1String(", ") + IndoColumn(int(i) + 1);
            params << Backticked(typed.at(i));
            values += QStringLiteral(", ?%1").arg(params.size());
        }
        const QString sql =
            QStringLiteral("INSERT INTO [indo-data](%1, Stat1, Stat2, Stat3, Stat4, Stat5) "
                           "VALUES(%2, 0, 0, 0, 0, 0)")
                .arg(columns, values);
        if (!d->m_DbConnection->Execute(sql, params)) {
            error = d->WriteFailure(d->m_DbConnection->LastError());
            return 0;
        }
        // A new word returns the rowid of the row just inserted.
        return d->m_DbConnection->LastInsertRowid();
    }
    // The word's row takes the meanings it lacks, all of them or none.
    QStringList missing;
    for (const QString& meaning : std::as_const(typed)) {
        bool held = false;
        for (int n = 1; n <= 5 && !held; ++n)
            held = Apostrophed(TrimBlanks(rows->Field(IndoColumn(n)).toString())) == meaning;
        if (!held)
            missing << meaning;
    }
    // Only Indo2 to Indo5 are counted as room; Indo1 is never filled by StoreMeaning.
    int free = 0;
    for (int n = 2; n <= 5; ++n)
        free += IsEmptyColumn(rows->Field(IndoColumn(n))) ? 1 : 0;
    // Room is checked before anything is written, so an excess writes nothing.
    if (missing.size() > free) {
        error = QStringLiteral("the word \"%1\" has room for %2 more meaning(s), not %3")
                    .arg(Apostrophed(rows->Field(QStringLiteral("English")).toString()))
                    .arg(free)
                    .arg(missing.size());
        return 0;
    }
    for (const QString& meaning : std::as_const(missing)) {
        // A row with Indo1 and Indo2 set has room for three; two missing meanings go to Indo5,
        // then Indo4, in FreeMeaningColumn's order.
        if (d->StoreMeaning(*rows, meaning, 0, error) == 0)
            return 0;
    }
    // The existing row's id is returned even when none of the meanings was missing.
    return rows->RowId();
}

} // namespace tembusa
