// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/Schema.h"

#include "dictionary/Sqlite.h"
#include "platform/LocalName.h"

#include <sqlite3.h>

namespace tembusa {

const std::vector<KamusTable>& KamusTables()
{
    // The list is built once, on first use, and shared. CheckTables requires each table here to
    // exist with at least these columns.
    static const std::vector<KamusTable> tables = {
        {QStringLiteral("indo-data"),
         {QStringLiteral("English"), QStringLiteral("Indo1"), QStringLiteral("Indo2"),
          QStringLiteral("Indo3"), QStringLiteral("Indo4"), QStringLiteral("Indo5"),
          QStringLiteral("Stat1"), QStringLiteral("Stat2"), QStringLiteral("Stat3"),
          QStringLiteral("Stat4"), QStringLiteral("Stat5")}},
        {QStringLiteral("indo-tolak"), {QStringLiteral("kata")}},
        {QStringLiteral("indo-acuh"), {QStringLiteral("kata")}},
        {QStringLiteral("Indo-Rule1"), {QStringLiteral("English"), QStringLiteral("TypeBA")}},
        {QStringLiteral("indo-unknown"), {QStringLiteral("English")}},
    };
    return tables;
}

QString KamusSchemaSql()
{
    // Only the three lookup tables get indexes. [Indo-Rule1] and [indo-unknown] have none, because
    // they are read whole or only written.
    return QStringLiteral(
        "CREATE TABLE [indo-data] (\n"
        "  English TEXT,\n"
        "  Indo1 TEXT, Indo2 TEXT, Indo3 TEXT, Indo4 TEXT, Indo5 TEXT,\n"
        "  Stat1 INTEGER DEFAULT 0, Stat2 INTEGER DEFAULT 0, Stat3 INTEGER DEFAULT 0,\n"
        "  Stat4 INTEGER DEFAULT 0, Stat5 INTEGER DEFAULT 0);\n"
        "CREATE INDEX [indo-data-English] ON [indo-data](English COLLATE NOCASE);\n"
        "CREATE TABLE [indo-tolak] (kata TEXT);\n"
        "CREATE INDEX [indo-tolak-kata] ON [indo-tolak](kata COLLATE NOCASE);\n"
        "CREATE TABLE [indo-acuh] (kata TEXT);\n"
        "CREATE INDEX [indo-acuh-kata] ON [indo-acuh](kata COLLATE NOCASE);\n"
        "CREATE TABLE [Indo-Rule1] (English TEXT, TypeBA TEXT);\n"
        "CREATE TABLE [indo-unknown] (English TEXT);\n");
}

bool CreateKamusFile(const QString& path, QString& error)
{
    // The file is never overwritten: creating a dictionary where one exists fails at once, before
    // anything is touched.
    if (LocalFileExists(path)) {
        error = QStringLiteral("cannot create \"%1\": the file already exists").arg(path);
        return false;
    }
    if (!ParentFolderExists(path)) {
        error = QStringLiteral("cannot create \"%1\": the folder does not exist").arg(path);
        return false;
    }
    // What a killed run left, its journal included: a journal beside the
    // new file would be played back into it.
    const QString temporary = path + QStringLiteral(".creating");
    // The ".creating" name is only ever used here, so anything found under it was left by an
    // interrupted run.
    RemoveKamusFiles(temporary);

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(EncodeLocalName(temporary).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        char* message = nullptr;
        // sqlite3_exec runs the statements one after another and stops at the first that fails;
        // the message it allocates is freed, and the error text comes from ErrorMessage instead.
        rc = sqlite3_exec(db, KamusSchemaSql().toUtf8().constData(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK)
            error = ErrorMessage(db);
        sqlite3_free(message);
    } else {
        // db is null only when SQLite could not allocate a handle at all; then the text comes from
        // the result code alone.
        error = db ? ErrorMessage(db) : QString::fromUtf8(sqlite3_errstr(rc));
    }
    // sqlite3_close accepts a null handle. A failed close counts only when nothing failed before
    // it, so the first error is the one reported.
    if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK) {
        rc = SQLITE_ERROR;
        error = QStringLiteral("the database could not be closed");
    }
    // The file is renamed into place only once it is complete and closed, so path never holds a
    // half-made dictionary.
    if (rc == SQLITE_OK && !PutNewKamusInPlace(temporary, path, error))
        rc = SQLITE_ERROR;
    if (rc != SQLITE_OK) {
        // On any failure the temporary file and its side files are removed, and the reason is
        // prefixed, for example: cannot create "k.db": the file exists already.
        RemoveKamusFiles(temporary);
        error = QStringLiteral("cannot create \"%1\": %2").arg(path, error);
        return false;
    }
    return true;
}

} // namespace tembusa
