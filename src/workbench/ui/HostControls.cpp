// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/ui/HostControls.h"

#include "workbench/ui/TextPane.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMutexLocker>
#include <QProgressBar>
#include <QThread>

namespace rumbela {

namespace {

// About 30 showings a second.
constexpr int kShowInterval = 33;

// The engine compares unknown words with ASCII letters in upper case only.
QString AsciiUpperKey(const QString& word)
{
    // Only a to z are raised, by the ASCII gap of 32 between the cases; other letters stay as they
    // are, so "café" becomes "CAFé" and "Word" and "WORD" give the same key.
    QString key = word;
    for (QChar& c : key) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    }
    return key;
}

} // namespace

// The timer is only set up here and does not run; Begin starts it, and each tick calls Show to put
// on screen what a run noted since the last one.
RunDisplay::RunDisplay(QProgressBar* bar, QLineEdit* label, QListWidget* list, QObject* parent)
    : QObject(parent), m_Bar(bar), m_Label(label), m_List(list)
{
    m_Timer.setInterval(kShowInterval);
    connect(&m_Timer, &QTimer::timeout, this, &RunDisplay::Show);
}

RunDisplay::~RunDisplay() = default;

void RunDisplay::SetPanes(TextPane* source, TextPane* target)
{
    m_SourcePane = source;
    m_TargetPane = target;
}

// The list's words are read before the lock is taken, because the widget belongs to the GUI
// thread. Clearing m_Noted drops anything left over from an earlier run. The pane's read-only
// state is kept so Deliver can put it back.
void RunDisplay::Begin()
{
    QStringList words;
    for (int i = 0; m_List && i < m_List->count(); ++i)
        words.append(m_List->item(i)->text());
    {
        const QMutexLocker lock(&m_Mutex);
        m_Noted = Noted{};
        m_RunKeys.clear();
        for (const QString& word : std::as_const(words))
            m_RunKeys.insert(AsciiUpperKey(word));
        m_RunWords = std::move(words);
    }
    m_Previewed = false;
    if (m_TargetPane) {
        m_TargetWasReadOnly = m_TargetPane->isReadOnly();
        m_TargetPane->setReadOnly(true);
    }
    m_Timer.start();
}

// The timer stops first, then Show runs once more. Notes made after the last tick still reach the
// widgets before the run's word lists are dropped.
void RunDisplay::End()
{
    m_Timer.stop();
    Show();
    const QMutexLocker lock(&m_Mutex);
    m_RunWords.clear();
    m_RunKeys.clear();
}

// Five cases. A preview equal to the result stays as it is, with the caret moved to the start. A
// different result undoes the preview, then replaces the text. A null result undoes the preview
// and returns true. With no preview, a result replaces the text and a null result changes nothing.
// m_Previewed is cleared even when there is no pane.
bool RunDisplay::Deliver(const QString* result)
{
    const bool previewed = std::exchange(m_Previewed, false);
    if (!m_TargetPane)
        return false;
    // The shown translation is usually the result already: it stays, as the
    // one edit Undo takes back.
    const bool kept = previewed && result && m_TargetPane->Text() == *result;
    if (previewed && !kept)
        m_TargetPane->undo();
    if (kept)
        m_TargetPane->setTextCursor(QTextCursor(m_TargetPane->document()));
    else if (result)
        m_TargetPane->ReplaceText(*result);
    m_TargetPane->setReadOnly(m_TargetWasReadOnly);
    return previewed && !result;
}

// The first chunk replaces the whole document in a new edit block. Later chunks are appended at
// the end and joined to that block, so one undo removes the whole preview, as Deliver needs.
void RunDisplay::ShowPreview(const QString& text)
{
    if (!m_TargetPane)
        return;
    QTextCursor cursor(m_TargetPane->document());
    if (!m_Previewed) {
        // The pane's earlier text gives way to the run's, as one edit.
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        m_Previewed = true;
    } else {
        cursor.movePosition(QTextCursor::End);
        cursor.joinPreviousEditBlock();
    }
    cursor.insertText(text);
    cursor.endEditBlock();
}

// A run's thread differs from the thread this object lives on, so every control call finds out
// here which path to take.
bool RunDisplay::OnGuiThread() const
{
    return QThread::currentThread() == thread();
}

// Both lambdas run before this returns, so they may capture by reference. Each note overwrites its
// field, so only the latest value waits for Show, except the added words and the preview text,
// which pile up.
template <typename Note, typename Apply> void RunDisplay::Change(Note note, Apply apply)
{
    if (OnGuiThread()) {
        apply();
        return;
    }
    const QMutexLocker lock(&m_Mutex);
    note(m_Noted);
}

// The notes are swapped out under the lock and applied after it is released, so widget calls never
// hold the mutex. Min and max are set before the value: QProgressBar drops a value outside its
// current range, so 50 with an old maximum of 10 would be lost.
void RunDisplay::Show()
{
    Noted noted;
    {
        const QMutexLocker lock(&m_Mutex);
        noted = std::exchange(m_Noted, Noted{});
    }
    if (m_Bar) {
        if (noted.barMin)
            m_Bar->setMinimum(*noted.barMin);
        if (noted.barMax)
            m_Bar->setMaximum(*noted.barMax);
        if (noted.barValue)
            m_Bar->setValue(*noted.barValue);
        if (noted.barVisible)
            m_Bar->setVisible(*noted.barVisible);
    }
    if (noted.text)
        ShowText(*noted.text);
    if (m_Label && noted.labelVisible)
        m_Label->setVisible(*noted.labelVisible);
    if (m_SourcePane) {
        if (noted.selStart)
            m_SourcePane->SelStart(*noted.selStart);
        if (noted.selLength)
            m_SourcePane->SelLength(*noted.selLength);
    }
    if (m_List && !noted.added.isEmpty())
        m_List->addItems(noted.added);
    if (!noted.preview.isEmpty())
        ShowPreview(noted.preview);
}

void RunDisplay::ShowText(const QString& value)
{
    if (!m_Label)
        return;
    m_Label->setText(value);
    m_Label->setCursorPosition(0);
}

void RunDisplay::SourceControl::SelStart(qint32 value)
{
    m_Display.Change(
        [value](Noted& noted) {
            noted.selStart = value;
            // A new start clears the selection, as it does in the pane.
            noted.selLength.reset();
        },
        [this, value] {
            // The pane is held by QPointer and is null once it is destroyed, so the call is
            // skipped.
            if (m_Display.m_SourcePane)
                m_Display.m_SourcePane->SelStart(value);
        });
}

void RunDisplay::SourceControl::SelLength(qint32 value)
{
    m_Display.Change([value](Noted& noted) { noted.selLength = value; },
                     [this, value] {
                         if (m_Display.m_SourcePane)
                             m_Display.m_SourcePane->SelLength(value);
                     });
}

void RunDisplay::SourceControl::SetFocus()
{
    // A run in the background never takes the focus from where the user is.
    if (m_Display.OnGuiThread() && m_Display.m_SourcePane)
        m_Display.m_SourcePane->SetFocus();
}

void RunDisplay::TargetControl::LoadFile(const QString& fileName)
{
    // A stopped run's log holds what its result holds, and the result goes
    // into the pane as one edit that Undo takes back: the log is not loaded
    // over the pane first.
    if (m_Display.OnGuiThread() && m_Display.m_TargetPane)
        m_Display.m_TargetPane->LoadFile(fileName);
}

// Off the GUI thread the chunks are joined in order in noted.preview, and Show appends them as
// one.
void RunDisplay::PreviewControl::Append(const QString& text)
{
    m_Display.Change([&text](Noted& noted) { noted.preview += text; },
                     [this, &text] { m_Display.ShowPreview(text); });
}

void RunDisplay::ProgressControl::Visible(bool value)
{
    m_Display.Change([value](Noted& noted) { noted.barVisible = value; },
                     [this, value] {
                         if (m_Display.m_Bar)
                             m_Display.m_Bar->setVisible(value);
                     });
}

void RunDisplay::ProgressControl::Min(qint32 value)
{
    m_Display.Change([value](Noted& noted) { noted.barMin = value; },
                     [this, value] {
                         if (m_Display.m_Bar)
                             m_Display.m_Bar->setMinimum(value);
                     });
}

void RunDisplay::ProgressControl::Max(qint32 value)
{
    m_Display.Change([value](Noted& noted) { noted.barMax = value; },
                     [this, value] {
                         if (m_Display.m_Bar)
                             m_Display.m_Bar->setMaximum(value);
                     });
}

void RunDisplay::ProgressControl::Value(qint32 value)
{
    m_Display.Change([value](Noted& noted) { noted.barValue = value; },
                     [this, value] {
                         if (m_Display.m_Bar)
                             m_Display.m_Bar->setValue(value);
                     });
}

void RunDisplay::StatusControl::Visible(bool value)
{
    m_Display.Change([value](Noted& noted) { noted.labelVisible = value; },
                     [this, value] {
                         if (m_Display.m_Label)
                             m_Display.m_Label->setVisible(value);
                     });
}

void RunDisplay::StatusControl::Text(const QString& value)
{
    m_Display.Change([&value](Noted& noted) { noted.text = value; },
                     [this, &value] { m_Display.ShowText(value); });
}

// A run's thread cannot read the widget, so it counts the copy taken at Begin plus the words the
// run added. The widget catches up at the next Show.
qint32 RunDisplay::UnknownControl::ListCount() const
{
    if (m_Display.OnGuiThread())
        return m_Display.m_List ? qint32(m_Display.m_List->count()) : 0;
    const QMutexLocker lock(&m_Display.m_Mutex);
    return qint32(m_Display.m_RunWords.size());
}

// An index out of range gives an empty string on both paths: item() returns null, and
// QStringList::value returns a default.
QString RunDisplay::UnknownControl::List(qint32 index) const
{
    if (m_Display.OnGuiThread()) {
        const QListWidgetItem* item = m_Display.m_List ? m_Display.m_List->item(index) : nullptr;
        return item ? item->text() : QString();
    }
    const QMutexLocker lock(&m_Display.m_Mutex);
    return m_Display.m_RunWords.value(index);
}

// Off the GUI thread one word goes three places: the run's list, its upper-case keys, and the
// words waiting for Show to add them to the widget.
void RunDisplay::UnknownControl::AddItem(const QString& item)
{
    if (m_Display.OnGuiThread()) {
        if (m_Display.m_List)
            m_Display.m_List->addItem(item);
        return;
    }
    const QMutexLocker lock(&m_Display.m_Mutex);
    m_Display.m_RunWords.append(item);
    m_Display.m_RunKeys.insert(AsciiUpperKey(item));
    m_Display.m_Noted.added.append(item);
}

// The run's thread matches only by ASCII upper-case key, so "word" finds "WORD" but letters
// outside a to z must match exactly.
bool RunDisplay::UnknownControl::IsListed(const QString& word) const
{
    if (m_Display.OnGuiThread())
        return tembusa::UnknownList::IsListed(word);
    const QMutexLocker lock(&m_Display.m_Mutex);
    return m_Display.m_RunKeys.contains(AsciiUpperKey(word));
}

} // namespace rumbela
