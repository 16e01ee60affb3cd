// SPDX-License-Identifier: GPL-3.0-or-later
// The frame as it starts: caption, toolbars, status strip, menus and docks.
#include "FakeDesktop.h"

#include "workbench/FilePaths.h"
#include "workbench/ui/MDIForm1.h"
#include "workbench/ui/ModMDI.h"
#include "workbench/ui/TabDock.h"
#include "workbench/ui/ToolIcons.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace rumbela;
using rumbela::test::FakeDesktop;

namespace {

// Flattens a menu's actions into their visible texts, with each separator written as "-", so a
// whole menu can be checked against one expected list in a single comparison; disabled or
// unchecked items are listed like any other.
QStringList ItemTexts(const QWidget* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

// Every test slot gets a frame that init builds, shows and waits for, and that cleanup destroys,
// so documents, check marks and dock positions from one test do not reach the next.
class WorkbenchSmokeTest : public QObject
{
    Q_OBJECT

private:
    // One temporary directory serves as the workbench folder for every test in this object;
    // QTemporaryDir removes it only when the test object itself is destroyed, so it is shared
    // rather than renewed per test.
    QTemporaryDir m_Dir;
    // The frame is constructed with a reference to this desktop, and tests read its counters
    // (Asked, endProgramCalls) to see whether a question or a program end went through it.
    std::unique_ptr<FakeDesktop> m_Desktop;
    std::unique_ptr<MDIForm1> m_Frame;

private Q_SLOTS:
    // A test such as closingTheFrameClosesEveryDocument closes the frame; without this switch the
    // application would quit when its last window closes.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        // The folder is set before the frame is constructed, so anything the constructor looks up
        // in the workbench folder already sees the temporary directory.
        OverrideWorkbenchFolder(m_Dir.path());
        m_Desktop = std::make_unique<FakeDesktop>();
        m_Frame = std::make_unique<MDIForm1>(*m_Desktop);
        m_Frame->show();
        // Visibility and geometry checks later in the tests only mean something once the window is
        // mapped, so init fails here rather than letting them run on an unexposed window.
        QVERIFY(QTest::qWaitForWindowExposed(m_Frame.get()));
    }

    void cleanup()
    {
        // The frame goes first because it holds a reference to the desktop; the folder override is
        // cleared only after nothing built on it is left.
        m_Frame.reset();
        OverrideWorkbenchFolder(QString());
    }

    void frameShowsItsCaptionAndNoDocument()
    {
        // The caption is compared character for character, so any change to the title text must be
        // made here too.
        QCOMPARE(m_Frame->windowTitle(), QStringLiteral("Zidirarad Uvizidurez - Rumbela Ver.3.0"));
        QVERIFY(m_Frame->findChild<QMdiArea*>(QStringLiteral("mdiArea")));
        QVERIFY(m_Frame->mdiArea()->subWindowList().isEmpty());
        // Count returns a qint16, and QCOMPARE needs both sides of the same type, hence the cast
        // on the zero.
        QCOMPARE(m_Frame->Docs().Slots().Count(), qint16(0));
        // Zero means no question was asked through the desktop while the frame started up.
        QCOMPARE(m_Desktop->Asked(), 0);
    }

    void mainToolbarHasEveryButtonInOrderWithAnIcon()
    {
        auto* tBar = m_Frame->findChild<QToolBar*>(QStringLiteral("tBar"));
        QVERIFY(tBar);
        QStringList keys;
        // Actions are walked in toolbar order; each separator becomes "|" and every other action
        // contributes the key kept in its data, so the joined string fixes both the buttons and
        // their grouping.
        for (QAction* action : tBar->actions()) {
            if (action->isSeparator()) {
                keys.append(QStringLiteral("|"));
                continue;
            }
            keys.append(action->data().toString());
            // The key is passed as the failure message so a missing icon names its button; the
            // second check also requires the icon to render at 16 by 16.
            QVERIFY2(!action->icon().isNull(), qPrintable(keys.last()));
            QVERIFY(!action->icon().pixmap(16, 16).toImage().isNull());
        }
        QCOMPARE(keys.join(QLatin1Char(' ')),
                 QStringLiteral(
                     "start stop view | new open close | save saveall saveas reload | print | "
                     "undo redo | cut copy paste delete | prop | find findnext findprev | tabl "
                     "tabr | cblock ublock | tbmark nbmark pbmark cbmark | pline nline | ctag | "
                     "tilehor tilever cascade | help"));
        // Button looks an action up by the same data key used above; these two tooltips are pinned
        // exactly as the frame sets them.
        QCOMPARE(m_Frame->Button(QStringLiteral("tabl"))->toolTip(), QStringLiteral("Tab Right"));
        QCOMPARE(m_Frame->Button(QStringLiteral("tilever"))->toolTip(),
                 QStringLiteral("Tile Verticly"));
    }

    void documentGroupStartsDisabled()
    {
        QStringList enabled;
        for (QAction* action : m_Frame->findChild<QToolBar*>(QStringLiteral("tBar"))->actions()) {
            if (!action->isSeparator() && action->isEnabled())
                enabled.append(action->data().toString());
        }
        // With no document open only new, open and help are enabled; every other toolbar command,
        // including start and the tile buttons, waits for a document.
        QCOMPARE(enabled, (QStringList{"new", "open", "help"}));
    }

    void menuItemAndToolbarButtonShareOneCommand()
    {
        auto* tBar = m_Frame->findChild<QToolBar*>(QStringLiteral("tBar"));
        const struct
        {
            const char* menu;
            QStringList keys;
        } shared[] = {
            {"mnFile", {"new", "open", "save", "saveas", "print"}},
            {"mnEdit",
             {"copy", "paste", "find", "undo", "redo", "cut", "delete", "findnext", "findprev"}},
            {"mnRun", {"start", "stop"}},
            {"mnWindow", {"tilehor", "tilever", "cascade", "view"}},
            {"mnHelp", {"help"}},
        };
        // For each menu, every listed key must resolve to one QAction object found both in that
        // menu and on the toolbar, not to two separate actions with equal texts.
        for (const auto& [name, keys] : shared) {
            const QList<QAction*> items =
                m_Frame->findChild<QMenu*>(QString::fromLatin1(name))->actions();
            for (const QString& key : keys) {
                QAction* command = m_Frame->Button(key);
                QVERIFY2(items.contains(command), qPrintable(key));
                QVERIFY2(tBar->actions().contains(command), qPrintable(key));
            }
        }

        // One action per shortcut, so no key press is ambiguous.
        QHash<QKeySequence, QString> owners;
        // findChildren searches all descendants, so the shortcuts of every menu and toolbar action
        // are gathered; a repeated key fails with the object names of both owners.
        for (const QAction* action : m_Frame->findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts()) {
                QVERIFY2(!owners.contains(key),
                         qPrintable(key.toString() + QStringLiteral(" twice: ") + owners[key] +
                                    QLatin1Char(' ') + action->objectName()));
                owners.insert(key, action->objectName());
            }
        }

        // The button and the item follow the documents together.
        QAction* tile = m_Frame->Button(QStringLiteral("tilehor"));
        // The tool button is checked on its own as well as the action, to show the button's
        // enabled state follows the shared action.
        QWidget* tileButton = tBar->widgetForAction(tile);
        QVERIFY(!tile->isEnabled());
        QVERIFY(!tileButton->isEnabled());
        // One new document enables tiling; closing it leaves no document, and the button goes back
        // to disabled.
        m_Frame->Docs().FileNew();
        QVERIFY(tile->isEnabled());
        QVERIFY(tileButton->isEnabled());
        m_Frame->Docs().CloseDoc();
        QVERIFY(!tileButton->isEnabled());

        // A click on the button runs the command.
        QTest::mouseClick(tBar->widgetForAction(m_Frame->Button(QStringLiteral("new"))),
                          Qt::LeftButton);
        // Exactly one sub-window is expected because the document created above was already
        // closed.
        QCOMPARE(m_Frame->mdiArea()->subWindowList().size(), 1);
        QVERIFY(tileButton->isEnabled());
    }

    void everyButtonHasADrawingOfItsOwn()
    {
        // Without a theme icon the button shows our drawing: it must be in
        // the resource and render, not fall back to the plain square.
        const auto image = [](const QIcon& icon) {
            return icon.pixmap(16, 16).toImage();
        };
        // The drawing for an unknown key is the fallback image; every real key must render to
        // something different from it.
        const QImage unknown = image(DrawnToolIcon(QStringLiteral("no such key")));
        QVERIFY(!unknown.isNull());
        QList<QAction*> buttons = m_Frame->findChild<QToolBar*>(QStringLiteral("tBar"))->actions();
        buttons += m_Frame->findChild<QToolBar*>(QStringLiteral("tbMacro"))->actions();
        QSet<QByteArray> seen;
        for (const QAction* button : std::as_const(buttons)) {
            if (button->isSeparator())
                continue;
            const QString key = button->data().toString();
            const QImage drawn = image(DrawnToolIcon(key));
            QVERIFY2(!drawn.isNull() && drawn != unknown, qPrintable(key));
            // Counts pixels that are more than half opaque; at least 12 of the 256 pixels in a 16
            // by 16 image must be inked, so a nearly empty drawing fails.
            int inked = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    inked += qAlpha(drawn.pixel(x, y)) > 128;
            QVERIFY2(inked >= 12, qPrintable(key));
            // The raw pixel bytes serve as a fingerprint of the drawing, so two buttons whose
            // icons render identically fail with the second key named.
            const QByteArray bytes(reinterpret_cast<const char*>(drawn.constBits()),
                                   drawn.sizeInBytes());
            QVERIFY2(!seen.contains(bytes),
                     qPrintable(key + QStringLiteral(" looks like another")));
            seen.insert(bytes);
        }
        // The two tab images must differ from each other as well.
        QVERIFY(image(TabImage(1)) != image(TabImage(2)));
    }

    void macroToolbarHasElevenButtons()
    {
        auto* tbMacro = m_Frame->findChild<QToolBar*>(QStringLiteral("tbMacro"));
        QVERIFY(tbMacro);
        QStringList texts;
        for (QAction* action : tbMacro->actions())
            texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
        // Ten macro buttons, a separator and "New Mac" make twelve entries; index 9 is the tenth
        // macro and mid(10) takes the last two.
        QCOMPARE(texts.size(), 12);
        QCOMPARE(texts.first(), QStringLiteral("Macro 1"));
        QCOMPARE(texts[9], QStringLiteral("Macro 10"));
        QCOMPARE(texts.mid(10), (QStringList{"|", "New Mac"}));
        // Tooltips are read from the toolbar's own actions: index 1 is the second macro and index
        // 11 is the create button after the separator.
        QCOMPARE(tbMacro->actions()[1]->toolTip(), QStringLiteral("Play Macro 2"));
        QCOMPARE(tbMacro->actions()[11]->toolTip(), QStringLiteral("Create Macro"));
    }

    void statusAreaAsItStarts()
    {
        // At start only the status strip shows; the progress bar and the status label stay hidden
        // until something uses them.
        QVERIFY(m_Frame->picStatus()->isVisible());
        QVERIFY(!m_Frame->ProgressBar1()->isVisible());
        QVERIFY(!m_Frame->lblStatus()->isVisible());
        QStringList panels;
        // StatusPanel is indexed from 1, so this reads panels 1 to 4.
        for (int i = 1; i <= 4; ++i)
            panels.append(m_Frame->StatusPanel(i)->text());
        QCOMPARE(panels,
                 (QStringList{"Double Click Filename, then click start button. Hapy translated...",
                              "Filename", "P:10-K:5-W:100", "INS"}));
    }

    void statusTextGoesWhereItShows()
    {
        // While the status strip is visible the text lands in lblStatus; once the strip's parent
        // is hidden the same call writes to status panel 1 instead.
        m_Frame->Docs().ShowStatus(QStringLiteral("Finish."));
        QCOMPARE(m_Frame->lblStatus()->text(), QStringLiteral("Finish."));
        m_Frame->picStatus()->parentWidget()->hide();
        m_Frame->Docs().ShowStatus(QStringLiteral("Again."));
        QCOMPARE(m_Frame->StatusPanel(1)->text(), QStringLiteral("Again."));
    }

    void tabStripIsAsWideAsTheStatusStrip()
    {
        for (const int width : {500, 900}) {
            // Two widths show the tab strip follows a resize in both directions; QTRY_COMPARE
            // waits because the new layout is applied from the event loop.
            m_Frame->resize(width, 500);
            QTRY_COMPARE(m_Frame->tb()->width(), m_Frame->picStatus()->width());
            QCOMPARE(m_Frame->tb()->x(), 0);
        }
    }

    void menusInOrder()
    {
        QStringList menus;
        for (QAction* action : m_Frame->menuBar()->actions())
            menus.append(action->text());
        // The top-level order is fixed, ampersands included, since they set the access keys.
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "&View", "F&ormat", "&Debug", "&Run",
                                     "&Tools", "&Add-Ins", "&Window", "&Help"}));
        auto menu = [this](const char* name) {
            return m_Frame->findChild<QMenu*>(QString::fromLatin1(name));
        };
        QCOMPARE(
            ItemTexts(menu("mnFile")),
            (QStringList{"&New Document", "&Open Document", "Sa&ve Document", "&Save As Document",
                         "&Print Document", "-", "&Recent Files", "E&xit"}));
        QCOMPARE(ItemTexts(menu("mnWindow")),
                 (QStringList{"&Tile Horizontal", "Tile &Vertical", "Arrange Icons", "&Casade", "-",
                              "Close All Windows", "-", "&Show File in Browser", "Window List"}));
        QCOMPARE(ItemTexts(menu("mnHelp")),
                 (QStringList{"&General Help", "Help Online", "-", "&Readme", "Rumbela Website",
                              "-", "&Check Update Application", "&About"}));
        QCOMPARE(ItemTexts(menu("mnDebug")),
                 (QStringList{"Display &Log window", "Display &Parser", "Use &Statistic",
                              "&Natural Indonesian"}));
        QCOMPARE(ItemTexts(menu("mnEdit")),
                 (QStringList{"&Copy", "&Paste", "&Find", "&Replace", "-", "&Undo", "R&edo", "Cu&t",
                              "&Delete", "-", "Find &Next", "Find Pre&vious", "-",
                              "Word &Meanings..."}));
        QCOMPARE(ItemTexts(menu("mnView")), (QStringList{"&Quick Nav", "Display &Log window", "-",
                                                         "&Toolbar", "&Macro Toolbar"}));
        QCOMPARE(ItemTexts(menu("mnRun")),
                 (QStringList{"&Start Translation", "S&top Translation"}));
        QCOMPARE(ItemTexts(menu("mnTools")),
                 (QStringList{"&Dictionary Editor", "Display &Parser"}));
        QCOMPARE(ItemTexts(menu("mnFormat")), QStringList{"&Font..."});
        // The recent-files menu holds six entries from the start, whatever their texts.
        QCOMPARE(menu("mnRecent")->actions().size(), 6);
        // Looks the action up by object name, not by its data key as Button does.
        auto shortcut = [this](const char* name) {
            return m_Frame->findChild<QAction*>(QString::fromLatin1(name))->shortcut();
        };
        QCOMPARE(shortcut("new"), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(shortcut("open"), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(shortcut("saveas"), QKeySequence(QStringLiteral("F12")));
        QCOMPARE(shortcut("print"), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(shortcut("save"), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(shortcut("start"), QKeySequence(QStringLiteral("F5")));
        // Stop is the one command with two shortcuts, compared as a list in this order.
        QCOMPARE(m_Frame->Button(QStringLiteral("stop"))->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Shift+F5")),
                                      QKeySequence(QStringLiteral("Esc"))}));
        QCOMPARE(shortcut("help"), QKeySequence(QStringLiteral("F1")));
        QCOMPARE(shortcut("find"), QKeySequence(QStringLiteral("Ctrl+F")));
        QCOMPARE(shortcut("findnext"), QKeySequence(QStringLiteral("F3")));
        QCOMPARE(shortcut("mnReplace"), QKeySequence(QStringLiteral("Ctrl+H")));
        // Statistics start switched off; TranslationRunTest shows what the switch changes.
        QVERIFY(!m_Frame->mnStat()->isChecked());
    }

    void noMenuUsesAnAccessKeyTwice()
    {
        for (QMenu* menu : m_Frame->findChildren<QMenu*>()) {
            QSet<QChar> keys;
            for (const QAction* action : menu->actions()) {
                const QString text = action->text();
                // Finds the first ampersand followed by a character other than an ampersand; the
                // character after it is the access key, lowercased so "&Copy" and "&copy" count as
                // the same key "c".
                const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                if (at < 0)
                    continue;
                const QChar key = text.at(at + 1).toLower();
                // A repeated key fails with the menu's object name and the item text that repeats
                // it.
                QVERIFY2(!keys.contains(key),
                         qPrintable(menu->objectName() + QLatin1Char(' ') + text));
                keys.insert(key);
            }
        }
    }

    void macroButtonsAreDisabledAndOutOfTheTabOrder()
    {
        auto* tbMacro = m_Frame->findChild<QToolBar*>(QStringLiteral("tbMacro"));
        for (QAction* action : tbMacro->actions()) {
            if (action->isSeparator())
                continue;
            // The macro buttons are disabled at start, and their tool buttons take no focus, so
            // tabbing through the toolbar skips them.
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
            QWidget* button = tbMacro->widgetForAction(action);
            QVERIFY(button);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
    }

    void navigatorLeftAndOutputHiddenAtTheBottom()
    {
        QWidget* nav = m_Frame->findChild<QWidget*>(QStringLiteral("frmNav"));
        QWidget* output = m_Frame->findChild<QWidget*>(QStringLiteral("frmOutput"));
        QVERIFY(nav && output);
        // DockOf maps a form to the dock widget that holds it, which is what dockWidgetArea and
        // the visibility checks need.
        QDockWidget* navDock = m_Frame->fDock().DockOf(nav);
        QDockWidget* outputDock = m_Frame->fDock().DockOf(output);
        QCOMPARE(m_Frame->dockWidgetArea(navDock), Qt::LeftDockWidgetArea);
        QCOMPARE(m_Frame->dockWidgetArea(outputDock), Qt::BottomDockWidgetArea);
        QCOMPARE(navDock->windowTitle(), QStringLiteral("Quick Nav"));
        // The output form's state, as TabDock reports it, is pinned at 1.
        QCOMPARE(m_Frame->fDock().StateOf(output), 1);
        QVERIFY(navDock->isVisible());
        QVERIFY(!outputDock->isVisible());

        // The "Display Log window" item is checkable and mirrors the output dock; the QTRY checks
        // wait because showing or hiding the dock may take effect after the trigger returns.
        QAction* log = m_Frame->findChild<QAction*>(QStringLiteral("DisplayLogWindow"));
        QVERIFY(!log->isChecked());
        log->trigger();
        QVERIFY(log->isChecked());
        QTRY_VERIFY(outputDock->isVisible());
        log->trigger();
        QVERIFY(!log->isChecked());
        QTRY_VERIFY(!outputDock->isVisible());
        // Closing the window itself clears the check mark.
        log->trigger();
        QTRY_VERIFY(outputDock->isVisible());
        outputDock->close();
        QVERIFY(!log->isChecked());
    }

    void dockOperationsIgnoreWindowsTheyDoNotHold()
    {
        // TabDock is used bare here, outside any frame, to check its guards.
        TabDock dock;
        QWidget stray;
        QVERIFY(!dock.AddDockWindow(&stray, 1, TabDock::kLeft, QStringLiteral("x"))); // no frame
        QMainWindow owner;
        dock.Attach(&owner);
        QVERIFY(!dock.AddDockWindow(&stray, 1, 9, QStringLiteral("x"))); // no such side
        // Show and hide on a widget the dock never took must do nothing, and DockOf then returns
        // null.
        dock.ShowDockWindow(&stray);
        dock.HideDockWindow(&stray);
        QVERIFY(!dock.DockOf(&stray));
    }

    // Exit is triggered with a new document open, and one call to end the program is recorded.
    void exitEndsTheProgramAtOnce()
    {
        m_Frame->Docs().FileNew();
        m_Frame->findChild<QAction*>(QStringLiteral("mnExit"))->trigger();
        QCOMPARE(m_Desktop->endProgramCalls, 1);
    }

    void closingTheFrameClosesEveryDocument()
    {
        m_Frame->Docs().FileNew();
        m_Frame->Docs().FileNew();
        // close returns true, so the frame accepted the close; with both documents unchanged no
        // question went to the desktop, and both slots are free again.
        QVERIFY(m_Frame->close());
        QCOMPARE(m_Frame->tb()->count(), 0);
        QVERIFY(m_Frame->Docs().Slots().Free(1));
        QVERIFY(m_Frame->Docs().Slots().Free(2));
        QCOMPARE(m_Desktop->Asked(), 0);
    }

    void windowsTile()
    {
        m_Frame->resize(800, 600);
        m_Frame->Docs().FileNew();
        m_Frame->Docs().FileNew();
        // The viewport rect is read before tiling and is the area the sub-windows are measured
        // against.
        const QRect area = m_Frame->mdiArea()->viewport()->rect();
        m_Frame->Button(QStringLiteral("tilehor"))->trigger();
        const QList<QMdiSubWindow*> windows =
            m_Frame->mdiArea()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(windows[0]->geometry().width(), area.width());
        // QRect::bottom is inclusive, so the next window starting right below the first begins at
        // bottom() + 1; the vertical case uses right() + 1 the same way.
        QCOMPARE(windows[1]->geometry().top(), windows[0]->geometry().bottom() + 1);
        m_Frame->findChild<QAction*>(QStringLiteral("tilever"))->trigger();
        QCOMPARE(windows[0]->geometry().height(), area.height());
        QCOMPARE(windows[1]->geometry().left(), windows[0]->geometry().right() + 1);

        // Cascaded windows keep a usable size, each a title bar further on.
        m_Frame->Docs().FileNew();
        // The cascade is run once through the toolbar button and once through the action named
        // "cascade", on the same three windows.
        for (const char* how : {"button", "menu"}) {
            if (QByteArray(how) == "button")
                m_Frame->Button(QStringLiteral("cascade"))->trigger();
            else
                m_Frame->findChild<QAction*>(QStringLiteral("cascade"))->trigger();
            const QList<QMdiSubWindow*> all =
                m_Frame->mdiArea()->subWindowList(QMdiArea::CreationOrder);
            for (qsizetype i = 0; i < all.size(); ++i) {
                const QRect geometry = all[i]->geometry();
                // Each window must cover at least two thirds of the area in each direction, using
                // integer division; an area 600 high needs windows at least 400 high, and each
                // window must lie inside the area.
                QVERIFY2(geometry.height() >= area.height() * 2 / 3, how);
                QVERIFY2(geometry.width() >= area.width() * 2 / 3, how);
                QVERIFY(area.contains(geometry));
                // Windows in creation order must step downward, each top below the one before.
                if (i > 0)
                    QVERIFY(geometry.topLeft().y() > all[i - 1]->geometry().topLeft().y());
            }
        }
    }
};

// QTEST_MAIN builds the application and runs the private slots in the order they are declared.
QTEST_MAIN(WorkbenchSmokeTest)
#include "SmokeTest.moc"
