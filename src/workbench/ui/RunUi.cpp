// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/ui/RunUi.h"

#include <tembusa/TlrEngine.h>

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

namespace rumbela {

namespace {

// How often a waiting run looks whether it was abandoned.
constexpr unsigned long kAbandonCheckMs = 50;

// Shared between the waiting run thread and the queued call on the GUI thread. The shared_ptr lets
// whichever side finishes last free it, since an abandoned waiter returns before the call runs.
template <typename Answer> struct PendingAnswer
{
    QMutex mutex;
    QWaitCondition answered;
    bool done = false;
    Answer answer{};
};

} // namespace

// m_Abandoned is shared so queued calls still read it. Event forwarding is on only for a target
// that processes events and is not the WindowsUi instance.
RunUi::RunUi(tembusa::Ui& target)
    : m_Target(target),
      m_ForwardEvents(target.ProcessesEvents() && &target != &tembusa::WindowsUi()),
      m_Abandoned(std::make_shared<std::atomic<bool>>(false))
{}

RunUi::~RunUi() = default;

void RunUi::SetEngine(tembusa::TlrEngine* engine)
{
    // KeepStop then hands a stop asked before the engine existed to the new engine.
    m_Engine.store(engine);
    KeepStop();
}

void RunUi::AskStop()
{
    m_StopAsked.store(true);
    KeepStop();
}

// Called from SetEngine, AskStop and every ProcessEvents. A stop asked is therefore sent again
// after the engine clears its own at the start of a translation.
void RunUi::KeepStop()
{
    tembusa::TlrEngine* engine = m_Engine.load();
    if (engine && m_StopAsked.load())
        engine->StopTranslate();
}

void RunUi::Abandon()
{
    // The flag is set before the stop, so any question the stop leads to already returns none.
    m_Abandoned->store(true);
    AskStop();
}

template <typename Answer, typename Ask> Answer RunUi::OnGuiThread(Ask ask, Answer none)
{
    QCoreApplication* app = QCoreApplication::instance();
    // On the GUI thread, or with no application, the call is made directly. Queuing there and
    // waiting would never be answered.
    if (!app || QThread::currentThread() == app->thread())
        return ask();
    if (m_Abandoned->load())
        return none;
    auto pending = std::make_shared<PendingAnswer<Answer>>();
    QMetaObject::invokeMethod(
        app,
        [pending, abandoned = m_Abandoned, ask] {
            Answer answer{};
            // Nobody waits for the answer of an abandoned run.
            if (!abandoned->load())
                answer = ask();
            // The answer and done are set under the mutex. The waiter, holding it between its
            // check and its wait, cannot miss the wake.
            const QMutexLocker lock(&pending->mutex);
            pending->answer = std::move(answer);
            pending->done = true;
            pending->answered.wakeAll();
        },
        Qt::QueuedConnection);
    QMutexLocker lock(&pending->mutex);
    // The wait is timed because Abandon wakes nobody; the flag is seen within kAbandonCheckMs, 50
    // ms.
    while (!pending->done && !m_Abandoned->load())
        pending->answered.wait(&pending->mutex, kAbandonCheckMs);
    // Abandoned before the answer came: the caller gets none, for example an empty QString.
    if (!pending->done)
        return none;
    return pending->answer;
}

void RunUi::ErrorBox(const QString& text)
{
    OnGuiThread(
        [this, text] {
            m_Target.ErrorBox(text);
            return true;
        },
        false);
}

void RunUi::MessageBox(const QString& text, const QString& title)
{
    OnGuiThread(
        [this, text, title] {
            m_Target.MessageBox(text, title);
            return true;
        },
        false);
}

void RunUi::BusyPointer(bool busy)
{
    // Deliberately ignored; the window stays responsive during a run.
    static_cast<void>(busy);
}

void RunUi::ProcessEvents()
{
    // A pending stop reaches the engine even when events are not forwarded.
    KeepStop();
    if (!m_ForwardEvents)
        return;
    OnGuiThread(
        [this] {
            m_Target.ProcessEvents();
            return true;
        },
        false);
}

QString RunUi::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return OnGuiThread([this, prompt, title,
                        defaultText] { return m_Target.InputBox(prompt, title, defaultText); },
                       QString());
}

QString RunUi::ChooseMeaning(const QString& word, const QStringList& meanings)
{
    return OnGuiThread([this, word, meanings] { return m_Target.ChooseMeaning(word, meanings); },
                       QString());
}

QString RunUi::AskUnknownWord(const QString& word)
{
    return OnGuiThread([this, word] { return m_Target.AskUnknownWord(word); }, QString());
}

void RunUi::ShowKamus(bool modal)
{
    OnGuiThread(
        [this, modal] {
            m_Target.ShowKamus(modal);
            return true;
        },
        false);
}

void RunUi::ShowProgress()
{
    OnGuiThread(
        [this] {
            m_Target.ShowProgress();
            return true;
        },
        false);
}

void RunUi::SetProgressMax(qint32 value)
{
    OnGuiThread(
        [this, value] {
            m_Target.SetProgressMax(value);
            return true;
        },
        false);
}

void RunUi::SetProgressValue(qint32 value)
{
    OnGuiThread(
        [this, value] {
            m_Target.SetProgressValue(value);
            return true;
        },
        false);
}

void RunUi::SetProgressStatus(const QString& text)
{
    OnGuiThread(
        [this, text] {
            m_Target.SetProgressStatus(text);
            return true;
        },
        false);
}

void RunUi::CloseProgress()
{
    OnGuiThread(
        [this] {
            m_Target.CloseProgress();
            return true;
        },
        false);
}

void RunUi::DatabaseError(const QString& box, const QString& line)
{
    OnGuiThread(
        [this, box, line] {
            m_Target.DatabaseError(box, line);
            return true;
        },
        false);
}

void RunUi::Warning(const QString& text)
{
    OnGuiThread(
        [this, text] {
            m_Target.Warning(text);
            return true;
        },
        false);
}

} // namespace rumbela
