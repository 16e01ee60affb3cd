// SPDX-License-Identifier: GPL-3.0-or-later
// The document set through the frame: slots, tabs, opening, saving, closing
// and the recent-file list.
#include "FakeDesktop.h"
#include "RecordingUi.h"

#include "workbench/DocSlots.h"
#include "workbench/Engine.h"
#include "workbench/FilePaths.h"
#include "workbench/ui/MDIForm1.h"
#include "workbench/ui/ModMDI.h"
#include "workbench/ui/TextPane.h"
#include "workbench/ui/frmDoc.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

using namespace rumbela;
using rumbela::test::FakeDesktop;

namespace {

// Builds one recent.rct record as the tests expect it: the UTF-8 length in two bytes, low byte
// first, then the UTF-8 bytes. For example, "/x/a.txt" gives 08 00 followed by its 8 bytes.
QByteArray Entry(const QString& path)
{
    const QByteArray utf8 = path.toUtf8();
    return QByteArray(1, char(utf8.size() & 0xFF)) + QByteArray(1, char(utf8.size() >> 8)) + utf8;
}

} // namespace

// init starts each test with an empty temporary workbench folder, a fresh fake desktop and a shown
// frame holding no documents.
class DocumentSetTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_Dir;
    std::unique_ptr<FakeDesktop> m_Desktop;
    std::unique_ptr<MDIForm1> m_Frame;

    // Both go through m_Frame, so they reach the new frame after MakeFrame replaces it.
    ModMDI& Docs() { return m_Frame->Docs(); }
    DocSlots& Slots() { return m_Frame->Docs().Slots(); }

    QString Path(const QString& name) const { return m_Dir->filePath(name); }

    // Failing to write a fixture aborts the run. The full path returned is what captions and
    // recorded questions are compared with.
    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write a fixture file");
        file.write(bytes);
        return file.fileName();
    }

    // A file that cannot be read compares as empty, as a missing one does.
    QByteArray ReadFile(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Replaces any earlier frame. The frame reads recent.rct from the folder when it is built, so
    // fixtures must be written before the call.
    void MakeFrame()
    {
        m_Frame = std::make_unique<MDIForm1>(*m_Desktop);
        m_Frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Frame.get()));
    }

    // The data each tab carries, such as "key1" for slot 1, in tab order.
    QStringList TabKeys() const
    {
        QStringList keys;
        for (int i = 0; i < m_Frame->tb()->count(); ++i)
            keys.append(m_Frame->tb()->tabData(i).toString());
        return keys;
    }

    // The visible text of each tab, in tab order: the file name for a file, the caption for an
    // untitled document.
    QStringList TabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < m_Frame->tb()->count(); ++i)
            texts.append(m_Frame->tb()->tabText(i));
        return texts;
    }

    // Null when no window is active or when the active window's widget is not a frmDoc.
    frmDoc* ActiveDoc() const
    {
        QMdiSubWindow* window = m_Frame->mdiArea()->activeSubWindow();
        return window ? qobject_cast<frmDoc*>(window->widget()) : nullptr;
    }

private Q_SLOTS:
    // The folder override keeps recent.rct and the other workbench files in the temporary
    // directory. The engine is released so that none carries over from an earlier test.
    void init()
    {
        m_Dir = std::make_unique<QTemporaryDir>();
        OverrideWorkbenchFolder(m_Dir->path());
        ReleaseEngine();
        m_Desktop = std::make_unique<FakeDesktop>();
        MakeFrame();
    }

    // The frame is destroyed before the desktop it was built with, and the override is cleared
    // before the folder goes.
    void cleanup()
    {
        m_Frame.reset();
        m_Desktop.reset();
        ReleaseEngine();
        OverrideWorkbenchFolder(QString());
        m_Dir.reset();
    }

    // The first document takes slot 1, which shows in its tag, its caption number and its tab key.
    // With a document open, start and close are enabled and stop is not.
    void firstNewDocumentTakesSlotOne()
    {
        Docs().FileNew();
        frmDoc* doc = Docs().Current();
        QVERIFY(doc);
        QCOMPARE(Slots().CurrentDoc(), qint16(1));
        QCOMPARE(doc->Tag(), QStringLiteral("1"));
        QCOMPARE(doc->Caption(), QStringLiteral("Untitled 1"));
        QCOMPARE(TabKeys(), QStringList{"key1"});
        QCOMPARE(TabTexts(), QStringList{"Untitled 1"});
        QVERIFY(m_Frame->Button(QStringLiteral("start"))->isEnabled());
        QVERIFY(m_Frame->Button(QStringLiteral("close"))->isEnabled());
        QVERIFY(!m_Frame->Button(QStringLiteral("stop"))->isEnabled());
    }

    void newDocumentReusesTheClosedSlot()
    {
        const QString a = WriteFile(QStringLiteral("a.txt"), "alpha");
        const QString b = WriteFile(QStringLiteral("b.txt"), "beta");
        // a takes slot 1 and b slot 2. Closing a leaves b active, and the next new document fills
        // the lowest free slot, 1, as a blank untitled document.
        Docs().OpenFile(a);
        Docs().OpenFile(b);
        Docs().ActivateDoc(1);
        Docs().CloseDoc();
        QCOMPARE(Slots().CurrentDoc(), qint16(2)); // the frame activated b
        Docs().FileNew();
        frmDoc* doc = Docs().Current();
        QCOMPARE(Slots().CurrentDoc(), qint16(1));
        QCOMPARE(doc->Caption(), QStringLiteral("Untitled 1"));
        QVERIFY(!doc->IsFile());
        QVERIFY(doc->filename().isEmpty());
        QVERIFY(doc->Src()->Text().isEmpty());
        QCOMPARE(TabKeys(), (QStringList{"key1", "key2"}));
        // Tabs follow slot order, not creation order, and a file's tab shows only its file name.
        QCOMPARE(TabTexts(), (QStringList{"Untitled 1", "b.txt"}));
    }

    void tabsStayInSlotOrder()
    {
        // Four new documents take slots 1 to 4. Closing 2 and 3 leaves key1 and key4. Each later
        // document fills the lowest free slot, and its tab is inserted in slot order rather than
        // appended.
        for (int i = 0; i < 4; ++i)
            Docs().FileNew();
        Docs().Document(2)->Window()->close();
        Docs().Document(3)->Window()->close();
        QCOMPARE(TabKeys(), (QStringList{"key1", "key4"}));
        Docs().FileNew();
        QCOMPARE(TabKeys(), (QStringList{"key1", "key2", "key4"}));
        Docs().FileNew();
        QCOMPARE(TabKeys(), (QStringList{"key1", "key2", "key3", "key4"}));
        // The last new document is slot 3, at tab index 2, and its tooltip is its caption.
        QCOMPARE(m_Frame->tb()->currentIndex(), 2);
        QCOMPARE(m_Frame->tb()->tabToolTip(2), QStringLiteral("Untitled 3"));
    }

    void openingAnOpenPathActivatesIt()
    {
        const QString a = WriteFile(QStringLiteral("story.txt"), "The old man.\r\nA river.");
        Docs().OpenFile(a);
        frmDoc* first = Docs().Current();
        // The file's CRLF arrives as a single LF in the source pane. The tab text is the file name
        // and its tooltip is the full path.
        QCOMPARE(first->Src()->Text(), QStringLiteral("The old man.\nA river."));
        QCOMPARE(m_Frame->tb()->tabText(0), QStringLiteral("story.txt"));
        QCOMPARE(m_Frame->tb()->tabToolTip(0), a);
        Docs().FileNew();
        QCOMPARE(Slots().CurrentDoc(), qint16(2));

        // Opening the same path again activates slot 1 without adding a window, so the count stays
        // at two slots and two windows.
        Docs().OpenFile(a);
        QCOMPARE(Slots().CurrentDoc(), qint16(1));
        QCOMPARE(ActiveDoc(), first);
        QCOMPARE(Slots().Count(), qint16(2));
        QCOMPARE(m_Frame->mdiArea()->subWindowList().size(), 2);

        // Another letter case is another file to the system.
        const QString upper = Path(QStringLiteral("STORY.txt"));
        // The upper-case path does not exist, so the creation question comes. It is answered Yes
        // and the document takes slot 3.
        m_Desktop->yesNoAnswers = {true};
        Docs().OpenFile(upper);
        QCOMPARE(Slots().CurrentDoc(), qint16(3));
        QCOMPARE(m_Frame->mdiArea()->subWindowList().size(), 3);
    }

    // Both rows ask exactly one question and show no error. The file is never created, even on
    // Yes, which only binds a document to the path.
    void missingFileAsksToCreateIt_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No opens nothing") << false;
        QTest::newRow("Yes opens an empty document bound to the path") << true;
    }
    void missingFileAsksToCreateIt()
    {
        QFETCH(bool, yes);
        const QString path = Path(QStringLiteral("new.txt"));
        m_Desktop->yesNoAnswers = {yes};
        Docs().OpenFile(path);
        // The recorded question is "Create File|" followed by the message naming the full path.
        QCOMPARE(m_Desktop->questions,
                 QStringList{QStringLiteral("Create File|The file: ") + path +
                             QStringLiteral("\ndoes not exist. Do you wish to create it?")});
        QCOMPARE(m_Desktop->criticals, QStringList());
        QVERIFY(!QFile::exists(path));
        if (!yes) {
            // No leaves no window and no slot in use.
            QVERIFY(m_Frame->mdiArea()->subWindowList().isEmpty());
            QCOMPARE(Slots().Count(), qint16(0));
            return;
        }
        frmDoc* doc = Docs().Current();
        QVERIFY(doc);
        // The caption is the full path, and the document counts as a file even though nothing is
        // on disk.
        QCOMPARE(doc->Caption(), path);
        QVERIFY(doc->IsFile());
        QVERIFY(doc->Src()->Text().isEmpty());
    }

    void unreadableFileIsReportedAndOpensEmpty()
    {
        // The path is a folder, so it exists but cannot be read as a file. One Yes is queued in
        // case a question is asked.
        const QString folder = Path(QStringLiteral("sub"));
        QVERIFY(QDir().mkdir(folder));
        m_Desktop->yesNoAnswers = {true};
        Docs().OpenFile(folder);
        QVERIFY(Docs().Current());
        // The document still opens, and exactly one error box appears. Its title and message begin
        // with the same error text, and the message names the folder.
        QCOMPARE(m_Desktop->criticals.size(), 1);
        QVERIFY(m_Desktop->criticals[0].startsWith(QStringLiteral("Error: 75|Error: 75\n")));
        QVERIFY(m_Desktop->criticals[0].contains(folder));
    }

    void openCommandFillsTheRecentList()
    {
        // Before any open command no dialog has run, and all six recent items are hidden.
        QCOMPARE(m_Desktop->openDialogs.size(), 0);
        // An empty list shows no item.
        for (int k = 0; k < 6; ++k)
            QVERIFY(!m_Frame->mnuRec(k)->isVisible());

        QStringList paths;
        // Seven files, 1&.txt to 7&.txt, are opened through the open button with one queued answer
        // each. The & is a character Qt menus treat as a shortcut marker, and the first item's
        // text is compared with PathCaption of its path rather than with the raw path.
        for (int i = 1; i <= 7; ++i) {
            paths.append(WriteFile(QStringLiteral("%1&.txt").arg(i), "x"));
            m_Desktop->openAnswers.append(paths.last());
            m_Frame->Button(QStringLiteral("open"))->trigger();
        }
        // The first dialog's title and filter list, joined by '|'.
        QCOMPARE(m_Desktop->openDialogs[0],
                 QStringLiteral("Open a document...|All Files (*);;All Supported Files (*.txt "
                                "*.htm *.html);;Text Files (*.txt);;Html Files (*.html *.htm)"));
        // The list keeps six entries, newest first: paths[6] down to paths[1], with paths[0], the
        // first opened, dropped. The file holds one Entry record per item in that order.
        QByteArray expected;
        for (int i = 6; i >= 1; --i)
            expected += Entry(paths[i]);
        QCOMPARE(ReadFile(Path(QStringLiteral("recent.rct"))), expected);
        // Item k carries paths[6 - k] as its data, so item 0 is the last file opened.
        for (int k = 0; k < 6; ++k) {
            QVERIFY(m_Frame->mnuRec(k)->isVisible());
            QCOMPARE(m_Frame->mnuRec(k)->data().toString(), paths[6 - k]);
        }
        QCOMPARE(m_Frame->mnuRec(0)->text(), PathCaption(paths[6]));

        // A cancelled dialog leaves the list; a recent item opens its path.
        m_Frame->Button(QStringLiteral("open"))->trigger();
        // No answer is left in the queue, so this dialog returns nothing and the list file stays
        // byte for byte the same.
        QCOMPARE(ReadFile(Path(QStringLiteral("recent.rct"))), expected);
        Docs().CloseAllDocs();
        // With every document closed, item 2 (paths[4]) opens its path. Opening through a recent
        // item leaves the list order as it was.
        m_Frame->mnuRec(2)->trigger();
        QCOMPARE(Docs().Current()->Caption(), paths[4]);
        QCOMPARE(ReadFile(Path(QStringLiteral("recent.rct"))), expected);

        // Opening a listed file again moves it to the top instead of listing it twice.
        m_Desktop->openAnswers.append(paths[3]);
        // paths[3] moves from fourth place to the top and the rest shift down: 6,5,4,3,2,1 becomes
        // 3,6,5,4,2,1. The file is rewritten in the same order.
        m_Frame->Button(QStringLiteral("open"))->trigger();
        const int order[] = {3, 6, 5, 4, 2, 1};
        for (int k = 0; k < 6; ++k)
            QCOMPARE(m_Frame->mnuRec(k)->data().toString(), paths[order[k]]);
        QByteArray reordered;
        for (int i : order)
            reordered += Entry(paths[i]);
        QCOMPARE(ReadFile(Path(QStringLiteral("recent.rct"))), reordered);
    }

    void recentListIsReadAtStart_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("captions");
        // In the damaged row the second record's length bytes F0 FF read as 65520, far more than
        // the two bytes that follow. Reading therefore stops after the first record.
        QTest::newRow("0 bytes") << QByteArray() << QStringList{};
        QTest::newRow("two entries")
            << Entry("/x/a.txt") + Entry("/x/b.txt") << QStringList{"/x/a.txt", "/x/b.txt"};
        QTest::newRow("damaged length")
            << Entry("/x/a.txt") + QByteArray("\xf0\xff/x", 4) << QStringList{"/x/a.txt"};
    }
    void recentListIsReadAtStart()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, captions);
        // Written before MakeFrame replaces the frame from init, because a frame reads the list
        // when it is built.
        WriteFile(QStringLiteral("recent.rct"), bytes);
        MakeFrame();
        QStringList shown;
        for (int k = 0; k < 6; ++k) {
            if (m_Frame->mnuRec(k)->isVisible())
                shown.append(m_Frame->mnuRec(k)->text());
        }
        QCOMPARE(shown, captions);
        // An empty list disables the menu; its hidden first item opens nothing.
        const auto* recentMenu = m_Frame->findChild<QMenu*>(QStringLiteral("mnRecent"));
        QCOMPARE(recentMenu->menuAction()->isEnabled(), !captions.isEmpty());
        // Triggering the hidden first item must do nothing when the list is empty: no question and
        // no window.
        m_Frame->mnuRec(0)->trigger();
        if (captions.isEmpty()) {
            QCOMPARE(m_Desktop->Asked(), 0);
            QVERIFY(m_Frame->mdiArea()->subWindowList().isEmpty());
        }
    }

    void saveAllSavesOpenSlotsAndReactivates()
    {
        // Three files take slots 1 to 3. Slot 2's window is closed before saving, and slot 1 is
        // made active so the test can see Save All return to it.
        const QString paths[] = {WriteFile(QStringLiteral("1.txt"), "one"),
                                 WriteFile(QStringLiteral("2.txt"), "two"),
                                 WriteFile(QStringLiteral("3.txt"), "three")};
        for (const QString& path : paths)
            Docs().OpenFile(path);
        Docs().Document(1)->tgt()->Text(QStringLiteral("satu"));
        Docs().Document(3)->tgt()->Text(QStringLiteral("tiga\nempat"));
        Docs().Document(2)->Window()->close();
        Docs().ActivateDoc(1);

        // Save All writes each open document's translation over its file. 2.txt keeps "two"
        // because its document was closed, and the line break in 3.txt is written as a single LF.
        m_Frame->Button(QStringLiteral("saveall"))->trigger();
        QCOMPARE(ReadFile(paths[0]), QByteArray("satu"));
        QCOMPARE(ReadFile(paths[1]), QByteArray("two"));
        QCOMPARE(ReadFile(paths[2]), QByteArray("tiga\nempat"));
        // After saving, the document that was active before Save All is active again, both by slot
        // and by window.
        QCOMPARE(Slots().CurrentDoc(), qint16(1));
        QCOMPARE(ActiveDoc(), Docs().Document(1));
        QCOMPARE(m_Desktop->Asked(), 0);
    }

    void savingNeverReplacesABackup()
    {
        const QString path = WriteFile(QStringLiteral("story.txt"), "The English source.");
        const QString bak = path + QStringLiteral(".bak");
        Docs().OpenFile(path);
        Docs().Current()->tgt()->Text(QStringLiteral("Sumber bahasa Inggris."));
        // The first save writes the translation to the file and keeps the earlier content as
        // story.txt.bak.
        Docs().SaveAllDocs();
        QCOMPARE(ReadFile(path), QByteArray("Sumber bahasa Inggris."));
        QCOMPARE(ReadFile(bak), QByteArray("The English source."));
        QCOMPARE(m_Frame->statusBar()->currentMessage(),
                 QStringLiteral("Saved the translation to %1; the earlier file is kept as "
                                "story.txt.bak.")
                     .arg(path));

        // Closed and opened again, the document shows the translation as its
        // source and has no translation: Save All asks, and No keeps all.
        Docs().CloseDoc();
        Docs().OpenFile(path);
        // The empty translation would replace a non-empty file, so Save All asks exactly once. The
        // file stays as it was and no further backup is made.
        Docs().SaveAllDocs();
        QCOMPARE(m_Desktop->questions,
                 QStringList{QStringLiteral("(No) Save Document|The translation is empty, and ") +
                             path +
                             QStringLiteral(" is not.\nDo you want to replace the file with an "
                                            "empty one?")});
        QCOMPARE(ReadFile(path), QByteArray("Sumber bahasa Inggris."));
        QVERIFY(!QFile::exists(bak + QStringLiteral(".1")));

        // A save of this window keeps the file's content under the next name;
        // its later saves add no more backups.
        Docs().Current()->tgt()->Text(QStringLiteral("Lagi."));
        // Because .bak is taken, this window's first save keeps the file's content as
        // story.txt.bak.1. Its second save writes the file with no new backup, so .bak and .bak.1
        // stay unchanged.
        Docs().SaveFile();
        Docs().Current()->tgt()->Text(QStringLiteral("Lagi dan lagi."));
        Docs().SaveFile();
        QCOMPARE(ReadFile(path), QByteArray("Lagi dan lagi."));
        QCOMPARE(ReadFile(bak), QByteArray("The English source."));
        QCOMPARE(ReadFile(bak + QStringLiteral(".1")), QByteArray("Sumber bahasa Inggris."));
        QVERIFY(!QFile::exists(bak + QStringLiteral(".2")));
        QCOMPARE(m_Desktop->criticals, QStringList());
    }

    void emptyTranslationReplacesAFileOnlyWhenTheUserAgrees_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QByteArray>("saved");
        // A non-empty file leads to a question: No keeps "text", Yes empties the file. An empty
        // file has nothing to lose, so it is written without asking.
        QTest::newRow("non-empty file, No")
            << QByteArray("text") << false << true << QByteArray("text");
        QTest::newRow("non-empty file, Yes") << QByteArray("text") << true << true << QByteArray();
        QTest::newRow("empty file: nothing to lose")
            << QByteArray() << false << false << QByteArray();
    }
    void emptyTranslationReplacesAFileOnlyWhenTheUserAgrees()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(QByteArray, saved);
        const QString path = WriteFile(QStringLiteral("e.txt"), content);
        Docs().OpenFile(path);
        // Editing the source marks the document changed while its translation stays empty.
        Docs().Current()->Src()->insertPlainText(QStringLiteral(" edited"));
        m_Desktop->yesNoAnswers = {answer};
        Docs().SaveFile();
        QCOMPARE(m_Desktop->questions.size(), asked ? 1 : 0);
        QCOMPARE(ReadFile(path), saved);
        // Only a save that happened unmarks the document and keeps a backup.
        const bool written = !asked || answer;
        // For the row "non-empty file, No", asked is true and answer is false, so written is
        // false: the document stays changed and no .bak appears.
        QCOMPARE(Docs().Current()->Changed(), !written);
        QCOMPARE(QFile::exists(path + QStringLiteral(".bak")), written);
    }

    void editsAndTranslationsMarkTheDocumentUntilSaved()
    {
        const QString path = WriteFile(QStringLiteral("m.txt"), "Source.");
        Docs().OpenFile(path);
        frmDoc* doc = Docs().Current();
        // The changed state shows on the tab icon, so the icon is compared as a 16x16 image before
        // and after.
        const auto image = [this] {
            return m_Frame->tb()->tabIcon(0).pixmap(16, 16).toImage();
        };
        const QImage unchanged = image();
        QVERIFY(!doc->Changed());
        QVERIFY(!doc->Window()->isWindowModified());

        // Typing in the translation pane marks the document, its window and its title. "[*]" is
        // the placeholder Qt replaces with the modified mark.
        QTest::keyClicks(doc->tgt(), QStringLiteral("Sumber."));
        QVERIFY(doc->Changed());
        QVERIFY(doc->Window()->isWindowModified());
        QVERIFY(doc->windowTitle().endsWith(QStringLiteral("[*]")));
        QVERIFY(image() != unchanged);

        // Saving clears every mark, and the icon matches the unchanged image again.
        Docs().SaveFile();
        QVERIFY(!doc->Changed());
        QVERIFY(!doc->Window()->isWindowModified());
        QCOMPARE(image(), unchanged);

        // Undo back to the saved text still leaves a change since the save.
        QTest::keyClicks(doc->Src(), QStringLiteral("x"));
        QVERIFY(doc->Changed());
        // Undoing the typed x brings back the saved text, yet the document stays changed.
        doc->Src()->undo();
        QVERIFY(doc->Changed());
        // A reload of an edited source asks first; No keeps the edit.
        m_Frame->Button(QStringLiteral("reload"))->trigger();
        // Exactly one question, and it begins with "(No) Reload|".
        QCOMPARE(m_Desktop->questions.size(), 1);
        QVERIFY(m_Desktop->questions[0].startsWith(QStringLiteral("(No) Reload|")));
    }

    // Each of six ways of closing is crossed with Save, Discard and Cancel, giving eighteen rows.
    // Two tabs exist before closing: an untitled one and c.txt.
    void closingAChangedDocumentAsks_data()
    {
        using Choice = Desktop::SaveChoice;
        QTest::addColumn<QString>("how");
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("tabsLeft");
        // How, and the tabs left when it closes what it closes.
        const std::pair<const char*, int> ways[] = {{"close button", 1}, {"window close", 1},
                                                    {"Ctrl+W", 1},       {"Close All", 0},
                                                    {"frame close", 0},  {"Exit", 2}};
        // The ways that close one document leave the untitled tab, and Close All and frame close
        // leave none. Exit leaves both because it ends the program without closing windows. Cancel
        // always leaves 2 tabs and an unchanged file, and Save writes the typed translation.
        for (const auto& [how, left] : ways) {
            const QString name = QString::fromLatin1(how);
            QTest::newRow(qPrintable(name + QStringLiteral(", Save")))
                << name << Choice::Save << true << QByteArray("terjemahan") << left;
            QTest::newRow(qPrintable(name + QStringLiteral(", Discard")))
                << name << Choice::Discard << true << QByteArray("text") << left;
            QTest::newRow(qPrintable(name + QStringLiteral(", Cancel")))
                << name << Choice::Cancel << false << QByteArray("text") << 2;
        }
    }
    void closingAChangedDocumentAsks()
    {
        QFETCH(QString, how);
        QFETCH(Desktop::SaveChoice, choice);
        QFETCH(bool, closed);
        QFETCH(QByteArray, saved);
        QFETCH(int, tabsLeft);
        const QString path = WriteFile(QStringLiteral("c.txt"), "text");
        Docs().FileNew(); // unchanged: never asked about
        Docs().OpenFile(path);
        frmDoc* doc = Docs().Current();
        QTest::keyClicks(doc->tgt(), QStringLiteral("terjemahan"));
        // One choice is queued for the single save question expected.
        m_Desktop->saveChoices = {choice};

        // Each branch is one of the ways named in the data; anything not matched is Exit.
        if (how == QStringLiteral("close button"))
            m_Frame->Button(QStringLiteral("close"))->trigger();
        else if (how == QStringLiteral("window close"))
            doc->Window()->close();
        else if (how == QStringLiteral("Ctrl+W"))
            QTest::keyClick(doc->tgt(), Qt::Key_W, Qt::ControlModifier);
        else if (how == QStringLiteral("Close All"))
            m_Frame->findChild<QAction*>(QStringLiteral("mnCloseAll"))->trigger();
        else if (how == QStringLiteral("frame close"))
            m_Frame->close();
        else
            m_Frame->findChild<QAction*>(QStringLiteral("mnExit"))->trigger();

        // Only c.txt is asked about, by file name, whichever way the close came.
        QCOMPARE(m_Desktop->saveQuestions,
                 QStringList{QStringLiteral("Rumbela|Save changes to c.txt?")});
        QCOMPARE(ReadFile(path), saved);
        // Exit ends the program without closing the windows first.
        if (how == QStringLiteral("Exit"))
            QCOMPARE(m_Desktop->endProgramCalls, closed ? 1 : 0);
        // QTRY_COMPARE allows window closes to finish in later events before the tabs are counted.
        QTRY_COMPARE(m_Frame->tb()->count(), tabsLeft);
    }

    void saveCancelledInTheQuestionKeepsTheDocumentOpen()
    {
        Docs().FileNew();
        QTest::keyClicks(Docs().Current()->Src(), QStringLiteral("typed"));
        // Save is chosen, but no path is queued for the save dialog, so the untitled document
        // cannot be written.
        m_Desktop->saveChoices = {Desktop::SaveChoice::Save};
        // The save dialog is cancelled: nothing was saved, so nothing closes.
        QVERIFY(!Docs().CloseAllDocs());
        // Exactly one save dialog ran; CloseAllDocs reported false and left the one tab open and
        // changed.
        QCOMPARE(m_Desktop->saveDialogs.size(), 1);
        QCOMPARE(m_Frame->tb()->count(), 1);
        QVERIFY(Docs().Current()->Changed());
    }

    void saveAllAsksForUntitledDocuments()
    {
        Docs().FileNew();
        Docs().Current()->tgt()->Text(QStringLiteral("baru"));
        const QString target = Path(QStringLiteral("baru.txt"));
        m_Desktop->saveAnswers = {target};
        // An untitled document has no path, so Save All opens a dialog titled with its caption.
        // The chosen path binds the document, renames its tab and goes first in recent.rct.
        Docs().SaveAllDocs();
        QCOMPARE(m_Desktop->saveDialogs.size(), 1);
        QVERIFY(m_Desktop->saveDialogs[0].startsWith(
            QStringLiteral("Save document... Untitled 1|All Files (*);;")));
        QCOMPARE(ReadFile(target), QByteArray("baru"));
        QCOMPARE(Docs().Current()->Caption(), target);
        QCOMPARE(m_Frame->tb()->tabText(0), QStringLiteral("baru.txt"));
        // Only the first record is compared: two length bytes plus the UTF-8 of target.
        QCOMPARE(ReadFile(Path(QStringLiteral("recent.rct"))).left(2 + target.toUtf8().size()),
                 Entry(target));
        // Bound to the file now: the next save writes there without asking.
        QVERIFY(Docs().Current()->IsFile());
        QCOMPARE(Docs().Current()->filename(), target);
        Docs().Current()->tgt()->Text(QStringLiteral("baru lagi"));
        Docs().SaveAllDocs();
        // Still one dialog after the second Save All, and the new translation replaces the file's
        // content.
        QCOMPARE(m_Desktop->saveDialogs.size(), 1);
        QCOMPARE(ReadFile(target), QByteArray("baru lagi"));
    }

    void saveAsBindsTheDocumentToTheChosenFile()
    {
        const QString old = WriteFile(QStringLiteral("old.txt"), "old");
        Docs().OpenFile(old);
        frmDoc* doc = Docs().Current();
        doc->tgt()->Text(QStringLiteral("lama"));
        const QString chosen = Path(QStringLiteral("chosen.txt"));
        m_Desktop->saveAnswers = {chosen};
        // Save As writes the translation to the chosen path, and the caption, filename and tab all
        // move to that path.
        Docs().SaveFileAs();
        QCOMPARE(ReadFile(chosen), QByteArray("lama"));
        QCOMPARE(doc->Caption(), chosen);
        QCOMPARE(doc->filename(), chosen);
        QVERIFY(doc->IsFile());
        QCOMPARE(m_Frame->tb()->tabText(0), QStringLiteral("chosen.txt"));

        // Opening the chosen path finds this window; the old path is a new document.
        Docs().OpenFile(chosen);
        QCOMPARE(Docs().Current(), doc);
        QCOMPARE(m_Frame->tb()->count(), 1);
        // The old path is no longer bound to any window, so it opens as a new document in a second
        // tab.
        Docs().OpenFile(old);
        QVERIFY(Docs().Current() != doc);
        QCOMPARE(m_Frame->tb()->count(), 2);
    }

    void saveAsOntoAnExistingFile()
    {
        const QString existing = WriteFile(QStringLiteral("old.txt"), "old");
        Docs().FileNew();
        Docs().Current()->tgt()->Text(QStringLiteral("new"));

        // No brings the dialog back; cancelling it ends quietly.
        m_Desktop->saveAnswers = {existing};
        m_Desktop->yesNoAnswers = {false};
        // The only queued path already exists. No to the overwrite question opens the dialog
        // again, and that second dialog, finding an empty queue, ends without saving, so the file
        // and the caption stay.
        m_Frame->Button(QStringLiteral("saveas"))->trigger();
        QCOMPARE(m_Desktop->saveDialogs.size(), 2);
        QCOMPARE(m_Desktop->questions,
                 QStringList{QStringLiteral("Overwrite|") + existing +
                             QStringLiteral(" Already exists.\nDo you want to replace it?")});
        QCOMPARE(ReadFile(existing), QByteArray("old"));
        QCOMPARE(Docs().Current()->Caption(), QStringLiteral("Untitled 1"));

        // With Yes the existing file is overwritten with the translation, and the document takes
        // its path without any error box.
        m_Desktop->saveAnswers = {existing};
        m_Desktop->yesNoAnswers = {true};
        m_Frame->Button(QStringLiteral("saveas"))->trigger();
        QCOMPARE(ReadFile(existing), QByteArray("new"));
        QCOMPARE(Docs().Current()->Caption(), existing);
        QCOMPARE(m_Desktop->criticals, QStringList());
    }

    void failedSaveIsReportedAndLeavesTheFile()
    {
        const QString path = WriteFile(QStringLiteral("keep.txt"), "keep");
        Docs().OpenFile(path);
        frmDoc* doc = Docs().Current();
        // Marked changed by hand so the test can see that a failed save keeps the mark.
        doc->Changed(true);
        doc->tgt()->Text(QStringLiteral("lost?"));
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path)); // the path is now a folder: no file can go there
        // Writing fails, so one error box appears with the same opening as a failed open, and the
        // document stays changed.
        Docs().SaveFile();
        QCOMPARE(m_Desktop->criticals.size(), 1);
        QVERIFY(m_Desktop->criticals[0].startsWith(QStringLiteral("Error: 75|Error: 75\n")));
        QVERIFY(doc->Changed());

        // A path under a missing folder fails too. It brings the second error box, and the caption
        // keeps the old path rather than the chosen one.
        m_Desktop->saveAnswers = {Path(QStringLiteral("no/such/folder.txt"))};
        Docs().SaveFileAs();
        QCOMPARE(m_Desktop->criticals.size(), 2);
        QCOMPARE(doc->Caption(), path);
    }

    void reloadReplacesTheSourceOnly()
    {
        const QString path = WriteFile(QStringLiteral("r.txt"), "first");
        Docs().OpenFile(path);
        frmDoc* doc = Docs().Current();
        doc->tgt()->Text(QStringLiteral("terjemahan"));
        // The file changes on disk after it was opened. Reload reads the new text into the source
        // pane and leaves the translation untouched.
        WriteFile(QStringLiteral("r.txt"), "second");
        m_Frame->Button(QStringLiteral("reload"))->trigger();
        QCOMPARE(doc->Src()->Text(), QStringLiteral("second"));
        QCOMPARE(doc->tgt()->Text(), QStringLiteral("terjemahan"));

        // An untitled document has no file to read, so reload leaves its typed source as it is.
        Docs().FileNew();
        Docs().Current()->Src()->Text(QStringLiteral("typed"));
        m_Frame->Button(QStringLiteral("reload"))->trigger();
        QCOMPARE(Docs().Current()->Src()->Text(), QStringLiteral("typed"));
    }

    void closeAndReloadWithoutDocumentDoNothing()
    {
        Docs().FileNew();
        // Closing the only document leaves no current slot, which reads as 0.
        Docs().CloseDoc();
        QCOMPARE(Slots().CurrentDoc(), qint16(0));
        // The commands are disabled without a document; reached anyway, they do nothing.
        for (const char* key : {"close", "reload", "saveas", "saveall"})
            QVERIFY2(!m_Frame->Button(QString::fromLatin1(key))->isEnabled(), key);
        // Called directly with no document open, these ask nothing, and slot 1 stays free.
        Docs().CloseDoc();
        Docs().ReloadDoc();
        Docs().SaveFileAs();
        Docs().SaveAllDocs();
        QCOMPARE(m_Desktop->Asked(), 0);
        QVERIFY(Slots().Free(1));
    }

    void closeAllWindowsLeavesNoDocument()
    {
        for (int i = 0; i < 3; ++i)
            Docs().FileNew();
        // Close All goes through the menu action. QTRY_VERIFY waits for the windows to go;
        // afterwards no tab or slot remains, the frame's updates are enabled and nothing was
        // asked.
        m_Frame->findChild<QAction*>(QStringLiteral("mnCloseAll"))->trigger();
        QTRY_VERIFY(m_Frame->mdiArea()->subWindowList().isEmpty());
        QCOMPARE(m_Frame->tb()->count(), 0);
        QCOMPARE(Slots().CurrentDoc(), qint16(0));
        QVERIFY(Slots().Free(1) && Slots().Free(2) && Slots().Free(3));
        QVERIFY(m_Frame->updatesEnabled());
        QCOMPARE(m_Desktop->Asked(), 0);
        Docs().CloseAllDocs(); // nothing left to close
        QCOMPARE(m_Frame->tb()->count(), 0);
    }

    void anyMouseButtonOnATabActivatesItsDocument_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }
    void anyMouseButtonOnATabActivatesItsDocument()
    {
        QFETCH(Qt::MouseButton, button);
        Docs().FileNew();
        Docs().FileNew();
        QTabBar* tb = m_Frame->tb();
        // With two documents slot 2 is active. A click on tab 0 with either button makes slot 1
        // the active document and the current tab.
        QTest::mouseClick(tb, button, {}, tb->tabRect(0).center());
        QCOMPARE(Slots().CurrentDoc(), qint16(1));
        QCOMPARE(ActiveDoc(), Docs().Document(1));
        QCOMPARE(tb->currentIndex(), 0);
    }

    void toolbarKeysWithoutActionDoNothing_data()
    {
        QTest::addColumn<QString>("key");
        // findChild compares object names exactly, so "New" finds no action. A key with no action
        // is simply not triggered, and every row must leave everything unchanged.
        for (const char* key : {"prop", "tabl", "tabr", "cblock", "ublock", "tbmark", "nbmark",
                                "pbmark", "cbmark", "pline", "nline", "ctag"})
            QTest::newRow(key) << QString::fromLatin1(key);
        QTest::newRow("key in another letter case") << QStringLiteral("New");
        QTest::newRow("unknown key") << QStringLiteral("nothing");
        QTest::newRow("macro button") << QStringLiteral("mac1");
    }
    void toolbarKeysWithoutActionDoNothing()
    {
        const QString path = WriteFile(QStringLiteral("d.txt"), "text");
        Docs().OpenFile(path);
        frmDoc* doc = Docs().Current();
        doc->tgt()->Text(QStringLiteral("target"));
        // Window geometry, both pane texts and the file content are known beforehand, so any
        // effect of the key shows up in the checks below.
        const QRect geometry = doc->Window()->geometry();

        QFETCH(QString, key);
        if (QAction* button = m_Frame->findChild<QAction*>(key))
            button->trigger();

        QCOMPARE(m_Desktop->Asked(), 0);
        QCOMPARE(m_Frame->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(Slots().CurrentDoc(), qint16(1));
        QCOMPARE(doc->Window()->geometry(), geometry);
        QCOMPARE(doc->Src()->Text(), QStringLiteral("text"));
        QCOMPARE(doc->tgt()->Text(), QStringLiteral("target"));
        QCOMPARE(ReadFile(path), QByteArray("text"));
        // Docs().OpenFile writes no recent.rct, so a file here could only come from the key.
        QVERIFY(!QFile::exists(Path(QStringLiteral("recent.rct"))));
    }

    void shortcutsWorkFromThePanes()
    {
        Docs().FileNew();
        TextPane* src = Docs().Current()->Src();
        // Shortcuts reach the frame while a pane has focus. Ctrl+O opens the open dialog, Ctrl+N
        // adds a second document, and F12 in the translation pane opens the save dialog.
        src->setFocus();
        QTest::keyClick(src, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_Desktop->openDialogs.size(), 1);
        QTest::keyClick(src, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Slots().Count(), qint16(2));
        QTest::keyClick(Docs().Current()->tgt(), Qt::Key_F12);
        QCOMPARE(m_Desktop->saveDialogs.size(), 1);
    }

    void clickInTheTargetPaneCreatesTheEngineOnce()
    {
        // Records the error boxes shown while the engine is being created.
        test::RecordingUi ui;
        Docs().FileNew();
        TextPane* tgt = Docs().Current()->tgt();
        tgt->Text(QStringLiteral("Satu. Dua."));
        // The engine is created on demand: none exists before the first click in the translation
        // pane, and the second click reuses the same object, compared by address.
        QVERIFY(!HasEngine());
        QTest::mouseClick(tgt->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(HasEngine());
        tembusa::TlrEngine* engine = &Engine();
        QTest::mouseClick(tgt->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(&Engine(), engine);
        // Both clicks together may show at most one error box.
        QVERIFY(ui.errorBoxes.size() <= 1);
    }

    void documentPanesFollowTheWindowSize()
    {
        Docs().FileNew();
        frmDoc* doc = Docs().Current();
        QMdiSubWindow* window = doc->Window();
        window->resize(500, 400); // 7500 x 6000 twips
        // The panes are laid out from the window's new size once the resize has been handled.
        // Minimizing then leaves that layout in place instead of shrinking the panes.
        QTRY_COMPARE(doc->Src()->geometry(), QRect(-2, 0, 493, 193));
        QCOMPARE(doc->tgt()->geometry(), QRect(1, 197, 493, 167));
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        QCOMPARE(doc->Src()->geometry(), QRect(-2, 0, 493, 193));
    }
};

QTEST_MAIN(DocumentSetTest)
#include "DocumentSetTest.moc"
