// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/DataFiles.h>

#include <QString>
#include <QStringList>

#include <vector>

namespace tembusa {

// A table of the dictionary database and the columns the statements use.
struct KamusTable
{
    QString name; // without the square brackets
    QStringList columns;
};

// The five tables of "kamus.mdb".
const std::vector<KamusTable>& KamusTables();

// The statements that create an empty dictionary: the five tables, and
// indexes on the key columns declared COLLATE NOCASE so that the lookups,
// which compare without regard to ASCII case, use them.
QString KamusSchemaSql();

// CreateKamusFile is public (tembusa/DataFiles.h).

} // namespace tembusa
