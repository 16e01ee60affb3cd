// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CoreLists.h"
#include "cli/KamusRow.h"

#include <tembusa/KamusWriter.h>

#include <QString>

#include <vector>

namespace tembusa::cli {

// The library's dictionary writer, with a progress bar for the rows and the
// core lists taken whole.
class KamusWriter : public tembusa::KamusWriter
{
public:
    // AddRows of the library, drawing a progress bar labelled progressLabel
    // (none for an empty label) while it runs.
    bool AddRows(const std::vector<KamusRow>& rows, const QString& progressLabel, qint32& written,
                 qint32& present, QString& error);

    // Adds the rule words, the reject list and the ignore list.
    bool AddLists(const CoreLists& lists, QString& error);
};

} // namespace tembusa::cli
