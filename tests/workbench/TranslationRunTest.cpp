// SPDX-License-Identifier: GPL-3.0-or-later
// The translation run through the frame, over a small fixture dictionary:
// start, stop, the statistics switch, the unknown words and their save, and
// windows closed while a run is inside the engine.
#include "FakeDesktop.h"

#include "workbench/Engine.h"
#include "workbench/FilePaths.h"
#include "workbench/ui/MDIForm1.h"
#include "workbench/ui/ModMDI.h"
#include "workbench/ui/TextPane.h"
#include "workbench/ui/TranslationRun.h"
#include "workbench/ui/frmDoc.h"
#include "workbench/ui/frmNav.h"
#include "workbench/ui/frmParser.h"

#include "support/FixtureKamus.h"
#include "support/TempFolder.h"

#include <tembusa/DataFiles.h>
#include <tembusa/ScriptedUi.h>
#include <tembusa/TlrEngine.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

using namespace rumbela;
using rumbela::test::FakeDesktop;

namespace {

// Five rows for the fixture dictionary; only "read" has a second meaning, so it is the word on
// which a meaning choice can come up.
const QString kRows =
    QStringLiteral("INSERT INTO [indo-data](English, Indo1, Indo2) VALUES"
                   " ('hello','halo',NULL), ('world','dunia',NULL), ('book','buku',NULL),"
                   " ('good','bagus',NULL), ('read','membaca','baca');");

// Reads the list's items in order, so the order of unknown words can be compared as well as their
// number.
QStringList ListTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

// Each test gets its own temporary folder, scripted UI, fake desktop and frame; the engine is
// released before and after, so no engine of an earlier test reaches a later one.
class TranslationRunTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<tembusa::test::TempFolder> m_Folder;
    QString m_Db;
    // The scripted UI answers the engine's questions from lists a test fills in and records the
    // messages and error boxes shown.
    std::unique_ptr<tembusa::ScriptedUi> m_Ui;
    // The scope is created after m_Ui and destroyed before it in cleanup, since it is built on a
    // reference to m_Ui.
    std::unique_ptr<tembusa::ScriptedUi::Scope> m_UiScope;
    std::unique_ptr<FakeDesktop> m_Desktop;
    std::unique_ptr<MDIForm1> m_Frame;
    // Runs at every event processing of the engine, after the events.
    std::function<void(int)> m_During;
    // Counts the engine's event processings since init; the thresholds tested in m_During, such as
    // 5 or 30, are values of this counter.
    int m_Processed = 0;

    ModMDI& Docs() { return m_Frame->Docs(); }
    QAction* Button(const char* key) { return m_Frame->Button(QString::fromLatin1(key)); }
    // qobject_cast returns null if the navigator is not a frmNav.
    frmNav* Nav() { return qobject_cast<frmNav*>(m_Frame->frmNav()); }

    void CreateKamus()
    {
        // A failing check here returns only from this helper; the test that called it goes on.
        m_Db = tembusa::test::CreateKamus(m_Folder->path());
        QVERIFY(QFile::exists(m_Db));
        tembusa::test::ExecSql(m_Db, kRows);
    }

    // Opens a file with text and returns its window.
    frmDoc* OpenText(const QString& name, const QString& text)
    {
        m_Folder->Write(name, text.toUtf8());
        // The file is written before it is opened, and the newly opened document is read back as
        // the current one.
        Docs().OpenFile(m_Folder->file(name));
        return Docs().Current();
    }

    // Presses a toolbar button as a click does: nothing when it is disabled.
    void Press(const char* key) { Button(key)->trigger(); }

    // Starts a run as a click on "start" does and waits until it has ended.
    void Start(const char* key = "start")
    {
        // The spy is attached before the press, since the run may already end inside it; the wait
        // happens only if Ended has not come yet, with a limit of 30 seconds.
        QSignalSpy ended(&m_Frame->Run(), &TranslationRun::Ended);
        Press(key);
        if (ended.isEmpty())
            QVERIFY(ended.wait(30000));
    }

    // Puts the caret of doc's target pane at position and reports the click.
    static void ClickTarget(frmDoc* doc, int position)
    {
        QTextCursor place(doc->tgt()->document());
        place.setPosition(position);
        doc->tgt()->setTextCursor(place);
        // The click signal is emitted directly rather than by a mouse event, so no event is
        // processed in between; aClickInTheTranslationHandlesNoEvents depends on that.
        Q_EMIT doc->tgt()->Clicked();
    }

    bool StartEnabled() { return Button("start")->isEnabled(); }
    bool StopEnabled() { return Button("stop")->isEnabled(); }

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        m_Folder = std::make_unique<tembusa::test::TempFolder>();
        OverrideWorkbenchFolder(m_Folder->path());
        // Released before the scripted UI is created, so the next engine is made under this test's
        // UI.
        ReleaseEngine();
        m_Ui = std::make_unique<tembusa::ScriptedUi>();
        m_UiScope = std::make_unique<tembusa::ScriptedUi::Scope>(*m_Ui);
        m_Processed = 0;
        m_During = nullptr;
        // Each engine event processing first handles pending Qt events and then calls m_During
        // with the incremented counter, so the hook sees the windows after their updates; the
        // first call passes 1.
        m_Ui->onProcessEvents = [this] {
            QCoreApplication::processEvents();
            if (m_During)
                m_During(++m_Processed);
        };
        m_Desktop = std::make_unique<FakeDesktop>();
        m_Frame = std::make_unique<MDIForm1>(*m_Desktop);
        m_Frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Frame.get()));
    }

    void cleanup()
    {
        // The frame goes first, while the engine and the scripted UI it may reach are still there;
        // the desktop is reset only after the frame that holds a reference to it.
        m_Frame.reset();
        ReleaseEngine();
        m_UiScope.reset();
        m_Ui.reset();
        m_Desktop.reset();
        OverrideWorkbenchFolder(QString());
        m_Folder.reset();
    }

    void wholeRoadFromStartToSavedUnknownWords()
    {
        CreateKamus();
        frmDoc* doc = OpenText(QStringLiteral("story.txt"),
                               QStringLiteral("Hello world. Good xyzzy book. Plugh world."));
        QVERIFY(StartEnabled());
        Start();

        // Each sentence in the result ends with ". ", the last one included, and words missing
        // from the dictionary stay as they are.
        const QString result = QStringLiteral("Halo dunia. Bagus xyzzy buku. Plugh dunia. ");
        QCOMPARE(doc->tgt()->Text(), result);
        QCOMPARE(m_Frame->lblStatus()->text(), QStringLiteral("Finish."));
        QVERIFY(!m_Frame->ProgressBar1()->isVisible());
        QVERIFY(doc->Changed());
        QVERIFY(m_Desktop->criticals.isEmpty());
        QVERIFY(m_Ui->errorBoxes.isEmpty());

        // A click on "buku" selects its source sentence.
        QTextCursor place(doc->tgt()->document());
        // The + 1 puts the caret inside "buku" rather than at its first letter.
        place.setPosition(int(result.indexOf(QStringLiteral("buku"))) + 1);
        QTest::mouseClick(doc->tgt()->viewport(), Qt::LeftButton, {},
                          doc->tgt()->cursorRect(place).center());
        QCOMPARE(doc->Src()->textCursor().selectedText(), QStringLiteral("Good xyzzy book."));

        QListWidget* unlst = Nav()->unlst();
        QCOMPARE(ListTexts(unlst), (QStringList{"xyzzy", "Plugh"}));
        // The save empties the list and stores the words in [indo-unknown] in the order they were
        // listed.
        QTest::mouseClick(Nav()->cmdSaveUnList(), Qt::LeftButton);
        QCOMPARE(unlst->count(), 0);
        QCOMPARE(tembusa::test::QueryValue(
                     m_Db, QStringLiteral("SELECT group_concat(English, ',') FROM [indo-unknown]")),
                 QVariant(QStringLiteral("xyzzy,Plugh")));
        QVERIFY(!m_Frame->ProgressBar1()->isVisible());
    }

    // Each row gives the kind of end, whether the dictionary exists, and the scripted answer to
    // the meaning choice.
    void runButtonsAfterEveryKindOfEnd_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("dictionary");
        QTest::addColumn<QString>("answer");
        const QString choice = QStringLiteral("baca\t1");
        QTest::newRow("finished") << QStringLiteral("finished") << true << choice;
        QTest::newRow("stopped in the meaning choice")
            << QStringLiteral("stop") << true << tembusa::ScriptedUi::kStop;
        QTest::newRow("stop button") << QStringLiteral("button") << true << choice;
        QTest::newRow("no dictionary") << QStringLiteral("nodb") << false << QString();
        QTest::newRow("no document") << QStringLiteral("nodoc") << true << QString();
    }
    void runButtonsAfterEveryKindOfEnd()
    {
        QFETCH(QString, end);
        QFETCH(bool, dictionary);
        QFETCH(QString, answer);
        if (dictionary)
            CreateKamus();
        frmDoc* doc = OpenText(QStringLiteral("read.txt"), QStringLiteral("read. read. read."));
        m_Ui->meaningAnswers = QStringList{answer};
        if (end == QStringLiteral("button")) {
            // The stop is pressed at the second event processing, while the run is inside the
            // engine.
            m_During = [this](int processed) {
                if (processed == 2)
                    Press("stop");
            };
        }
        if (end == QStringLiteral("nodoc")) {
            Docs().CloseDoc();
            // Nothing to translate: "start" is off, and a start is refused.
            QVERIFY(!StartEnabled());
            // The call goes to the run directly, past the disabled button, to show the refusal
            // comes with one message through the desktop.
            m_Frame->Run().StartTranslation();
            QCOMPARE(m_Desktop->messages,
                     QStringList{QStringLiteral("Rumbela|There is no document to translate.")});
        } else {
            Start();
            if (end == QStringLiteral("finished"))
                QVERIFY(!doc->tgt()->Text().isEmpty());
        }
        // After every kind of end except "nodoc", start is back on and stop is off.
        QCOMPARE(StartEnabled(), end != QStringLiteral("nodoc"));
        QVERIFY(!StopEnabled());
        // A document opened afterwards does not bring "stop" back.
        OpenText(QStringLiteral("other.txt"), QStringLiteral("Hello."));
        QVERIFY(StartEnabled());
        QVERIFY(!StopEnabled());
    }

    void f5StartsAndEscapeStopsFromTheKeyboard()
    {
        CreateKamus();
        frmDoc* doc =
            OpenText(QStringLiteral("long.txt"), QStringLiteral("Hello world. ").repeated(100));
        m_Frame->activateWindow();
        doc->Src()->setFocus();
        QTRY_VERIFY(doc->Src()->hasFocus());
        // The Escape goes to whatever has focus at the tenth processing, so it tests the key the
        // way a user presses it.
        m_During = [&](int processed) {
            if (processed == 10)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        };
        QSignalSpy ended(&m_Frame->Run(), &TranslationRun::Ended);
        QTest::keyClick(doc->Src(), Qt::Key_F5);
        QVERIFY(ended.wait(30000));
        // The run ended between the 10th and the 40th processing, far short of the length of the
        // full text.
        QVERIFY(m_Processed >= 10 && m_Processed < 40);
        const QString partial = doc->tgt()->Text();
        QVERIFY(!partial.isEmpty());
        // The full translation is 100 times "Halo dunia. ", 1200 characters, and the partial one
        // must be shorter.
        QVERIFY(partial.size() < QStringLiteral("Halo dunia. ").repeated(100).size());
        QVERIFY(StartEnabled());
        // Escape without a run is the pane's own key again.
        m_During = nullptr;
        QTest::keyClick(doc->Src(), Qt::Key_Escape);
        // With no run, Escape leaves the translation untouched.
        QCOMPARE(doc->tgt()->Text(), partial);
    }

    void anotherRunCanBeUndoneInTheTargetPane()
    {
        CreateKamus();
        frmDoc* doc = OpenText(QStringLiteral("story.txt"), QStringLiteral("Hello world."));
        Start();
        QTest::keyClicks(doc->tgt(), QStringLiteral(" Diperiksa."));
        const QString edited = doc->tgt()->Text();
        Start();
        // The second run replaces the hand-edited text with a fresh translation.
        QCOMPARE(doc->tgt()->Text(), QStringLiteral("Halo dunia. "));
        doc->tgt()->undo();
        // A single undo brings back the edited text, so the replacement is one undoable step.
        QCOMPARE(doc->tgt()->Text(), edited);
    }

    void theTranslationGrowsInThePaneDuringTheRun()
    {
        CreateKamus();
        frmDoc* doc =
            OpenText(QStringLiteral("long.txt"), QStringLiteral("Hello world. ").repeated(100));
        doc->tgt()->Text(QStringLiteral("earlier"));
        QString shown;
        bool readOnly = false;
        m_During = [&](int processed) {
            // Checks once, at the 400th processing; QTRY gives the pane time to show the first
            // translated text.
            if (processed != 400)
                return;
            QTRY_VERIFY(doc->tgt()->Text() != QStringLiteral("earlier"));
            shown = doc->tgt()->Text();
            readOnly = doc->tgt()->isReadOnly();
        };
        Start();
        const QString result = QStringLiteral("Halo dunia. ").repeated(100);
        // During the run the target pane was read-only and showed a true prefix of the final
        // result.
        QVERIFY(readOnly);
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown.size() < result.size());
        QVERIFY(result.startsWith(shown));
        QCOMPARE(doc->tgt()->Text(), result);
        QVERIFY(!doc->tgt()->isReadOnly());
        doc->tgt()->undo();
        // One undo after the run brings back the text from before it, so the whole growing
        // translation is a single step.
        QCOMPARE(doc->tgt()->Text(), QStringLiteral("earlier"));
    }

    void parserViewLeavesTheTranslationsTablesAlone()
    {
        CreateKamus();
        frmDoc* doc = OpenText(QStringLiteral("story.txt"),
                               QStringLiteral("Hello world. Good xyzzy book. Plugh world."));
        Start();
        const QString result = doc->tgt()->Text();
        QCOMPARE(result, QStringLiteral("Halo dunia. Bagus xyzzy buku. Plugh dunia. "));

        // Listing another document cuts a different text into units.
        OpenText(QStringLiteral("other.txt"), QStringLiteral("A b. C d e f g h i j k l m n o."));
        frmParser* parser = ShowParser(*m_Frame);
        // Listing another document in the parser must not disturb how the first document's
        // translation maps back to its source.
        parser->ChooseOption(1);

        Docs().ActivateDoc(doc->Slot());
        QTextCursor place(doc->tgt()->document());
        place.setPosition(int(result.indexOf(QStringLiteral("buku"))) + 1);
        QTest::mouseClick(doc->tgt()->viewport(), Qt::LeftButton, {},
                          doc->tgt()->cursorRect(place).center());
        QCOMPARE(doc->Src()->textCursor().selectedText(), QStringLiteral("Good xyzzy book."));
        // The parser window still names the document it listed.
        QCOMPARE(parser->windowTitle(), QStringLiteral("Parser - other.txt"));
    }

    void statusAndProgressLeaveEveryTabVisible()
    {
        CreateKamus();
        frmDoc* doc = nullptr;
        // Six documents, so the tab strip has tabs for the progress bar and the status label to
        // overlap.
        for (int i = 1; i <= 6; ++i)
            doc = OpenText(QStringLiteral("document %1.txt").arg(i),
                           QStringLiteral("Hello world. ").repeated(40));
        const QTabBar* tb = m_Frame->tb();
        const auto overlapsTabs = [tb](const QWidget* widget) {
            return widget->isVisible() && widget->geometry().intersects(tb->geometry());
        };
        bool progressShown = false;
        bool clearDuringRun = true;
        m_During = [&](int processed) {
            // The window shows the run's state a little later than the run.
            if (processed == 5)
                QTRY_VERIFY(m_Frame->ProgressBar1()->isVisible());
            // Both flags accumulate over every processing: progressShown turns true once,
            // clearDuringRun turns false at the first overlap.
            progressShown = progressShown || m_Frame->ProgressBar1()->isVisible();
            clearDuringRun = clearDuringRun && !overlapsTabs(m_Frame->ProgressBar1()) &&
                             !overlapsTabs(m_Frame->lblStatus());
        };
        Start();
        QCOMPARE(doc->tgt()->Text(), QStringLiteral("Halo dunia. ").repeated(40));
        QVERIFY(progressShown);
        QVERIFY(clearDuringRun);
        // "Finish." stays readable, beside the tabs rather than over them.
        QVERIFY(m_Frame->lblStatus()->isVisible());
        QCOMPARE(m_Frame->lblStatus()->text(), QStringLiteral("Finish."));
        QVERIFY(!overlapsTabs(m_Frame->lblStatus()));
        // The label's right edge stays within the status strip's width.
        QVERIFY(m_Frame->lblStatus()->geometry().right() <= m_Frame->picStatus()->width());
        QCOMPARE(tb->count(), 6);
    }

    void stopDuringALongRunKeepsWhatWasTranslated()
    {
        CreateKamus();
        QString text;
        for (int i = 0; i < 200; ++i)
            text += QStringLiteral("Hello world. ");
        frmDoc* doc = OpenText(QStringLiteral("long.txt"), text);
        bool startAtOnce = false;
        m_During = [&](int processed) {
            if (processed != 30)
                return;
            Press("stop");
            // Read inside the press, so it checks that the buttons switch at once rather than
            // after the run has wound down.
            startAtOnce = StartEnabled() && !StopEnabled();
        };
        Start();
        QVERIFY(startAtOnce);
        // Whole sentences up to the one in progress, far from all 200.
        const QString translated = doc->tgt()->Text();
        // Each "Halo dunia. " is 12 characters, so the size over 12 counts whole sentences; 60
        // characters give 5, and the comparison then rejects any half sentence.
        const qsizetype sentences = translated.size() / 12;
        QVERIFY(sentences >= 2 && sentences <= 20);
        QCOMPARE(translated, QStringLiteral("Halo dunia. ").repeated(sentences));
        QVERIFY(StartEnabled());
        QVERIFY(!StopEnabled());

        // The next start runs normally to the end.
        m_During = nullptr;
        Start();
        QCOMPARE(doc->tgt()->Text(), QStringLiteral("Halo dunia. ").repeated(200));
    }

    void readOnlyDictionaryShowsOneMessageAndTheSameTranslation()
    {
        CreateKamus();
        // Three more words, two of them with two meanings, so the run asks for meanings.
        tembusa::test::ExecSql(m_Db, QStringLiteral("INSERT INTO [indo-data](English, Indo1, "
                                                    "Indo2) VALUES ('when','ketika','kapan'),"
                                                    " ('watch','menonton','melihat'),"
                                                    " ('he','dia',NULL);"));
        const QString text = QStringLiteral("When he watched the book.\nWhen he watched.\n");
        // Four scripted answers to the meaning choices, taken in order.
        const QStringList answers = {QStringLiteral("ketika\t0"), QStringLiteral("menonton\t0"),
                                     QStringLiteral("kapan\t1"), QStringLiteral("melihat\t1")};
        // The chosen meanings stand, also where a failed write used to drop
        // them and let the affix rules glue "di" to the English word.
        const QString expected =
            QStringLiteral("Ketika dia dimenonton  buku. \nKapan dia dimelihat. \n");

        // The dictionary path becomes a file URL with SQLite's "mode=ro" parameter, which opens
        // the database read-only.
        tembusa::SetDictionaryPath(QUrl::fromLocalFile(m_Db).toString() +
                                   QStringLiteral("?mode=ro"));
        frmDoc* doc = OpenText(QStringLiteral("story.txt"), text);
        m_Ui->meaningAnswers = answers;
        Start();
        QCOMPARE(doc->tgt()->Text(), expected);
        // A single message names the read-only dictionary, and the statistics columns stay at zero
        // since nothing could be written.
        QCOMPARE(m_Ui->messages,
                 QStringList{QStringLiteral("the dictionary is read-only; your choices are not "
                                            "remembered (") +
                             m_Db + QLatin1Char(')')});
        QVERIFY(m_Ui->errorBoxes.isEmpty());
        QVERIFY(m_Desktop->criticals.isEmpty());
        QCOMPARE(tembusa::test::QueryValue(m_Db, QStringLiteral("SELECT sum(Stat1 + Stat2) FROM "
                                                                "[indo-data]")),
                 QVariant(qint64(0)));

        // The same run with a dictionary that can be written.
        tembusa::SetDictionaryPath(QString());
        m_Ui->messages.clear();
        m_Ui->meaningAnswers = answers;
        Press("stop");
        Start();
        QCOMPARE(doc->tgt()->Text(), expected);
        QVERIFY(m_Ui->messages.isEmpty());
        // With a writable dictionary the statistics columns sum to 4, matching the four scripted
        // answers.
        QCOMPARE(tembusa::test::QueryValue(m_Db, QStringLiteral("SELECT sum(Stat1 + Stat2) FROM "
                                                                "[indo-data]")),
                 QVariant(qint64(4)));
    }

    void startWithoutTheDatabaseRestoresTheButtons()
    {
        // No dictionary is created in this test.
        frmDoc* doc = OpenText(QStringLiteral("story.txt"), QStringLiteral("Hello world."));
        doc->tgt()->Text(QStringLiteral("earlier"));
        Start();
        QCOMPARE(m_Desktop->criticals,
                 QStringList{QStringLiteral("Rumbela|Fatal error opening database. (KAMUS.MDB)")});
        // The dictionary's own box comes first, once.
        QCOMPARE(m_Ui->errorBoxes.size(), 1);
        QVERIFY(StartEnabled());
        QVERIFY(!StopEnabled());
        // A start that fails to open the dictionary leaves the target text as it was.
        QCOMPARE(doc->tgt()->Text(), QStringLiteral("earlier"));
    }

    void unknownWordsThatCannotBeStoredStayListed()
    {
        // The engine of the first start finds no dictionary.
        OpenText(QStringLiteral("story.txt"), QStringLiteral("Hello."));
        Start();
        Nav()->unlst()->addItems({QStringLiteral("xyzzy"), QStringLiteral("plugh")});
        m_Desktop->criticals.clear();
        // Saving with no reachable dictionary keeps both words listed and reports them in a single
        // message that ends with the list.
        QTest::mouseClick(Nav()->cmdSaveUnList(), Qt::LeftButton);
        QCOMPARE(ListTexts(Nav()->unlst()), (QStringList{"xyzzy", "plugh"}));
        QCOMPARE(m_Desktop->criticals.size(), 1);
        QVERIFY(m_Desktop->criticals.first().endsWith(QStringLiteral("list:\nxyzzy, plugh")));
        QVERIFY(!m_Frame->ProgressBar1()->isVisible());
        // The progress bar stays hidden and the save button stays enabled, so the user can try
        // again.
        QVERIFY(Nav()->cmdSaveUnList()->isEnabled());

        // With the dictionary back, the next start's engine stores them.
        CreateKamus();
        // The fresh start makes a new engine that finds the dictionary, and the save now stores
        // both words.
        Start();
        QTest::mouseClick(Nav()->cmdSaveUnList(), Qt::LeftButton);
        QCOMPARE(Nav()->unlst()->count(), 0);
        QCOMPARE(
            tembusa::test::QueryValue(m_Db, QStringLiteral("SELECT count(*) FROM [indo-unknown]")),
            QVariant(qint64(2)));
    }

    void aWordTheOpenDictionaryRefusesStaysListed()
    {
        CreateKamus();
        // A trigger that aborts the insert of "plugh" makes the dictionary refuse exactly one
        // word.
        tembusa::test::ExecSql(
            m_Db,
            QStringLiteral(
                "CREATE TRIGGER refuse BEFORE INSERT ON [indo-unknown] WHEN NEW.English = 'plugh' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        OpenText(QStringLiteral("story.txt"), QStringLiteral("Hello."));
        Start();
        Nav()->unlst()->addItems({QStringLiteral("xyzzy"), QStringLiteral("plugh")});
        m_Desktop->criticals.clear();
        QTest::mouseClick(Nav()->cmdSaveUnList(), Qt::LeftButton);
        // Only the refused word stays listed; "xyzzy" was stored and removed from the list, and
        // one message was shown.
        QCOMPARE(ListTexts(Nav()->unlst()), QStringList{"plugh"});
        QCOMPARE(m_Desktop->criticals.size(), 1);
        QCOMPARE(tembusa::test::QueryValue(
                     m_Db, QStringLiteral("SELECT group_concat(English, ',') FROM [indo-unknown]")),
                 QVariant(QStringLiteral("xyzzy")));
    }

    void useStatisticDecidesWhetherTheUserChooses_data()
    {
        // Each row gives how often the statistics item is triggered and the check state expected
        // afterwards.
        QTest::addColumn<int>("toggles");
        QTest::addColumn<bool>("statistic");
        QTest::newRow("never toggled: the user chooses") << 0 << false;
        QTest::newRow("toggled once: counters choose") << 1 << true;
        QTest::newRow("toggled twice: the user chooses again") << 2 << false;
    }

    void useStatisticDecidesWhetherTheUserChooses()
    {
        QFETCH(int, toggles);
        QFETCH(bool, statistic);
        CreateKamus();
        frmDoc* doc = OpenText(QStringLiteral("read.txt"), QStringLiteral("read"));
        for (int i = 0; i < toggles; ++i)
            m_Frame->mnStat()->trigger();
        QCOMPARE(m_Frame->mnStat()->isChecked(), statistic);
        // Neither the switch nor a stop makes an engine (which would open the
        // dictionary); the start takes the check.
        m_Frame->Run().StopTranslation();
        QVERIFY(!HasEngine());
        m_Ui->meaningAnswers = QStringList{QStringLiteral("baca\t1")};
        Start();
        // The engine took the check state at its start.
        QCOMPARE(Engine().m_UseStatistic(), statistic);
        // With statistics on no meaning is asked and the first listed meaning, "membaca", is used;
        // otherwise the scripted answer gives "baca".
        QCOMPARE(m_Ui->meaningWords.size(), statistic ? 0 : 1);
        QCOMPARE(doc->tgt()->Text(),
                 statistic ? QStringLiteral("membaca ") : QStringLiteral("baca "));
    }

    void secondStartDuringARunIsRefused()
    {
        CreateKamus();
        frmDoc* first = OpenText(QStringLiteral("one.txt"), QStringLiteral("Hello. World. Book."));
        QSignalSpy ended(&m_Frame->Run(), &TranslationRun::Ended);
        bool runningAtSecondStart = false;
        bool refused = false;
        bool startOffAfterNewDocument = false;
        // At the third processing the run is active; a new document and a direct start must change
        // neither the buttons nor the run.
        m_During = [&](int processed) {
            if (processed != 3)
                return;
            runningAtSecondStart = m_Frame->Run().Running();
            // A new window's load enables "start", except during a run.
            Docs().FileNew();
            startOffAfterNewDocument = !StartEnabled();
            m_Frame->Run().StartTranslation();
            // Refused means no Ended came from the second start and the first run is still going.
            refused = ended.isEmpty() && m_Frame->Run().Running();
        };
        Press("start");
        // The buttons show the run from its start.
        const bool buttonsAtStart = !StartEnabled() && StopEnabled();
        QVERIFY(ended.wait(30000));
        QVERIFY(buttonsAtStart);
        QVERIFY(startOffAfterNewDocument);
        QVERIFY(runningAtSecondStart);
        QVERIFY(refused);
        // One run ended; the first document is translated and the new document's target stays
        // empty.
        QCOMPARE(ended.count(), 1);
        QCOMPARE(first->tgt()->Text(), QStringLiteral("Halo. Dunia. Buku. "));
        QVERIFY(Docs().Current()->tgt()->Text().isEmpty());
    }

    void savingUnknownWordsDuringARunLeavesTheRunAlone()
    {
        CreateKamus();
        frmDoc* doc = OpenText(QStringLiteral("story.txt"),
                               QStringLiteral("Hello world. Good xyzzy book. Plugh world."));
        Nav()->unlst()->addItem(QStringLiteral("frobnitz"));
        bool barKept = false;
        m_During = [&](int processed) {
            if (processed != 4)
                return;
            // Waits until the progress bar is up before clicking save inside the run.
            QTRY_VERIFY(m_Frame->ProgressBar1()->isVisible());
            Nav()->cmdSaveUnList()->click();
            barKept = m_Frame->ProgressBar1()->isVisible();
        };
        Start();
        QVERIFY(barKept);
        // The run's translation is complete despite the save in the middle.
        QCOMPARE(doc->tgt()->Text(), QStringLiteral("Halo dunia. Bagus xyzzy buku. Plugh dunia. "));
        // The word listed before the save was stored; the run's words came
        // after it and stay listed.
        QCOMPARE(tembusa::test::QueryValue(
                     m_Db, QStringLiteral("SELECT group_concat(English, ',') FROM [indo-unknown]")),
                 QVariant(QStringLiteral("frobnitz")));
        QVERIFY(!ListTexts(Nav()->unlst()).contains(QStringLiteral("frobnitz")));
        QVERIFY(ListTexts(Nav()->unlst()).contains(QStringLiteral("Plugh")));
    }

    void aSaveRunsNoTranslationInside()
    {
        CreateKamus();
        frmDoc* doc = OpenText(QStringLiteral("story.txt"), QStringLiteral("Hello world."));
        Nav()->unlst()->addItems({QStringLiteral("xyzzy"), QStringLiteral("plugh")});
        QSignalSpy ended(&m_Frame->Run(), &TranslationRun::Ended);
        // A start waiting in the event queue when the save begins.
        QMetaObject::invokeMethod(
            this, [this] { Press("start"); }, Qt::QueuedConnection);
        Nav()->cmdSaveUnList()->click();
        // Right after the save no run has started and the list is empty; the queued start runs
        // only once the test waits.
        QVERIFY(!m_Frame->Run().Running());
        QVERIFY(doc->tgt()->Text().isEmpty());
        QVERIFY(ended.isEmpty());
        QCOMPARE(Nav()->unlst()->count(), 0);
        QVERIFY(ended.wait(30000));
        QCOMPARE(doc->tgt()->Text(), QStringLiteral("Halo dunia. "));
    }

    void aClickInTheTranslationHandlesNoEvents()
    {
        CreateKamus();
        frmDoc* doc = OpenText(QStringLiteral("story.txt"),
                               QStringLiteral("Hello world. Good xyzzy book. Plugh world."));
        Start();
        const QString result = doc->tgt()->Text();
        const tembusa::TlrEngine* engine = &Engine();
        QSignalSpy ended(&m_Frame->Run(), &TranslationRun::Ended);
        // A start waiting in the event queue would replace the engine under
        // the click's selection.
        QMetaObject::invokeMethod(
            this, [this] { Press("start"); }, Qt::QueuedConnection);
        ClickTarget(doc, int(result.indexOf(QStringLiteral("buku"))) + 1);
        // The engine is the same object after the click, so the queued start did not run during
        // it.
        QCOMPARE(&Engine(), engine);
        QVERIFY(ended.isEmpty());
        QCOMPARE(doc->Src()->textCursor().selectedText(), QStringLiteral("Good xyzzy book."));
        QVERIFY(ended.wait(30000));
    }

    void documentClosedDuringItsRunGetsNothing()
    {
        CreateKamus();
        frmDoc* other = OpenText(QStringLiteral("other.txt"), QStringLiteral("Book."));
        QString text;
        for (int i = 0; i < 50; ++i)
            text += QStringLiteral("Hello world. ");
        // A QPointer, since the window is deleted during the run and the pointer must turn null
        // rather than dangle.
        const QPointer<frmDoc> doc = OpenText(QStringLiteral("long.txt"), text);
        const qint16 slot = doc->Slot();
        frmDoc* successor = nullptr;
        m_During = [&](int processed) {
            if (processed != 5)
                return;
            // At the fifth processing the document's window closes and a new document is made at
            // once.
            doc->Window()->close();
            // A new document takes the freed slot at once.
            Docs().FileNew();
            successor = Docs().Current();
        };
        Start();
        // The run stopped with its window, and nothing reached another one.
        QVERIFY(m_Processed < 20);
        QTRY_VERIFY(!doc);
        // The new document reused the slot of the closed one, and neither it nor the other
        // document received any translation.
        QCOMPARE(successor->Slot(), slot);
        QVERIFY(successor->tgt()->Text().isEmpty());
        QVERIFY(other->tgt()->Text().isEmpty());
        QVERIFY(StartEnabled());
        QVERIFY(!StopEnabled());
        // The status never says "Finish." for a run that stopped with its window.
        QVERIFY(m_Frame->lblStatus()->text() != QStringLiteral("Finish."));
        // The engine keeps no pane of the closed window for a later click.
        m_During = nullptr;
        // Text typed into the other document's target is not linked to any source, so a click
        // there selects nothing.
        other->tgt()->Text(QStringLiteral("Buku."));
        QTest::mouseClick(other->tgt()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!other->Src()->textCursor().hasSelection());
    }

    void closingTheFrameDuringARunStopsIt()
    {
        CreateKamus();
        QString text;
        for (int i = 0; i < 50; ++i)
            text += QStringLiteral("Hello world. ");
        OpenText(QStringLiteral("long.txt"), text);
        m_During = [&](int processed) {
            if (processed == 5)
                m_Frame->close();
        };
        // The one scripted answer to the save question discards the changes.
        m_Desktop->saveChoices = {Desktop::SaveChoice::Discard};
        Start();
        QVERIFY(m_Processed < 20);
        // The close follows once the run has ended, and asks about the
        // partial translation.
        QTRY_COMPARE(m_Frame->tb()->count(), 0);
        // The close waits for the run to end, then asks once about the partially translated
        // document.
        QCOMPARE(m_Desktop->saveQuestions,
                 QStringList{QStringLiteral("Rumbela|Save changes to long.txt?")});
        QVERIFY(!m_Frame->isVisible());
    }

    void exitDuringARunStopsItThenAsks()
    {
        CreateKamus();
        QString text;
        for (int i = 0; i < 50; ++i)
            text += QStringLiteral("Hello world. ");
        frmDoc* doc = OpenText(QStringLiteral("long.txt"), text);
        int askedDuringRun = -1;
        m_During = [&](int processed) {
            if (processed != 5)
                return;
            // Exit is triggered from inside the run at the fifth processing.
            m_Frame->findChild<QAction*>(QStringLiteral("mnExit"))->trigger();
            askedDuringRun = m_Desktop->Asked();
        };
        m_Desktop->saveChoices = {Desktop::SaveChoice::Cancel};
        Start();
        // No question was asked while the run was still going.
        QCOMPARE(askedDuringRun, 0);
        QVERIFY(m_Processed < 20);
        // The partial translation is in the pane and the question is about it.
        QTRY_COMPARE(m_Desktop->saveQuestions,
                     QStringList{QStringLiteral("Rumbela|Save changes to long.txt?")});
        QVERIFY(!doc->tgt()->Text().isEmpty());
        // Cancel keeps the program running: no end of the program was recorded, and start is
        // enabled again.
        QCOMPARE(m_Desktop->endProgramCalls, 0);
        QVERIFY(StartEnabled());
    }
};

// QTEST_MAIN builds the application and runs the private slots in the order they are declared.
QTEST_MAIN(TranslationRunTest)
#include "TranslationRunTest.moc"
