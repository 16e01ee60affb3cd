// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/ui.h>

#include <atomic>
#include <memory>

namespace tembusa {
class TlrEngine;
}

namespace rumbela {

// The Ui of a translation run's own thread. Every box and question goes to
// the Ui of the process on the GUI thread while the run waits for the
// answer; the busy pointer is left alone, since the window stays responsive.
// A run's event processing reaches the process's Ui only when that Ui does
// its own work there (a scripted one); the workbench's windows need none.
class RunUi : public tembusa::Ui
{
public:
    explicit RunUi(tembusa::Ui& target);
    ~RunUi() override;
    RunUi(const RunUi&) = delete;
    RunUi& operator=(const RunUi&) = delete;

    // The run's engine, once its thread has made it; nullptr again before
    // the engine goes.
    void SetEngine(tembusa::TlrEngine* engine);

    // Asks the run to stop, from any thread. The stop takes effect at the
    // run's next word or sentence, also when the run had not yet begun to
    // translate when it was asked.
    void AskStop();
    bool StopAsked() const { return m_StopAsked.load(); }

    // No answer is waited for any more: a question still open or asked from
    // now on returns at once as if stopped. For the end of the program with
    // a run still going.
    void Abandon();

    void ErrorBox(const QString& text) override;
    void MessageBox(const QString& text, const QString& title) override;
    void BusyPointer(bool busy) override;
    void ProcessEvents() override;
    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString ChooseMeaning(const QString& word, const QStringList& meanings) override;
    QString AskUnknownWord(const QString& word) override;
    void ShowKamus(bool modal) override;
    void ShowProgress() override;
    void SetProgressMax(qint32 value) override;
    void SetProgressValue(qint32 value) override;
    void SetProgressStatus(const QString& text) override;
    void CloseProgress() override;
    void DatabaseError(const QString& box, const QString& line) override;
    void Warning(const QString& text) override;
    bool ProcessesEvents() const override { return m_ForwardEvents; }

private:
    // Runs ask on the GUI thread and waits for its answer; none when abandoned.
    template <typename Answer, typename Ask> Answer OnGuiThread(Ask ask, Answer none);

    // Passes a stop asked for on to the engine (which clears its stop when a
    // translation begins).
    void KeepStop();

    tembusa::Ui& m_Target;
    std::atomic<tembusa::TlrEngine*> m_Engine{nullptr};
    std::atomic<bool> m_StopAsked{false};
    const bool m_ForwardEvents;
    std::shared_ptr<std::atomic<bool>> m_Abandoned;
};

} // namespace rumbela
