// SPDX-License-Identifier: GPL-3.0-or-later
#include <tembusa/TextTools.h>

#include "platform/LocalName.h"

#include <sys/stat.h>

namespace tembusa {
namespace {

// A dangling link counts as taken too.
bool NameTaken(const QString& name)
{
    struct stat info;
    return lstat(EncodeLocalName(name).constData(), &info) == 0;
}

} // namespace

QString FreeBackupName(const QString& path)
{
    QString name = path + QStringLiteral(".bak");
    for (int n = 1; NameTaken(name); ++n)
        name = path + QStringLiteral(".bak.") + QString::number(n);
    return name;
}

} // namespace tembusa
