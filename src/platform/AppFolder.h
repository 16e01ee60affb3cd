// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/DataFiles.h>

#include <QString>

namespace tembusa {

// AppFolder, OverrideAppFolder, AppFilePath and SharedFolder are public
// (tembusa/DataFiles.h); the installed folders are described in
// DataFolders.h.

// AppFilePath(name), after the user's folder is made and, for an installed
// program, the shipped default of name is copied there when the user has
// none yet (never replacing the user's file). A failure to do so is put in
// *error when given; the path is returned either way, so that the caller's
// own open reports a missing file as before.
QString PrepareAppFile(const QString& name, QString* error = nullptr);

// AppFolder(), after an installed program's user folder is made.
QString PrepareAppFolder();

// A data file of the shared folder (public: SharedFolder in
// tembusa/DataFiles.h).
QString SharedFilePath(const QString& name);

} // namespace tembusa
