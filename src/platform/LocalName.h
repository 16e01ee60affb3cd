// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/TextTools.h>

#include <QString>

namespace tembusa {

// Reading and writing file names is public: tembusa/TextTools.h.

// Renames a file unless the new name exists already (then false, errno
// EEXIST); never replaces a file.
bool RenameNoReplace(const QString& from, const QString& to);

} // namespace tembusa
