// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/Export.h>

#include <QByteArray>
#include <QString>

namespace tembusa {

// File names as the system keeps them are bytes, not always UTF-8 (a file
// copied from an old Latin-1 disk). DecodeLocalName reads valid UTF-8 as text
// and turns every other byte into one code unit U+DC80..U+DCFF, a lone
// surrogate that no text decoding gives, so EncodeLocalName gives exactly
// the bytes back and the file can be opened; a message that shows the name
// shows U+FFFD in its place.
TEMBUSA_EXPORT QString DecodeLocalName(const QByteArray& name);
TEMBUSA_EXPORT QByteArray EncodeLocalName(const QString& name);

// Whether a file (or a link, even a dangling one) has this name.
bool LocalFileExists(const QString& path);

// Whether the folder the name lies in exists.
bool ParentFolderExists(const QString& path);

// Renames a file unless the new name exists already (then false, errno
// EEXIST); never replaces a file.
bool RenameNoReplace(const QString& from, const QString& to);

// Writes all of bytes to a file descriptor; false (errno set) on failure.
bool WriteAll(int fd, const char* bytes, qint64 size);

} // namespace tembusa
