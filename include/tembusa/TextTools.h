// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/Export.h>

#include <QByteArray>
#include <QString>

#include <cstdio>

class QFileDevice;

// How the library reads text files and file names, writes files, shows text
// on a terminal and compares letter case, for the programs built on it: they
// read, write and compare exactly as the engine does.
namespace tembusa {

// How DecodeText read a text.
enum class TextDecoding {
    Utf8,
    Utf8Repaired, // UTF-8 apart from a few stray bytes, which became U+FFFD
    Windows1252,
};

// Text files are read as UTF-8 (a leading byte order mark is dropped); a file
// that is not valid UTF-8 is read as Windows-1252, so legacy files keep their
// accented letters, unless it is UTF-8 apart from a few stray bytes (no more
// of them than valid multi-byte characters): then those bytes are replaced.
// NUL bytes are kept as characters. how, when given, receives the choice.
TEMBUSA_EXPORT QString DecodeText(const QByteArray& bytes, TextDecoding* how = nullptr);

// The most a text file may hold: larger input is refused rather than read
// until memory runs out (a device such as /dev/zero never ends).
constexpr qint64 kMaxTextBytes = qint64(256) * 1024 * 1024;

// Reads a device to its end, refusing more than kMaxTextBytes; name is used
// in the message.
TEMBUSA_EXPORT bool ReadAllBytes(QFileDevice& device, const QString& name, QByteArray& bytes,
                                 QString& error);

// Bytes read as UTF-8 or else as Windows-1252, with no byte order mark taken
// away (the workbench's recent-file list).
TEMBUSA_EXPORT QString DecodeWindows1252(const QByteArray& bytes);

// Reads a whole file. On failure returns false and puts into error a message
// that names the file and the problem.
TEMBUSA_EXPORT bool ReadFileBytes(const QString& path, QByteArray& bytes, QString& error);

// ReadFileBytes and DecodeText in one step.
TEMBUSA_EXPORT bool ReadTextFile(const QString& path, QString& text, QString& error,
                                 TextDecoding* how = nullptr);

// File names as the system keeps them are bytes, not always UTF-8 (a file
// copied from an old Latin-1 disk). DecodeLocalName reads valid UTF-8 as text
// and turns every other byte into one code unit U+DC80..U+DCFF, a lone
// surrogate that no text decoding gives, so EncodeLocalName gives exactly
// the bytes back and the file can be opened; a message that shows the name
// shows U+FFFD in its place.
TEMBUSA_EXPORT QString DecodeLocalName(const QByteArray& name);
TEMBUSA_EXPORT QByteArray EncodeLocalName(const QString& name);

// Whether a file (or a link, even a dangling one) has this name.
TEMBUSA_EXPORT bool LocalFileExists(const QString& path);

// Whether the folder the name lies in exists.
TEMBUSA_EXPORT bool ParentFolderExists(const QString& path);

// Writes all of bytes to a file descriptor; false (errno set) on failure.
TEMBUSA_EXPORT bool WriteAll(int fd, const char* bytes, qint64 size);

// A name beside path that no file has yet: path.bak, else path.bak.1,
// path.bak.2, ... A backup made under this name never replaces an earlier
// one.
TEMBUSA_EXPORT QString FreeBackupName(const QString& path);

// Text for a terminal: control characters that could move the cursor, change
// the title or the colours, or hide what is shown (ESC, BEL, backspace, C1
// controls, DEL) become visible escapes such as "\x1b"; TAB and the line
// ends stay as they are.
TEMBUSA_EXPORT QString TerminalSafe(const QString& text);

// Whether stream is a terminal, where text goes through TerminalSafe; a pipe
// or a file gets the bytes exactly.
TEMBUSA_EXPORT bool IsTerminal(std::FILE* stream);

// Case changes of ASCII letters only (a-z, A-Z), the same rule as SQLite's
// NOCASE; every other character stays as it is. The engine uses these for
// every comparison and capitalisation it makes.
TEMBUSA_EXPORT QString AsciiUpper(const QString& text);
TEMBUSA_EXPORT QString AsciiLower(const QString& text);

} // namespace tembusa
