// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/ui/TranslationRun.h"

#include "workbench/DocSlots.h"
#include "workbench/Engine.h"
#include "workbench/ui/Desktop.h"
#include "workbench/ui/MDIForm1.h"
#include "workbench/ui/ModMDI.h"
#include "workbench/ui/TextPane.h"
#include "workbench/ui/frmDoc.h"
#include "workbench/ui/frmNav.h"

#include <tembusa/Error.h>
#include <tembusa/TlrEngine.h>

#include <QAction>
#include <QLineEdit>
#include <QTabBar>
#include <QThread>

#include <exception>

namespace rumbela {

namespace {

const QString kTitle = QStringLiteral("Rumbela");
const QString kNoDatabase = QStringLiteral("Fatal error opening database. (KAMUS.MDB)");
const QString kNoDocument = QStringLiteral("There is no document to translate.");

// Without an frmNav panel the display gets a null unknown-word list.
QListWidget* UnknownWordList(const MDIForm1& frame)
{
    const auto* nav = qobject_cast<const frmNav*>(frame.frmNav());
    return nav ? nav->unlst() : nullptr;
}

} // namespace

// Filled on the run thread and read on the GUI thread only after the thread has finished. Both
// lambdas hold it through a shared_ptr.
struct TranslationRun::Outcome
{
    std::shared_ptr<tembusa::TlrEngine> engine;
    bool translated = false;
    QString result;
    QString failure; // the message of an error that ended the run
};

TranslationRun::TranslationRun(MDIForm1& frame, Desktop& desktop)
    : QObject(&frame), m_Frame(frame), m_Desktop(desktop),
      m_Display(frame.ProgressBar1(), frame.lblStatus(), UnknownWordList(frame))
{
    setObjectName(QStringLiteral("TranslationRun"));
    connect(frame.Button(QStringLiteral("start")), &QAction::triggered, this,
            &TranslationRun::StartTranslation);
    connect(frame.Button(QStringLiteral("stop")), &QAction::triggered, this,
            &TranslationRun::StopTranslation);
    connect(frame.mnStat(), &QAction::triggered, this, &TranslationRun::UseStatistic);
    connect(frame.mnNatural(), &QAction::toggled, this, &TranslationRun::UseNatural);
}

// Abandon makes any open question return at once, so the thread can end and wait() returns. The
// engine's pointers are cleared only where they still point at this display's controls.
TranslationRun::~TranslationRun()
{
    if (m_Thread) {
        // The program ends with a run going: nothing waits for its answers.
        m_Ui->Abandon();
        m_Thread->wait();
        delete m_Thread;
    }
    // The engine outlives the frame: it must not keep the frame's controls.
    tembusa::TlrEngine* engine = CurrentEngine();
    if (!engine)
        return;
    if (engine->m_Control() == &m_Display.Source())
        engine->m_Control(nullptr);
    if (engine->m_ControlTarget() == &m_Display.Target())
        engine->m_ControlTarget(nullptr);
    if (engine->m_ProgressBar() == &m_Display.Progress())
        engine->m_ProgressBar(nullptr);
    if (engine->m_ControlLabel() == &m_Display.Status())
        engine->m_ControlLabel(nullptr);
    if (engine->m_UnknownList() == &m_Display.Unknown())
        engine->m_UnknownList(nullptr);
    if (engine->m_Preview() == &m_Display.Preview())
        engine->m_Preview(nullptr);
}

void TranslationRun::StartTranslation()
{
    // A start while a run is going does nothing.
    if (Running())
        return;
    m_StopRequested = false;
    // The engine that knew the words' origins goes with this start.
    m_Translated = nullptr;
    // The buttons change before RunDocument, which can show a message box.
    SetRunButtons(true);
    frmDoc* doc = RunDocument();
    if (!doc) {
        m_Frame.UpdateActions();
        // Ended is emitted even when no run began, so listeners always see a start end.
        Q_EMIT Ended();
        return;
    }
    m_Doc = doc;
    // UniqueConnection keeps repeated starts on one document from connecting twice.
    connect(doc, &frmDoc::Unloaded, this, &TranslationRun::DocumentUnloaded, Qt::UniqueConnection);
    m_Display.SetPanes(doc->Src(), doc->tgt());
    // The document's changed mark is remembered, so Translated can put it back when the pane is
    // restored.
    m_ChangedBefore = doc->Changed();
    // The source text is copied here on the GUI thread; the run works only on this copy.
    const QString text = doc->Src()->Text();
    const bool statistic = m_Frame.mnStat()->isChecked();
    const bool natural = m_Frame.mnNatural()->isChecked();
    // The old engine goes first: it holds the dictionary connection open.
    ReleaseEngine();
    m_Ui = std::make_unique<RunUi>(tembusa::CurrentUi());
    m_Display.Begin();
    auto outcome = std::make_shared<Outcome>();
    RunUi* ui = m_Ui.get();
    // The engine is made, used and left on this thread. Its outcome and the per-run RunUi are the
    // only ties back.
    m_Thread = QThread::create([this, ui, outcome, text, statistic, natural] {
        tembusa::InstallThreadUi(ui);
        try {
            outcome->engine = std::make_shared<tembusa::TlrEngine>();
            tembusa::TlrEngine& engine = *outcome->engine;
            // An unconnected engine translates nothing; Translated shows the database error.
            if (engine.Connected()) {
                HandControls(engine, statistic, natural);
                // Set after the controls are handed over. KeepStop inside sends a stop already
                // asked.
                ui->SetEngine(&engine);
                // A stop before the engine begins would be cleared by its
                // Translate.
                if (!ui->StopAsked()) {
                    outcome->result = engine.Translate(text);
                    outcome->translated = true;
                }
                // From here no stop from the GUI thread reaches the engine. It stays alive through
                // outcome.
                ui->SetEngine(nullptr);
            }
        } catch (const tembusa::Error& error) {
            ui->SetEngine(nullptr);
            outcome->failure = error.description();
        } catch (const std::exception& error) {
            ui->SetEngine(nullptr);
            outcome->failure = QString::fromLocal8Bit(error.what());
        }
        tembusa::InstallThreadUi(nullptr);
    });
    m_Thread->setObjectName(QStringLiteral("TranslationRun"));
    // This object lives on the GUI thread, so finished arrives queued there.
    connect(m_Thread, &QThread::finished, this, [this, outcome] { Translated(outcome); });
    m_Thread->start();
    // Activating the document refreshed the buttons before the run began.
    m_Frame.UpdateActions();
}

void TranslationRun::StopTranslation()
{
    // During a run the stop goes through RunUi. Otherwise it goes straight to the current engine,
    // if any.
    if (Running()) {
        m_StopRequested = true;
        m_Ui->AskStop();
    } else if (tembusa::TlrEngine* engine = CurrentEngine()) {
        engine->StopTranslate();
    }
    m_Frame.UpdateActions();
}

void TranslationRun::UseStatistic(bool checked)
{
    // Every start takes the check; an engine is not made for it.
    if (tembusa::TlrEngine* engine = CurrentEngine())
        engine->m_UseStatistic(checked);
}

void TranslationRun::UseNatural(bool checked)
{
    if (tembusa::TlrEngine* engine = CurrentEngine())
        engine->m_Natural(checked);
}

void TranslationRun::Translated(const std::shared_ptr<Outcome>& outcome)
{
    // wait() makes sure the thread has fully returned before Finish deletes it.
    m_Thread->wait();
    m_Display.End();
    // Even an engine whose run failed becomes the current one.
    if (outcome->engine)
        SetEngine(outcome->engine);
    const bool connected = outcome->engine && outcome->engine->Connected();
    const bool deliver = connected && outcome->failure.isEmpty() && outcome->translated && m_Doc;
    // Undo brings back what the pane held before, edits included.
    if (m_Display.Deliver(deliver ? &outcome->result : nullptr) && m_Doc && !m_ChangedBefore)
        m_Doc->Changed(false);
    // Only one message is shown: a missing database first, then an error, else the finish.
    if (outcome->engine && !connected) {
        m_Desktop.ShowCritical(&m_Frame, kTitle, kNoDatabase);
    } else if (!outcome->failure.isEmpty()) {
        ShowMessage(outcome->failure);
    } else if (deliver) {
        m_Translated = m_Doc;
        ShowUnknownCounts(*outcome->engine, m_Doc);
        m_Doc->Changed(true);
        m_Frame.Docs().ShowStatus(QStringLiteral("Finish."));
        // The engine hid the status text as it ended; "Finish." is meant to
        // be read.
        if (m_Frame.picStatus()->isVisibleTo(&m_Frame))
            m_Frame.lblStatus()->show();
    }
    Finish();
}

// The thread is gone before its RunUi is reset, since the thread used it. Ended comes last, after
// all run state is cleared.
void TranslationRun::Finish()
{
    delete m_Thread;
    m_Thread = nullptr;
    m_Ui.reset();
    m_Doc = nullptr;
    m_StopRequested = false;
    m_Frame.UpdateActions();
    Q_EMIT Ended();
}

frmDoc* TranslationRun::RunDocument()
{
    const QTabBar* tb = m_Frame.tb();
    if (tb->currentIndex() < 0) {
        ShowMessage(kNoDocument);
        return nullptr;
    }
    const QString key = tb->tabData(tb->currentIndex()).toString();
    // A tab key of three characters or fewer yields no document and no message.
    if (key.mid(3).isEmpty())
        return nullptr;
    const qint16 slot = SlotOfTabKey(key);
    // Activating the document before fetching it makes it the frame's current one.
    m_Frame.Docs().ActivateDoc(slot);
    frmDoc* doc = m_Frame.Docs().Document(slot);
    if (!doc)
        ShowMessage(kNoDocument);
    return doc;
}

void TranslationRun::SetRunButtons(bool running)
{
    // The run is not Running yet: the buttons show the start at once, and a
    // second click cannot slip in.
    m_Frame.Button(QStringLiteral("start"))->setEnabled(!running);
    m_Frame.Button(QStringLiteral("stop"))->setEnabled(running);
}

// Runs on the run thread before Translate. The destructor clears these same pointers when the
// engine outlives the frame.
void TranslationRun::HandControls(tembusa::TlrEngine& engine, bool statistic, bool natural)
{
    engine.m_Control(&m_Display.Source());
    engine.m_ControlTarget(&m_Display.Target());
    engine.m_ProgressBar(&m_Display.Progress());
    engine.m_ControlLabel(&m_Display.Status());
    engine.m_UnknownList(&m_Display.Unknown());
    engine.m_Preview(&m_Display.Preview());
    engine.m_UseStatistic(statistic);
    engine.m_Natural(natural);
}

void TranslationRun::DocumentUnloaded(frmDoc* doc)
{
    // The engine keeps no pane of a closed window.
    if (doc && m_Display.ShowsPanesOf(doc->Src()))
        m_Display.SetPanes(nullptr, nullptr);
    if (doc && doc == m_Doc) {
        // Nothing is left to translate for.
        m_Doc = nullptr;
        // The run goes on without a document. The stop ends it, and Translated delivers nothing
        // since m_Doc is null.
        m_StopRequested = true;
        m_Ui->AskStop();
    }
}

frmDoc* TranslationRun::TranslatedDocument() const
{
    return m_Translated;
}

void TranslationRun::ShowUnknownCounts(const tembusa::TlrEngine& engine, frmDoc* doc)
{
    const std::vector<tembusa::UnknownWordCount> counts = engine.UnknownCounts();
    if (auto* nav = qobject_cast<frmNav*>(m_Frame.frmNav()))
        nav->ShowUnknownCounts(counts, doc);
    // Summed in qint64. Example: counts 3 and 2 give 5 unknown words, passed to ShowCoverage with
    // the words looked up.
    qint64 unknown = 0;
    for (const tembusa::UnknownWordCount& word : counts)
        unknown += word.Count;
    m_Frame.ShowCoverage(engine.WordsLookedUp(), unknown);
}

void TranslationRun::ShowMessage(const QString& text)
{
    m_Desktop.ShowMessage(&m_Frame, kTitle, text);
}

} // namespace rumbela
