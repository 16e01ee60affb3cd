// SPDX-License-Identifier: GPL-3.0-or-later
#include <tembusa/WordOrigins.h>

#include <algorithm>

namespace tembusa {
namespace {

qint32 End(const WordOrigin& origin)
{
    return origin.TargetStart + origin.TargetLength;
}

} // namespace

qint32 WordOriginTable::IndexAt(qint32 position) const
{
    // The first word that ends at or after position.
    const auto it =
        std::lower_bound(m_Entries.begin(), m_Entries.end(), position,
                         [](const WordOrigin& origin, qint32 p) { return End(origin) < p; });
    if (it == m_Entries.end() || it->TargetStart > position)
        return -1;
    // A caret between two words that touch belongs to the one it starts.
    const auto next = it + 1;
    if (End(*it) == position && next != m_Entries.end() && next->TargetStart == position)
        return qint32(next - m_Entries.begin());
    return qint32(it - m_Entries.begin());
}

void WordOriginTable::Edited(qint32 position, qint32 removed, qint32 added)
{
    if (removed <= 0 && added <= 0)
        return;
    removed = qMax(removed, 0);
    const qint32 editEnd = position + removed;
    // Words that end before the edit stay; those that end at or after its
    // start and begin at or before its end are touched by it.
    const auto first =
        std::lower_bound(m_Entries.begin(), m_Entries.end(), position,
                         [](const WordOrigin& origin, qint32 p) { return End(origin) < p; });
    auto last = first;
    while (last != m_Entries.end() && last->TargetStart <= editEnd)
        ++last;
    const auto rest = m_Entries.erase(first, last);
    const qint32 shift = qMax(added, 0) - removed;
    for (auto it = rest; it != m_Entries.end(); ++it)
        it->TargetStart += shift;
}

void WordOriginTable::Replaced(qint32 index, qint32 newLength, qint32 column)
{
    if (index < 0 || size_t(index) >= m_Entries.size())
        return;
    WordOrigin& origin = m_Entries[size_t(index)];
    const qint32 shift = newLength - origin.TargetLength;
    origin.TargetLength = newLength;
    origin.Column = column;
    for (auto it = m_Entries.begin() + index + 1; it != m_Entries.end(); ++it)
        it->TargetStart += shift;
}

} // namespace tembusa
