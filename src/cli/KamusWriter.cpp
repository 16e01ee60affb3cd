// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/KamusWriter.h"

#include "cli/Progress.h"

namespace tembusa::cli {

// Sizes a Progress to the row count and runs the library's AddRows, passing each count its
// callback reports to Progress::Step.
bool KamusWriter::AddRows(const std::vector<KamusRow>& rows, const QString& progressLabel,
                          qint32& written, qint32& present, QString& error)
{
    Progress progress(progressLabel, qint64(rows.size()));
    return tembusa::KamusWriter::AddRows(
        rows, [&progress](qint64 done) { progress.Step(done); }, written, present, error);
}

// Spreads CoreLists over the library call's three list arguments: rules, then rejected, then
// ignored.
bool KamusWriter::AddLists(const CoreLists& lists, QString& error)
{
    return tembusa::KamusWriter::AddLists(lists.rules, lists.rejected, lists.ignored, error);
}

} // namespace tembusa::cli
