// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/ui/HostControls.h"
#include "workbench/ui/RunUi.h"

#include <QObject>
#include <QPointer>

class QThread;

#include <memory>

namespace tembusa {
class TlrEngine;
}

namespace rumbela {

class Desktop;
class MDIForm1;
class frmDoc;

// The frame's translation run: the tBar keys "start" and "stop" and
// Debug > "Use &Statistic". A start translates the source pane of the
// document whose tab is selected on a thread of its own, with a fresh engine
// and its own dictionary connection, and puts the result into the target
// pane, which shows the translation growing meanwhile; the frame's ProgressBar1 and lblStatus, the
// navigator's unlst and the source pane's selection follow the run meanwhile, and its questions are
// asked on the GUI thread while the run waits. Once the run is over its
// engine is the workbench's engine.
//
// One run at a time: while a run is going "start" stays disabled and a start
// is refused. A document window closed during its own run stops the run and
// receives nothing.
class TranslationRun : public QObject
{
    Q_OBJECT

public:
    // Attaches the run to the frame's "start" and "stop" keys and to mnStat.
    // The frame's status strip and navigator must exist already.
    TranslationRun(MDIForm1& frame, Desktop& desktop);
    ~TranslationRun() override;

    // A run is in progress: from its start until its result is handled.
    bool Running() const { return m_Thread != nullptr; }

    // A run is in progress and no stop has been asked for: "stop" is on and
    // "start" off exactly while this holds.
    bool Stoppable() const { return Running() && !m_StopRequested; }

    // "start": begins translating the document of the selected tab. When the
    // run is over its target pane receives the result as one edit that Undo
    // takes back, and the document is changed. However the run ends,
    // "start" is enabled again (while a document is open) and "stop"
    // disabled, and Ended is emitted; a start that cannot begin ends at once.
    void StartTranslation();

    // "stop": enables "start", disables "stop" and asks the run to stop; it
    // ends at its next word or sentence.
    void StopTranslation();

    // mnStat was toggled: the statistics switch of the workbench's engine
    // follows the check, and every start takes it.
    void UseStatistic(bool checked);
    // mnNatural was toggled: likewise for the natural mode.
    void UseNatural(bool checked);

    // The document whose target pane holds the translation of the last run
    // that ended with one, while the workbench's engine still knows where
    // each of its words came from; nullptr otherwise (during a run too).
    frmDoc* TranslatedDocument() const;

Q_SIGNALS:
    // A start has ended, whatever ended it.
    void Ended();

private:
    struct Outcome;
    // The document of the selected tab, activated; nullptr when there is none.
    frmDoc* RunDocument();
    void SetRunButtons(bool running);
    void HandControls(tembusa::TlrEngine& engine, bool statistic, bool natural);
    void Translated(const std::shared_ptr<Outcome>& outcome);
    void Finish();
    void DocumentUnloaded(frmDoc* doc);
    void ShowMessage(const QString& text);
    void ShowUnknownCounts(const tembusa::TlrEngine& engine, frmDoc* doc);

    MDIForm1& m_Frame;
    Desktop& m_Desktop;
    RunDisplay m_Display;

    QThread* m_Thread = nullptr; // of the run in progress
    std::unique_ptr<RunUi> m_Ui; // of the run in progress
    QPointer<frmDoc> m_Doc;      // of the run in progress
    bool m_StopRequested = false;
    bool m_ChangedBefore = false; // the run's document, when the run began
    QPointer<frmDoc> m_Translated;
};

} // namespace rumbela
