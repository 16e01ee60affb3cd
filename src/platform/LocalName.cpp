// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LocalName.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tembusa {
namespace {

// A byte that starts no valid UTF-8 sequence becomes U+DC00 plus its value; ASCII always decodes,
// so only U+DC80-U+DCFF occur, e.g. a lone 0xE9 gives U+DCE9.
constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at bytes[i], or 0 when there is none.
int Utf8SequenceAt(const QByteArray& bytes, qsizetype i, char32_t& code)
{
    const auto byte = [&](qsizetype k) {
        return uchar(bytes.at(k));
    };
    // The lead byte gives the length and its payload bits; a continuation byte or 0xF8 and above
    // as lead returns 0.
    const uchar lead = byte(i);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is not valid.
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    if (code < minimum || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

QString DecodeLocalName(const QByteArray& name)
{
    QString text;
    text.reserve(name.size());
    for (qsizetype i = 0; i < name.size();) {
        char32_t code = 0;
        const int length = Utf8SequenceAt(name, i, code);
        if (length == 0) {
            // Only this one byte is escaped and decoding resumes at the next, so valid text after
            // a bad lead byte is kept.
            text += QChar(char16_t(kEscapeBase + uchar(name.at(i))));
            ++i;
            continue;
        }
        text += QString::fromUcs4(&code, 1);
        i += length;
    }
    return text;
}

QByteArray EncodeLocalName(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0; // of the text not yet encoded
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        // U+DC80-U+DCFF right after a high surrogate is the second half of a real character, not
        // an escape, and is encoded as UTF-8 with the rest.
        const bool escaped = unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF &&
                             (i == 0 || !name.at(i - 1).isHighSurrogate());
        if (!escaped)
            continue;
        // The run before the escape is encoded as UTF-8, then the escape is written back as its
        // single byte.
        bytes += QStringView(name).mid(start, i - start).toUtf8();
        bytes += char(unit - kEscapeBase);
        start = i + 1;
    }
    bytes += QStringView(name).mid(start).toUtf8();
    return bytes;
}

bool LocalFileExists(const QString& path)
{
    struct stat info;
    return lstat(EncodeLocalName(path).constData(), &info) == 0;
}

bool ParentFolderExists(const QString& path)
{
    const QByteArray local = EncodeLocalName(path);
    const qsizetype slash = local.lastIndexOf('/');
    // "/a" gives the folder "/" through qMax, and a name without a slash means the current folder.
    const QByteArray folder = slash < 0 ? QByteArray(".") : local.left(qMax<qsizetype>(slash, 1));
    struct stat info;
    return stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool WriteAll(int fd, const char* bytes, qint64 size)
{
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size_t(size));
        // An interrupted write is retried; zero bytes written is taken as failure so the loop
        // cannot spin.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

bool RenameNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = EncodeLocalName(from);
    const QByteArray target = EncodeLocalName(to);
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    // Any other error, EEXIST above all, is returned as is; only a missing flag or call falls
    // back.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link fails on an existing name.
    if (link(source.constData(), target.constData()) != 0)
        return false;
    // The new name already holds the file, so the call succeeds whatever unlink does.
    unlink(source.constData());
    return true;
}

} // namespace tembusa
