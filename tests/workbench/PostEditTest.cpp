// SPDX-License-Identifier: GPL-3.0-or-later
// Post-editing a translation: the word menu of the translation pane (another
// meaning, change all, a new meaning, the source word), the unknown-word page
// with counts and its "Add meaning...", and what the next run makes of them.
#include "FakeDesktop.h"

#include "workbench/Engine.h"
#include "workbench/FilePaths.h"
#include "workbench/ui/MDIForm1.h"
#include "workbench/ui/ModMDI.h"
#include "workbench/ui/TextPane.h"
#include "workbench/ui/TranslationRun.h"
#include "workbench/ui/frmDoc.h"
#include "workbench/ui/frmNav.h"

#include "support/FixtureKamus.h"
#include "support/TempFolder.h"

#include <tembusa/ScriptedUi.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QtTest>

#include <memory>

using namespace rumbela;
using rumbela::test::FakeDesktop;

namespace {

// Only "read" has a second meaning, so only its word menu offers another meaning and a "Change
// all" list of two; "book" and "good" have one meaning each.
const QString kRows =
    QStringLiteral("INSERT INTO [indo-data](English, Indo1, Indo2) VALUES"
                   " ('book','buku',NULL), ('good','bagus',NULL), ('read','membaca','baca');");

// The texts of a menu's enabled actions, submenus by their titles.
QStringList ActionTexts(const QMenu* menu)
{
    // Separators and disabled actions are skipped, so the list holds only what a user can click; a
    // submenu shows up as the text of its menu action.
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isEnabled())
            texts.append(action->text());
    }
    return texts;
}

// Compares the whole text, mnemonic ampersand included, and ignores whether the action is enabled;
// nullptr when nothing matches lets tests check that an entry is absent.
QAction* ActionNamed(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// Each test gets a fresh temporary folder, kamus database, scripted UI, fake desktop and shown
// main window from init(), and cleanup() tears them down again.
class PostEditTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<tembusa::test::TempFolder> m_Folder;
    QString m_Db;
    std::unique_ptr<tembusa::ScriptedUi> m_Ui;
    std::unique_ptr<tembusa::ScriptedUi::Scope> m_UiScope;
    std::unique_ptr<FakeDesktop> m_Desktop;
    std::unique_ptr<MDIForm1> m_Frame;

    // qobject_cast gives null if the frame's navigation widget is not a frmNav.
    frmNav* Nav() { return qobject_cast<frmNav*>(m_Frame->frmNav()); }

    // Reads one statistic column of a word's row; for example, Stat("read", 2) runs "SELECT Stat2
    // FROM [indo-data] WHERE English = 'read'". The word goes straight into the quotes, so callers
    // pass plain fixture words.
    qint64 Stat(const QString& word, int column)
    {
        return tembusa::test::QueryValue(m_Db, QStringLiteral("SELECT Stat%1 FROM [indo-data] "
                                                              "WHERE English = '%2'")
                                                   .arg(column)
                                                   .arg(word))
            .toLongLong();
    }

    // Opens a file with text, translates it with Use Statistic and returns
    // its window.
    frmDoc* Translate(const QString& text)
    {
        // Every call overwrites the same story.txt, so one test can translate only one text
        // through this helper.
        m_Folder->Write(QStringLiteral("story.txt"), text.toUtf8());
        m_Frame->Docs().OpenFile(m_Folder->file(QStringLiteral("story.txt")));
        // The window opened last is taken as current; it is captured before the run starts.
        frmDoc* doc = m_Frame->Docs().Current();
        Rerun();
        return doc;
    }

    void Rerun()
    {
        // Use Statistic is ticked before every start, so choices counted in the Stat columns steer
        // the run.
        m_Frame->mnStat()->setChecked(true);
        // The spy is attached before the trigger, so an Ended emitted during the trigger itself is
        // still caught; the wait of up to 30 seconds happens only if it has not ended yet.
        QSignalSpy ended(&m_Frame->Run(), &TranslationRun::Ended);
        m_Frame->Button(QStringLiteral("start"))->trigger();
        if (ended.isEmpty())
            QVERIFY(ended.wait(30000));
    }

    // The menu a right click at the nth occurrence of word in the
    // translation brings up.
    static QMenu* RightClick(frmDoc* doc, const QString& word, int nth = 0)
    {
        // Each pass searches one character past the previous hit, case-insensitively; nth = 1
        // skips the first match, so "Membaca ... membaca" yields the lowercase one.
        const QString text = doc->tgt()->Text();
        qsizetype at = -1;
        for (int n = 0; n <= nth; ++n)
            at = text.indexOf(word, at + 1, Qt::CaseInsensitive);
        // A word that is not there, or has fewer than nth + 1 occurrences, gives no menu.
        if (at < 0)
            return nullptr;
        QTextCursor place(doc->tgt()->document());
        // One character in, the cursor lies inside the word rather than on the boundary before it,
        // so the click lands on this word.
        place.setPosition(int(at) + 1);
        const QPoint point = doc->tgt()->cursorRect(place).center();
        // The event carries both the viewport point and its global position; the viewport is the
        // widget that receives the click.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                                doc->tgt()->viewport()->mapToGlobal(point));
        QApplication::sendEvent(doc->tgt()->viewport(), &event);
        // The menu is found as the active popup, so null means no menu opened.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

private Q_SLOTS:
    // Keeps the application alive when each test's main window is destroyed.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        m_Folder = std::make_unique<tembusa::test::TempFolder>();
        // The workbench folder is pointed at the temporary folder, and any engine left over from
        // an earlier test is dropped before the new database exists.
        OverrideWorkbenchFolder(m_Folder->path());
        ReleaseEngine();
        m_Db = tembusa::test::CreateKamus(m_Folder->path());
        QVERIFY(QFile::exists(m_Db));
        tembusa::test::ExecSql(m_Db, kRows);
        m_Ui = std::make_unique<tembusa::ScriptedUi>();
        // The scope refers to m_Ui, so cleanup() destroys it before m_Ui.
        m_UiScope = std::make_unique<tembusa::ScriptedUi::Scope>(*m_Ui);
        m_Desktop = std::make_unique<FakeDesktop>();
        m_Frame = std::make_unique<MDIForm1>(*m_Desktop);
        m_Frame->show();
        // cursorRect and popups need a shown, exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(m_Frame.get()));
    }

    void cleanup()
    {
        // A menu left open by a failed test would otherwise be found as the next test's active
        // popup.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // The frame holds a reference to the desktop, so it goes first; the engine is then
        // released while the database folder still exists.
        m_Frame.reset();
        ReleaseEngine();
        m_UiScope.reset();
        m_Ui.reset();
        m_Desktop.reset();
        // An empty path ends the override before the folder is deleted.
        OverrideWorkbenchFolder(QString());
        m_Folder.reset();
    }

    void rightClickChoosesAnotherMeaningInOneUndoStep()
    {
        frmDoc* doc = Translate(QStringLiteral("Good book. Read book. I read good book."));
        const QString before = doc->tgt()->Text();
        // "Read" and "read" both become forms of "membaca", so "embaca" matches twice whatever the
        // capital.
        QVERIFY2(before.count(QStringLiteral("embaca")) == 2, qPrintable(before));

        // Edit > Word Meanings brings the same menu up at the caret.
        QTextCursor caret(doc->tgt()->document());
        caret.setPosition(int(before.indexOf(QStringLiteral("buku"))));
        doc->tgt()->setTextCursor(caret);
        QVERIFY(m_Frame->mnMeanings()->isEnabled());
        m_Frame->mnMeanings()->trigger();
        auto* atCaret = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(atCaret);
        QVERIFY(ActionNamed(atCaret, QStringLiteral("Show in the &source")));
        atCaret->close();

        // The second "membaca", in the middle of its sentence.
        QMenu* menu = RightClick(doc, QStringLiteral("membaca"), 1);
        QVERIFY(menu);
        // Only the first four entries are checked: the other meaning, "Change all" with its count
        // of 2, adding a meaning and the source word.
        QCOMPARE(ActionTexts(menu).mid(0, 4),
                 (QStringList{"baca", "Change &all 2 in this document", "Add a &meaning...",
                              "Show in the &source"}));
        ActionNamed(menu, QStringLiteral("baca"))->trigger();
        menu->close();

        // indexOf is case-sensitive here, so it finds the same lowercase occurrence that was
        // clicked, and 7 is the length of "membaca".
        const qsizetype at = before.indexOf(QStringLiteral("membaca"));
        QString expected = before;
        expected.replace(at, 7, QStringLiteral("baca"));
        QCOMPARE(doc->tgt()->Text(), expected);
        QVERIFY(doc->Changed());
        // The chosen meaning's column gains one count, and the original column stays at 0.
        QCOMPARE(Stat(QStringLiteral("read"), 2), 1);
        QCOMPARE(Stat(QStringLiteral("read"), 1), 0);

        // The replacement is one undo step.
        doc->tgt()->undo();
        QCOMPARE(doc->tgt()->Text(), before);

        // The choice counts: the next run with Use Statistic takes it.
        Rerun();
        QCOMPARE(doc->tgt()->Text().count(QStringLiteral("membaca"), Qt::CaseInsensitive), 0);
        QCOMPARE(doc->tgt()->Text().count(QStringLiteral("aca")), 2);
    }

    void changeAllReplacesEverySameSourceWord()
    {
        frmDoc* doc = Translate(QStringLiteral("Read book. I read good book."));
        const QString before = doc->tgt()->Text();
        // The position of the lowercase "membaca" builds the same menu a right click there would.
        QMenu* menu = doc->CreateWordMenu(qint32(before.indexOf(QStringLiteral("membaca"))));
        QMenu* all = menu->findChild<QMenu*>(QStringLiteral("ChangeAll"));
        QVERIFY(all);
        QCOMPARE(ActionTexts(all), (QStringList{"membaca", "baca"}));
        ActionNamed(all, QStringLiteral("baca"))->trigger();
        delete menu;

        QString expected = before;
        // Both capitalisations are replaced, because change all covers every occurrence of the
        // same source word.
        expected.replace(QStringLiteral("Membaca"), QStringLiteral("Baca"));
        expected.replace(QStringLiteral("membaca"), QStringLiteral("baca"));
        QCOMPARE(doc->tgt()->Text(), expected);
        // Each replaced occurrence is counted, which gives 2.
        QCOMPARE(Stat(QStringLiteral("read"), 2), 2);
        doc->tgt()->undo();
        QCOMPARE(doc->tgt()->Text(), before);

        // While a run goes on the menu holds the edit commands only.
        QSignalSpy ended(&m_Frame->Run(), &TranslationRun::Ended);
        // The run is started without waiting, so the menu can be checked while it runs.
        m_Frame->Button(QStringLiteral("start"))->trigger();
        QVERIFY(m_Frame->Run().Running());
        QVERIFY(!m_Frame->mnMeanings()->isEnabled());
        menu = doc->CreateWordMenu(0);
        QVERIFY(!ActionNamed(menu, QStringLiteral("Show in the &source")));
        delete menu;
        // The run must end before cleanup destroys the frame.
        QVERIFY(ended.wait(30000));
    }

    void wordMenuFollowsEditsOfTheTranslation()
    {
        frmDoc* doc = Translate(QStringLiteral("Good book. I read book."));
        const QString before = doc->tgt()->Text();
        // Typed text before the word moves it.
        QTextCursor typing(doc->tgt()->document());
        // A new cursor starts at position 0, so these five characters shift every later word.
        typing.insertText(QStringLiteral("Nah, "));
        QMenu* menu = RightClick(doc, QStringLiteral("membaca"));
        QVERIFY(menu);
        ActionNamed(menu, QStringLiteral("baca"))->trigger();
        menu->close();
        QCOMPARE(doc->tgt()->Text(),
                 QStringLiteral("Nah, ") +
                     QString(before).replace(QStringLiteral("membaca"), QStringLiteral("baca")));

        // A word edited by hand is the user's: it has no meanings to offer.
        const qsizetype at = doc->tgt()->Text().indexOf(QStringLiteral("baca"));
        QTextCursor inside(doc->tgt()->document());
        // At + 2 splits "baca" into "ba" x "ca", so the word no longer matches any meaning.
        inside.setPosition(int(at) + 2);
        inside.insertText(QStringLiteral("x"));
        menu = doc->CreateWordMenu(qint32(at) + 1);
        QVERIFY(!ActionNamed(menu, QStringLiteral("Add a &meaning...")));
        QVERIFY(!ActionNamed(menu, QStringLiteral("membaca")));
        delete menu;
    }

    void addAMeaningStoresItInAFreeColumnAndAppliesIt()
    {
        frmDoc* doc = Translate(QStringLiteral("Good book."));
        m_Desktop->meaningAnswers = {{QStringLiteral("kitab")}};
        QMenu* menu = RightClick(doc, QStringLiteral("buku"));
        QVERIFY(menu);
        ActionNamed(menu, QStringLiteral("Add a &meaning..."))->trigger();
        menu->close();
        // The word is asked with 1 as the most value.
        QCOMPARE(m_Desktop->meaningWords, QStringList{QStringLiteral("book|1")});
        QVERIFY2(doc->tgt()->Text().contains(QStringLiteral("kitab")),
                 qPrintable(doc->tgt()->Text()));
        // The new meaning lands in Indo5, not the first empty column after Indo1, and Stat5 counts
        // the choice once.
        QCOMPARE(tembusa::test::QueryValue(
                     m_Db, QStringLiteral("SELECT Indo5 FROM [indo-data] WHERE English='book'")),
                 QVariant(QStringLiteral("kitab")));
        QCOMPARE(Stat(QStringLiteral("book"), 5), 1);

        // "Show in the source" selects the word it came from.
        menu = RightClick(doc, QStringLiteral("kitab"));
        QVERIFY(menu);
        ActionNamed(menu, QStringLiteral("Show in the &source"))->trigger();
        menu->close();
        QCOMPARE(doc->Src()->textCursor().selectedText(), QStringLiteral("book"));
    }

    void addAMeaningToAFullRowAsksWhichOneItReplaces()
    {
        // Every Indo column is filled, and Stat3 starts at 7 so the reset of its count can be
        // seen.
        tembusa::test::ExecSql(
            m_Db, QStringLiteral("INSERT INTO [indo-data](English, Indo1, Indo2, Indo3, Indo4, "
                                 "Indo5, Stat3) VALUES ('he','dia','ia','beliau','engkau','kau',"
                                 "7);"));
        frmDoc* doc = Translate(QStringLiteral("He reads."));
        const auto indo3 = [&] {
            return tembusa::test::QueryValue(
                m_Db, QStringLiteral("SELECT Indo3 FROM [indo-data] WHERE English='he'"));
        };

        // Cancelled: the five meanings stay and the translation too.
        const QString before = doc->tgt()->Text();
        // The choice queue is empty, so AskChoice answers Cancel.
        m_Desktop->meaningAnswers = {{QStringLiteral("baginda")}};
        QMenu* menu = RightClick(doc, QStringLiteral("beliau"));
        QVERIFY(menu);
        ActionNamed(menu, QStringLiteral("Add a &meaning..."))->trigger();
        menu->close();
        QCOMPARE(m_Desktop->choices,
                 QStringList{QStringLiteral("\"he\" has five meanings already. Which one does "
                                            "\"baginda\" replace?|1) dia|2) ia|3) beliau|"
                                            "4) engkau|5) kau")});
        QCOMPARE(indo3(), QVariant(QStringLiteral("beliau")));
        QCOMPARE(doc->tgt()->Text(), before);

        // The third named: it takes the new meaning, counted once as chosen.
        m_Desktop->meaningAnswers = {{QStringLiteral("baginda")}};
        // The index is zero-based: 2 names the third item, "3) beliau".
        m_Desktop->choiceAnswers = {2};
        menu = RightClick(doc, QStringLiteral("beliau"));
        QVERIFY(menu);
        ActionNamed(menu, QStringLiteral("Add a &meaning..."))->trigger();
        menu->close();
        QCOMPARE(indo3(), QVariant(QStringLiteral("baginda")));
        // The replaced meaning's old count of 7 becomes 1.
        QCOMPARE(Stat(QStringLiteral("he"), 3), 1);
        // The meaning opens the sentence, so it comes out capitalised.
        QVERIFY2(doc->tgt()->Text().startsWith(QStringLiteral("Baginda")),
                 qPrintable(doc->tgt()->Text()));
        QVERIFY(m_Desktop->criticals.isEmpty());
    }

    void unknownPageCountsWordsAndLearnsThem()
    {
        // The text has 8 words: "Xyzzy" appears 4 times in two capitalisations and "plugh" once,
        // and the only known words are "good" (twice) and "book".
        frmDoc* doc = Translate(QStringLiteral("Good plugh. Xyzzy book. Good xyzzy. Xyzzy xyzzy."));
        QListWidget* unlst = Nav()->unlst();
        QCOMPARE(unlst->count(), 2);
        // The list shows the spelling seen first, with all four occurrences counted as one entry,
        // and sorts it ahead of "plugh".
        QCOMPARE(unlst->item(0)->text(), QStringLiteral("Xyzzy"));
        QCOMPARE(unlst->item(0)->data(frmNav::kCountRole).toInt(), 4);
        QCOMPARE(unlst->item(1)->text(), QStringLiteral("plugh"));
        QCOMPARE(unlst->item(1)->data(frmNav::kCountRole).toInt(), 1);
        QVERIFY2(unlst->item(0)->toolTip().contains(QStringLiteral("Xyzzy book.")),
                 qPrintable(unlst->item(0)->toolTip()));
        // 8 words, 5 of them unknown.
        QVERIFY(m_Frame->Coverage()->isVisibleTo(m_Frame.get()));
        // 3 known out of 8 words gives 37.5%.
        QCOMPARE(m_Frame->Coverage()->text(), QStringLiteral("Known: 37.5% (3 of 8 words)"));

        // Selecting a word selects its first occurrence.
        unlst->setCurrentRow(1);
        // "Good " is 5 characters, so "plugh" starts at offset 5; "Good plugh. " is 12, where the
        // first "Xyzzy" starts.
        QCOMPARE(doc->Src()->textCursor().selectionStart(), 5);
        QCOMPARE(doc->Src()->textCursor().selectedText(), QStringLiteral("plugh"));
        unlst->setCurrentRow(0);
        QCOMPARE(doc->Src()->textCursor().selectionStart(), 12);

        // Cancel stores nothing; meanings store the word, which leaves the list.
        QTest::mouseClick(Nav()->cmdAddMeaning(), Qt::LeftButton);
        QCOMPARE(unlst->count(), 2);
        m_Desktop->meaningAnswers = {{QStringLiteral("sihir"), QStringLiteral("ajaib")}};
        QTest::mouseClick(Nav()->cmdAddMeaning(), Qt::LeftButton);
        // The cancelled click is recorded too, so the same word is asked twice, with 5 as the most
        // value.
        QCOMPARE(m_Desktop->meaningWords,
                 (QStringList{QStringLiteral("Xyzzy|5"), QStringLiteral("Xyzzy|5")}));
        QCOMPARE(unlst->count(), 1);
        QCOMPARE(unlst->item(0)->text(), QStringLiteral("plugh"));
        QVERIFY(m_Desktop->criticals.isEmpty());

        // The next run translates it.
        Rerun();
        QVERIFY2(doc->tgt()->Text().contains(QStringLiteral("sihir"), Qt::CaseInsensitive),
                 qPrintable(doc->tgt()->Text()));
        // With "Xyzzy" known, 7 of the 8 words are known, which gives 87.5%.
        QCOMPARE(m_Frame->Coverage()->text(), QStringLiteral("Known: 87.5% (7 of 8 words)"));
    }
};

// The moc include below is needed because PostEditTest declares Q_OBJECT in this .cpp file.
QTEST_MAIN(PostEditTest)
#include "PostEditTest.moc"
