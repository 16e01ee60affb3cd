// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Putting a newly built dictionary database in place, and keeping a copy of
// the one it replaces. SQLite keeps files beside a database ("-journal",
// "-wal", "-shm"); a write-ahead log beside a name belongs to the file under
// that name, and SQLite applies it to whatever file it finds there. So a new
// file is never renamed over a dictionary: its content is copied in through
// SQLite, in one transaction.

#include <QString>

namespace tembusa {

// Removes a database file and the files SQLite keeps beside it: for what a
// killed run left under a temporary name.
void RemoveKamusFiles(const QString& path);

// Renames the closed database temporary to path, which must not exist. The
// files SQLite keeps beside path belong to no file then (a killed program's
// log of a file since deleted) and are removed first, so they are never
// applied to the new file. On failure returns false and fills error.
bool PutNewKamusInPlace(const QString& temporary, const QString& path, QString& error);

// Copies the database at path, as SQLite reads it (with what its write-ahead
// log holds), into the new file backup. A file that is not a database is
// copied byte for byte. On failure no backup file is left, and error says why.
bool BackUpKamusFile(const QString& path, const QString& backup, QString& error);

// Puts the closed database built in place of path: by PutNewKamusInPlace
// when path does not exist, else by copying built's content into path in
// one transaction, so the name always holds one whole dictionary and the
// programs that have it open read the old or the new one. A file at path
// that is not a database is replaced by a rename. built is removed on
// success; on failure path is unchanged and error says why.
bool InstallKamusFile(const QString& built, const QString& path, QString& error);

} // namespace tembusa
