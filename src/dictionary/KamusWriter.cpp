// SPDX-License-Identifier: GPL-3.0-or-later
#include <tembusa/KamusWriter.h>
#include <tembusa/TextTools.h>

#include "dictionary/Connect.h"

#include <QSet>

namespace tembusa {

namespace {

// Apostrophes are stored as backticks: every statement of the dictionary
// looks words up that way.
QString StoredText(const QString& text)
{
    // QString(text) makes a copy, so replace changes only the copy and the caller's string stays
    // as it was; for example "don't" is stored as "don`t".
    return QString(text).replace(QLatin1Char('\''), QLatin1Char('`'));
}

// The writer's state and steps, kept out of the exported class.
struct Writer
{
    bool Run(const QString& sql, const QVariantList& params, QString& error);
    bool LoadPresent(QString& error);

    QString path;
    Connection connection;
    QSet<QString> present; // the English words held, ASCII-folded
    // Set only after BEGIN IMMEDIATE has succeeded and cleared by a successful COMMIT; while it is
    // set, the destructor rolls the whole transaction back.
    bool inTransaction = false;
};

} // namespace

// Impl adds nothing: it only gives the exported class's hidden type the members of Writer, which
// lives in the unnamed namespace.
struct KamusWriter::Impl : Writer
{};

KamusWriter::KamusWriter() : d(std::make_unique<Impl>()) {}

KamusWriter::~KamusWriter()
{
    // A writer destroyed before Commit undoes every row it added, so the dictionary keeps none of
    // a run that stopped halfway; the ROLLBACK's own result is not checked.
    if (d->inTransaction)
        d->connection.Execute(QStringLiteral("ROLLBACK"));
}

bool Writer::Run(const QString& sql, const QVariantList& params, QString& error)
{
    if (connection.Execute(sql, params))
        return true;
    // The message names the file and SQLite's text, for example: cannot write to "kamus.db":
    // database is locked.
    error = QStringLiteral("cannot write to \"%1\": %2").arg(path, connection.LastError().text);
    return false;
}

bool KamusWriter::Begin(const QString& path, QString& error)
{
    d->path = path;
    if (!d->connection.Open(BuildConnectionString(path))) {
        error = d->connection.LastError().text;
        return false;
    }
    // IMMEDIATE takes the write lock at once, so no other connection can change [indo-data]
    // between reading the present words and the inserts that rely on them.
    if (!d->Run(QStringLiteral("BEGIN IMMEDIATE"), {}, error))
        return false;
    d->inTransaction = true;
    // Begin must come before AddRows and AddLists, because they use the transaction and the
    // present set that it fills.
    return d->LoadPresent(error);
}

bool Writer::LoadPresent(QString& error)
{
    const auto rows = connection.OpenRecordset(QStringLiteral("SELECT English FROM [indo-data]"));
    if (!rows) {
        error = QStringLiteral("cannot read \"%1\": %2").arg(path, connection.LastError().text);
        return false;
    }
    Recordset words = *rows;
    for (; !words.IsEOF(); words.MoveNext())
        present.insert(AsciiLower(words.Field(QStringLiteral("English")).toString()));
    return true;
}

bool KamusWriter::AddRows(const std::vector<KamusRow>& rows,
                          const std::function<void(qint64)>& step, qint32& written, qint32& present,
                          QString& error)
{
    static const QString insert = QStringLiteral(
        "INSERT INTO [indo-data](English, Indo1, Indo2, Indo3, Indo4, Indo5, "
        "Stat1, Stat2, Stat3, Stat4, Stat5) VALUES(?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0)");
    // The counters are reset on each call and only count this call's rows: written counts inserted
    // rows, and present counts rows skipped because their word was already held.
    written = 0;
    present = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // step is given the index before the row is handled, so for n rows it sees 0 to n-1.
        if (step)
            step(qint64(i));
        const KamusRow& row = rows[i];
        const QString english = StoredText(row.english);
        // The check uses the stored text, so "it's" is compared as "it`s". Because each inserted
        // word joins the set as well, a word that appears twice in rows is written only once.
        if (d->present.contains(AsciiLower(english))) {
            ++present;
            continue;
        }
        // Meanings a row does not have stay NULL, which the lookup and the
        // meaning choice read as "none".
        QVariantList params{english};
        // For example, a row with two meanings binds Indo1 and Indo2 and leaves the rest NULL.
        // Meanings past kMaxKamusMeanings are dropped, and the SQL sets every Stat column to 0.
        for (int n = 0; n < kMaxKamusMeanings; ++n)
            params << (n < row.meanings.size() ? QVariant(StoredText(row.meanings.at(n)))
                                               : QVariant());
        // On failure the rows already inserted stay in the open transaction; they are kept only if
        // Commit is called, and the destructor otherwise rolls them back.
        if (!d->Run(insert, params, error))
            return false;
        d->present.insert(AsciiLower(english));
        ++written;
    }
    return true;
}

bool KamusWriter::AddLists(const std::vector<KamusRuleWord>& rules, const QStringList& rejected,
                           const QStringList& ignored, QString& error)
{
    // Rule words are compared with the words of a sentence as they stand, so
    // they are stored as written.
    for (const KamusRuleWord& rule : rules) {
        // Unlike the rejected and ignored words below, rule words do not go through StoredText, so
        // their apostrophes are kept.
        if (!d->Run(QStringLiteral("INSERT INTO [Indo-Rule1](English, TypeBA) VALUES(?, ?)"),
                    {rule.english, rule.typeBA}, error))
            return false;
    }
    for (const QString& word : rejected) {
        if (!d->Run(QStringLiteral("INSERT INTO [indo-tolak](kata) VALUES(?)"), {StoredText(word)},
                    error))
            return false;
    }
    for (const QString& word : ignored) {
        if (!d->Run(QStringLiteral("INSERT INTO [indo-acuh](kata) VALUES(?)"), {StoredText(word)},
                    error))
            return false;
    }
    return true;
}

bool KamusWriter::Commit(QString& error)
{
    // If COMMIT fails, inTransaction stays set and the destructor rolls back.
    if (!d->Run(QStringLiteral("COMMIT"), {}, error))
        return false;
    d->inTransaction = false;
    // The connection closes only once its rows are committed, so a later Begin opens a fresh
    // connection.
    d->connection.Close();
    return true;
}

} // namespace tembusa
