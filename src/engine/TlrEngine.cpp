// SPDX-License-Identifier: GPL-3.0-or-later
#include <tembusa/TlrEngine.h>

#include <tembusa/Error.h>
#include <tembusa/KamusData.h>
#include <tembusa/ui.h>

#include "engine/FileTranslation.h"
#include "engine/Segmentation.h"
#include "engine/TlrEngineImpl.h"
#include "platform/AsciiCase.h"
#include "platform/StopFlag.h"

#include <algorithm>

namespace tembusa {

SourcePane::~SourcePane() = default;
TargetPane::~TargetPane() = default;
ProgressBar::~ProgressBar() = default;
StatusText::~StatusText() = default;
UnknownList::~UnknownList() = default;
TargetStream::~TargetStream() = default;

// Compares by ASCII upper case, so "File" matches a listed "FILE". It scans every entry on each
// call, and a list with no entries gives false.
bool UnknownList::IsListed(const QString& word) const
{
    const QString upper = AsciiUpper(word);
    const qint32 count = ListCount();
    for (qint32 i = 0; i < count; ++i) {
        if (AsciiUpper(List(i)) == upper)
            return true;
    }
    return false;
}

// The busy pointer is on only while the dictionaries open. Connected then copies the dictionary's
// own connection state, so an engine whose dictionaries failed to open starts unconnected.
TlrEngine::TlrEngine() : d(std::make_unique<Impl>())
{
    Ui& ui = CurrentUi();
    ui.BusyPointer(true);
    d->m_KamusData.OpenAll();
    Connected(d->m_KamusData.Connected());
    ui.BusyPointer(false);
}

TlrEngine::~TlrEngine() = default;

SourcePane* TlrEngine::m_Control() const
{
    return d->m_Control;
}

void TlrEngine::m_Control(SourcePane* value)
{
    d->m_Control = value;
}

TargetPane* TlrEngine::m_ControlTarget() const
{
    return d->m_ControlTarget;
}

void TlrEngine::m_ControlTarget(TargetPane* value)
{
    d->m_ControlTarget = value;
}

ProgressBar* TlrEngine::m_ProgressBar() const
{
    return d->m_ProgressBar;
}

void TlrEngine::m_ProgressBar(ProgressBar* value)
{
    d->m_ProgressBar = value;
}

StatusText* TlrEngine::m_ControlLabel() const
{
    return d->m_ControlLabel;
}

void TlrEngine::m_ControlLabel(StatusText* value)
{
    d->m_ControlLabel = value;
}

UnknownList* TlrEngine::m_UnknownList() const
{
    return d->m_UnknownList;
}

void TlrEngine::m_UnknownList(UnknownList* value)
{
    d->m_UnknownList = value;
}

bool TlrEngine::m_UseStatistic() const
{
    return d->m_UseStatistic;
}

void TlrEngine::m_UseStatistic(bool value)
{
    d->m_UseStatistic = value;
}

qint16 TlrEngine::SearchFlag() const
{
    return d->SearchFlag;
}

void TlrEngine::SearchFlag(qint16 value)
{
    d->SearchFlag = value;
}

bool TlrEngine::m_Connected() const
{
    return d->m_Connected;
}

void TlrEngine::m_Connected(bool value)
{
    d->m_Connected = value;
}

// The flag is a global variable, not state held in d, so a stop request reaches whatever run reads
// g_StopFlag, not just this object's.
void TlrEngine::StopTranslate()
{
    g_StopFlag = true;
}

bool TlrEngine::StopRequested() const
{
    return g_StopFlag;
}

QString TlrEngine::Rumbela() const
{
    return d->m_Rumbela;
}

// The word lists are made on first use but loaded again on every call. The file's translation is
// kept in m_Rumbela for Rumbela to return, and the result is 0 on every path.
qint32 TlrEngine::FileOpenHTML(const QString& sFileInput, const QString& sFileOutput)
{
    // No file is written: the output name is accepted for callers that pass one.
    Q_UNUSED(sFileOutput);
    if (!d->m_Words)
        d->m_Words = std::make_unique<CWords>();
    d->m_Words->Load();
    const QString text = ReadTextFileLines(sFileInput);
    if (!d->m_HtmlWords)
        d->m_HtmlWords = std::make_unique<HTML_Words>();
    d->m_HtmlWords->Load();
    d->m_Rumbela = Translate(text);
    return 0;
}

// Refills the paragraph, sentence and word tables. The listings and SelKalimat read these tables,
// so they describe the text last passed here.
void TlrEngine::Parser(const QString& sString)
{
    ParseUnits(sString, d->m_Units);
}

namespace {

// Marks an engine object as running for the length of a scope.
struct RunningMark
{
    bool& running;
    explicit RunningMark(bool& r) : running(r) { running = true; }
    ~RunningMark() { running = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
};

// Before the first parse the optional table is empty. Asking for a listing then throws
// kSubscriptOutOfRange instead of listing nothing.
const UnitTable& ParsedTable(const std::optional<UnitTable>& table)
{
    if (!table)
        throw Error(Error::kSubscriptOutOfRange,
                    QStringLiteral("Subscript out of range: no text has been parsed yet."));
    return *table;
}

} // namespace

// The spans are positions in the parsed text, so sString is expected to be that same text.
// SpanText-style bounds keep a shorter string from being read past its end.
QString TlrEngine::ListParagraf(const QString& sString)
{
    return ListUnits(ParsedTable(d->m_Units.paragraphs), sString);
}

QString TlrEngine::ListKalimat(const QString& sString)
{
    return ListUnits(ParsedTable(d->m_Units.sentences), sString);
}

QString TlrEngine::ListKata(const QString& sString)
{
    // Before any parse the word listing has nothing to show.
    if (!d->m_Units.words)
        return QString();
    return ListUnits(*d->m_Units.words, sString);
}

// Finds the target sentence holding the 0-based position IdxHurup, then selects the source
// sentence of the same index. With target spans {1,6,5} and {7,12,5}, IdxHurup 3 gives index 0 and
// IdxHurup 8 gives index 1. StartPos - 1 turns the 1-based start into the pane's 0-based
// selection.
QVariant TlrEngine::SelKalimat(qint32 IdxHurup)
{
    if (!d->m_KalimatTarget)
        return QVariant();
    const std::optional<qint32> found = FindSpanEndingAfter(*d->m_KalimatTarget, IdxHurup);
    if (!found)
        return QVariant();
    // The current sentence is recorded even when no source pane is set or the source table is
    // shorter.
    d->m_IdxCurKalimat = *found;
    const auto& sentences = d->m_Units.sentences;
    if (d->m_Control && sentences && size_t(*found) < sentences->size()) {
        const UnitSpan& source = (*sentences)[size_t(*found)];
        d->m_Control->SelStart(source.StartPos - 1);
        d->m_Control->SelLength(source.Length);
        d->m_Control->SetFocus();
    }
    return QVariant();
}

// A call made while this object is already running returns an empty string at once.
QString TlrEngine::Translate(const QString& sHTML)
{
    // A run of this object is not re-entered from its own event processing.
    if (d->m_Running)
        return QString();
    RunningMark mark(d->m_Running);
    return d->Translate(sHTML);
}

void TlrEngine::TranslateTo(const QString& sHTML, TargetStream& out)
{
    if (d->m_Running)
        return;
    RunningMark mark(d->m_Running);
    d->TranslateTo(sHTML, out);
}

void TlrEngine::InsertUnknown(const QString& sWord)
{
    d->m_KamusData.InsertUnknown(sWord);
}

bool TlrEngine::StoreUnknown(const QString& sWord)
{
    return d->m_KamusData.StoreUnknown(sWord);
}

qint32 TlrEngine::IdxCurKalimat() const
{
    return d->m_IdxCurKalimat;
}

void TlrEngine::IdxCurKalimat(qint32 value)
{
    d->m_IdxCurKalimat = value;
}

QString TlrEngine::DictionaryFailure() const
{
    return d->m_KamusData.Failure();
}

bool TlrEngine::Connected() const
{
    return d->m_Connected;
}

void TlrEngine::Connected(bool value)
{
    d->m_Connected = value;
}

bool TlrEngine::m_Natural() const
{
    return d->m_Natural;
}

void TlrEngine::m_Natural(bool value)
{
    d->m_Natural = value;
}

TargetStream* TlrEngine::m_Preview() const
{
    return d->m_Preview;
}

void TlrEngine::m_Preview(TargetStream* value)
{
    d->m_Preview = value;
}

const WordOriginTable& TlrEngine::WordOrigins() const
{
    return d->m_Origins;
}

// Positions are counted from 0. Origins and target sentence spans move together, so later clicks
// and replacements still line up with the edited text.
void TlrEngine::TargetEdited(qint32 position, qint32 removed, qint32 added)
{
    d->m_Origins.Edited(position, removed, added);
    // A click in the edited translation still finds its source sentence.
    if (d->m_KalimatTarget)
        EditSpans(*d->m_KalimatTarget, position, removed, added);
}

void TlrEngine::WordReplaced(qint32 index, qint32 newLength, qint32 column)
{
    const auto& entries = d->m_Origins.Entries();
    if (d->m_KalimatTarget && index >= 0 && size_t(index) < entries.size()) {
        const WordOrigin& origin = entries[size_t(index)];
        EditSpans(*d->m_KalimatTarget, origin.TargetStart, origin.TargetLength, newLength);
    }
    d->m_Origins.Replaced(index, newLength, column);
}

// Works on a copy, ordered by count from most to least. The sort is stable, so equal counts keep
// first-occurrence order: a:2, b:3, c:2 gives b, a, c.
std::vector<UnknownWordCount> TlrEngine::UnknownCounts() const
{
    std::vector<UnknownWordCount> counts = d->m_Unknown;
    std::stable_sort(
        counts.begin(), counts.end(),
        [](const UnknownWordCount& a, const UnknownWordCount& b) { return a.Count > b.Count; });
    return counts;
}

qint32 TlrEngine::WordsLookedUp() const
{
    return d->m_WordsSeen;
}

KamusData& TlrEngine::Dictionary()
{
    return d->m_KamusData;
}

} // namespace tembusa
