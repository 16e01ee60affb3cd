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

} // namespace tembusa
