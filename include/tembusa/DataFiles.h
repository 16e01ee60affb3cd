// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/Export.h>

#include <QString>

// Where the library keeps the files it reads and writes, and how a client
// chooses them.
namespace tembusa {

// The path of the dictionary database the engine opens: "kamus.mdb" in the
// application folder unless the process chose another one (the
// command-line client's --db).
TEMBUSA_EXPORT QString DictionaryPath();
// Chooses the dictionary database; empty text: the default again.
TEMBUSA_EXPORT void SetDictionaryPath(const QString& path);

// Creates a new, empty dictionary database at path with every table the
// engine reads. Refuses to replace an existing file; the database is built
// beside it under a temporary name and renamed into place, so a failure
// leaves no half-made file. On failure returns false with a message naming
// the file.
TEMBUSA_EXPORT bool CreateKamusFile(const QString& path, QString& error);

// The application folder: the folder of the files a user changes (the
// dictionary, the text dictionaries, the log). In a build tree it is the
// folder holding the library's own file (or the program's, where the library
// is linked in), never the current directory. Installed under a prefix it is
// the user's data folder, $XDG_DATA_HOME/rumbela.
TEMBUSA_EXPORT QString AppFolder();
// Points the application folder and the shared data folder at another
// folder (tests, tools); empty text goes back to the library's own folders.
TEMBUSA_EXPORT void OverrideAppFolder(const QString& folder);

// A data file of the application folder: the folder, "/", the name.
TEMBUSA_EXPORT QString AppFilePath(const QString& name);

// The folder of the shipped, read-only data (keyword file, word list): the
// application folder in a build tree, <prefix>/share/rumbela when installed.
TEMBUSA_EXPORT QString SharedFolder();

// Putting a newly built dictionary database in place, and keeping a copy of
// the one it replaces. SQLite keeps files beside a database ("-journal",
// "-wal", "-shm"); a write-ahead log beside a name belongs to the file under
// that name, and SQLite applies it to whatever file it finds there. So a new
// file is never renamed over a dictionary: its content is copied in through
// SQLite, in one transaction.

// Removes a database file and the files SQLite keeps beside it: for what a
// killed run left under a temporary name.
TEMBUSA_EXPORT void RemoveKamusFiles(const QString& path);

// Renames the closed database temporary to path, which must not exist. The
// files SQLite keeps beside path belong to no file then (a killed program's
// log of a file since deleted) and are removed first, so they are never
// applied to the new file. On failure returns false and fills error.
TEMBUSA_EXPORT bool PutNewKamusInPlace(const QString& temporary, const QString& path,
                                       QString& error);

// Copies the database at path, as SQLite reads it (with what its write-ahead
// log holds), into the new file backup. A file that is not a database is
// copied byte for byte. On failure no backup file is left, and error says why.
TEMBUSA_EXPORT bool BackUpKamusFile(const QString& path, const QString& backup, QString& error);

// Puts the closed database built in place of path: by PutNewKamusInPlace
// when path does not exist, else by copying built's content into path in
// one transaction, so the name always holds one whole dictionary and the
// programs that have it open read the old or the new one. A file at path
// that is not a database is replaced by a rename. built is removed on
// success; on failure path is unchanged and error says why.
TEMBUSA_EXPORT bool InstallKamusFile(const QString& built, const QString& path, QString& error);

} // namespace tembusa
