// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop hands the workbench: files on the command line, files
// dropped onto the frame, files handed over by a second start; and the
// frame's settings kept between sessions.
#include "FakeDesktop.h"

#include "workbench/Engine.h"
#include "workbench/FilePaths.h"
#include "workbench/ui/DesktopFiles.h"
#include "workbench/ui/FrameSettings.h"
#include "workbench/ui/MDIForm1.h"
#include "workbench/ui/ModMDI.h"
#include "workbench/ui/SingleInstance.h"
#include "workbench/ui/TextPane.h"
#include "workbench/ui/frmDoc.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QLocalServer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <cstring>
#include <memory>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace rumbela;
using rumbela::test::FakeDesktop;

// init gives each test a fresh temporary folder, fake desktop and shown frame, and cleanup removes
// them.
class DesktopTest : public QObject
{
    Q_OBJECT

private:
    // Held through unique_ptr so that cleanup can destroy them in a chosen order: the frame before
    // the desktop it was built with.
    std::unique_ptr<QTemporaryDir> m_Dir;
    std::unique_ptr<FakeDesktop> m_Desktop;
    std::unique_ptr<MDIForm1> m_Frame;

    QString Path(const QString& name) const { return m_Dir->filePath(name); }

    // Failing to create a fixture aborts the run, since later checks depend on the file. Returns
    // the full path that document captions are compared with.
    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write a fixture file");
        file.write(bytes);
        return file.fileName();
    }

    // Waits until the window is exposed, so geometry and drag events act on a window that is
    // really shown.
    std::unique_ptr<MDIForm1> MakeFrame()
    {
        auto frame = std::make_unique<MDIForm1>(*m_Desktop);
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame.get()))
            qFatal("the frame does not show");
        return frame;
    }

    // The captions and source texts of the open documents, in creation order.
    QStringList Documents() const
    {
        QStringList docs;
        // Windows whose widget is not a frmDoc are skipped. Each entry is the caption and the
        // source text joined by '|'.
        for (QMdiSubWindow* window : m_Frame->mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
            if (const auto* doc = qobject_cast<frmDoc*>(window->widget()))
                docs.append(doc->Caption() + QLatin1Char('|') + doc->Src()->Text());
        }
        return docs;
    }

    // QMimeData is a QObject and cannot be copied, so it is handed out through a pointer.
    static std::unique_ptr<QMimeData> UrlData(const QList<QUrl>& urls)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(urls);
        return data;
    }

    // Sends a drag over the frame and, when it is taken, the drop; true when
    // the frame took the drag.
    bool DragAndDrop(const QMimeData& data)
    {
        // The drop is sent only after the drag enter was accepted, as in a real drag.
        const QPoint at = m_Frame->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_Frame.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_Frame.get(), &drop);
        return drop.isAccepted();
    }

private Q_SLOTS:
    // The order matters. The workbench folder points into the new directory before the frame is
    // built. The engine is released so none survives from an earlier test. The desktop exists
    // before the frame that is built on it.
    void init()
    {
        m_Dir = std::make_unique<QTemporaryDir>();
        OverrideWorkbenchFolder(m_Dir->path());
        ReleaseEngine();
        m_Desktop = std::make_unique<FakeDesktop>();
        m_Frame = MakeFrame();
    }

    // The reverse of init: the frame goes before its desktop, and the folder override is cleared
    // before the directory is removed.
    void cleanup()
    {
        m_Frame.reset();
        m_Desktop.reset();
        ReleaseEngine();
        OverrideWorkbenchFolder(QString());
        m_Dir.reset();
    }

    // Paths are resolved against /home/u/docs, so ../b.html becomes /home/u/b.html. The file URL
    // is percent-decoded, with %C3%A9 giving é. An empty argument yields no file at all.
    void argumentsBecomeAbsolutePaths_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("relative") << QStringList{QStringLiteral("a.txt"),
                                                 QStringLiteral("../b.html")}
                                  << QStringList{QStringLiteral("/home/u/docs/a.txt"),
                                                 QStringLiteral("/home/u/b.html")};
        QTest::newRow("absolute") << QStringList{QStringLiteral("/tmp/x y.txt")}
                                  << QStringList{QStringLiteral("/tmp/x y.txt")};
        QTest::newRow("file URL") << QStringList{QStringLiteral("file:///tmp/caf%C3%A9.txt")}
                                  << QStringList{QStringLiteral("/tmp/caf\u00e9.txt")};
        QTest::newRow("empty argument") << QStringList{QString()} << QStringList{};
    }

    void argumentsBecomeAbsolutePaths()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QCOMPARE(FilesFromArguments(arguments, QStringLiteral("/home/u/docs")), files);
    }

    void filesOfTheCommandLineOpenAsDocuments()
    {
        const QString a = WriteFile(QStringLiteral("a.txt"), "Alpha.");
        const QString b = WriteFile(QStringLiteral("b.html"), "<p>Beta.</p>");
        // a is listed twice yet gives one window. It ends as the current document and the first
        // recent entry, and no question is asked because both files exist.
        OpenFiles(*m_Frame, {a, b, a});
        // The second a activates its window instead of opening it twice.
        QCOMPARE(Documents(),
                 QStringList({a + QStringLiteral("|Alpha."), b + QStringLiteral("|<p>Beta.</p>")}));
        QCOMPARE(m_Frame->Docs().Current()->Caption(), a);
        QCOMPARE(m_Frame->Docs().Recent().Entry(0), a);
        QCOMPARE(m_Desktop->Asked(), 0);
    }

    void aMissingFileIsOfferedForCreationAndNotRemembered()
    {
        const QString missing = Path(QStringLiteral("missing.txt"));
        // The single queued answer says No to the creation question, so no document opens and the
        // path stays out of the recent list.
        m_Desktop->yesNoAnswers = {false};
        OpenFiles(*m_Frame, {missing});
        QCOMPARE(m_Desktop->questions.size(), 1);
        QVERIFY(m_Desktop->questions.first().startsWith(QStringLiteral("Create File|")));
        QVERIFY(Documents().isEmpty());
        QVERIFY(m_Frame->Docs().Recent().Entry(0) != missing);
    }

    void droppedFilesOpen()
    {
        const QString a = WriteFile(QStringLiteral("a.txt"), "Alpha.");
        const QString b = WriteFile(QStringLiteral("b.txt"), "Beta.");
        new FileDrop(*m_Frame);
        // The folder in the URL list is passed over, so only the two files become documents.
        const auto data = UrlData(
            {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(m_Dir->path())});
        QVERIFY(DragAndDrop(*data));
        // QTRY_COMPARE runs the event loop until the documents appear, so the opening may happen
        // after the drop event has returned.
        QTRY_COMPARE(Documents(),
                     QStringList({a + QStringLiteral("|Alpha."), b + QStringLiteral("|Beta.")}));
    }

    void dropsWithoutLocalFilesAreRefused_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a"))};
        QTest::newRow("folder") << QList<QUrl>{QUrl::fromLocalFile(QDir::tempPath())};
        QTest::newRow("no URL") << QList<QUrl>{};
    }

    void dropsWithoutLocalFilesAreRefused()
    {
        QFETCH(QList<QUrl>, urls);
        new FileDrop(*m_Frame);
        auto data = UrlData(urls);
        // With no URLs the data gets text so it is not empty; a drag carrying only text must still
        // be refused.
        if (urls.isEmpty())
            data->setText(QStringLiteral("some text"));
        QVERIFY(!DragAndDrop(*data));
        // Lets any queued work run before checking that nothing opened.
        QCoreApplication::processEvents();
        QVERIFY(Documents().isEmpty());
    }

    void aSecondStartHandsItsFilesToTheRunningOne()
    {
        // The server name comes from the test's own temporary folder, so no two tests share it.
        const QString name = SingleInstance::ServerNameFor(m_Dir->path());
        SingleInstance running(name);
        // Nothing listens yet, so the hand-over gives up, with 500 as its wait, and reports false.
        QVERIFY(!running.HandOver({}, 500)); // nobody runs yet
        QVERIFY(running.Listen());
        QSignalSpy received(&running, &SingleInstance::FilesReceived);

        const QStringList files = {Path(QStringLiteral("a.txt")), Path(QStringLiteral("b c.txt"))};
        bool handed = false;
        // The second start blocks on its socket; the running one answers from
        // its event loop, here the test's.
        std::thread second([&] { handed = SingleInstance(name).HandOver(files); });
        // The spy counts FilesReceived while QTRY_COMPARE spins the event loop that serves the
        // second start. The thread is joined only after that, once its hand-over has been
        // answered.
        QTRY_COMPARE(received.size(), 1);
        second.join();
        QVERIFY(handed);
        // The signal's first argument is the list in the order it was sent, with the space in "b
        // c.txt" intact.
        QCOMPARE(received.first().first().toStringList(), files);

        // A second listener on the same name loses.
        SingleInstance other(name);
        QVERIFY(!other.Listen());
    }

    void aSocketLeftByACrashIsTakenOver()
    {
        const QString name = SingleInstance::ServerNameFor(m_Dir->path());
        // A socket file nobody listens on, as a crash leaves it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name);
        // sun_path must leave room for a terminating zero, which the zero-initialised address
        // supplies.
        QVERIFY(size_t(path.size()) < sizeof(address.sun_path));
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        // The socket is bound at the server name as a file path and then closed without unlinking.
        // The file stays with no listener behind it.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
        QVERIFY(QFile::exists(name));

        SingleInstance next(name);
        // Listen must succeed even though that stale socket file is there.
        QVERIFY(next.Listen());
    }

    void settingsRoundTrip()
    {
        // The settings go to an INI file in the temporary folder, so each test starts with no
        // stored settings.
        const QString store = Path(QStringLiteral("Rumbela.conf"));
        auto* settings = new FrameSettings(
            *m_Frame, *m_Frame->mnStat(), std::make_unique<QSettings>(store, QSettings::IniFormat));
        // Restore reports false while the store is still empty.
        QVERIFY(!settings->Restore());
        m_Frame->setGeometry(40, 50, 700, 500);
        auto* output = m_Frame->findChild<QDockWidget*>(QStringLiteral("frmOutputDock"));
        auto* nav = m_Frame->findChild<QDockWidget*>(QStringLiteral("frmNavDock"));
        QVERIFY(output && nav);
        output->show();
        nav->hide();
        m_Frame->mnStat()->setChecked(true);
        settings->Save();
        // The size is read back after setGeometry, since the window system may adjust it.
        const QSize size = m_Frame->size();
        m_Frame.reset();

        // The new frame is not shown yet and its mnStat check starts off, so whatever Restore
        // brings back can come only from the file.
        m_Frame = std::make_unique<MDIForm1>(*m_Desktop);
        auto* again = new FrameSettings(*m_Frame, *m_Frame->mnStat(),
                                        std::make_unique<QSettings>(store, QSettings::IniFormat));
        QVERIFY(!m_Frame->mnStat()->isChecked());
        QVERIFY(again->Restore());
        m_Frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Frame.get()));
        QCOMPARE(m_Frame->size(), size);
        QVERIFY(m_Frame->mnStat()->isChecked());
        // The shown and hidden states of both docks come back as they were saved.
        QVERIFY(m_Frame->findChild<QDockWidget*>(QStringLiteral("frmOutputDock"))->isVisible());
        QVERIFY(!m_Frame->findChild<QDockWidget*>(QStringLiteral("frmNavDock"))->isVisible());
    }

    void useStatisticIsSavedWhenItChanges()
    {
        const QString store = Path(QStringLiteral("Rumbela.conf"));
        new FrameSettings(*m_Frame, *m_Frame->mnStat(),
                          std::make_unique<QSettings>(store, QSettings::IniFormat));
        // The menu's check, as a click gives it; the program may then end at
        // once (File > Exit) without closing anything.
        m_Frame->mnStat()->trigger();
        // trigger toggles the check as a click would. The value is read through a separate
        // QSettings on the same file, with no Save call.
        QCOMPARE(QSettings(store, QSettings::IniFormat).value(QStringLiteral("run/useStatistic")),
                 QVariant(true));
    }

    void naturalIndonesianIsRememberedAcrossRestarts()
    {
        const QString store = Path(QStringLiteral("Rumbela.conf"));
        new FrameSettings(*m_Frame, *m_Frame->mnStat(),
                          std::make_unique<QSettings>(store, QSettings::IniFormat));
        QVERIFY(!m_Frame->mnNatural()->isChecked());
        // Saved at the click: the program may end at once.
        m_Frame->mnNatural()->trigger();
        // The click alone stored true; the frame is then destroyed without any Save.
        QCOMPARE(QSettings(store, QSettings::IniFormat).value(QStringLiteral("run/natural")),
                 QVariant(true));
        m_Frame.reset();

        m_Frame = std::make_unique<MDIForm1>(*m_Desktop);
        auto* again = new FrameSettings(*m_Frame, *m_Frame->mnStat(),
                                        std::make_unique<QSettings>(store, QSettings::IniFormat));
        // The rebuilt frame starts with mnNatural off until Restore reads the stored true. mnStat
        // stays off because only mnNatural was ever triggered.
        QVERIFY(!m_Frame->mnNatural()->isChecked());
        QVERIFY(again->Restore());
        QVERIFY(m_Frame->mnNatural()->isChecked());
        QVERIFY(!m_Frame->mnStat()->isChecked());

        // A second click turns the option off and stores false at once as well.
        m_Frame->mnNatural()->trigger();
        QCOMPARE(QSettings(store, QSettings::IniFormat).value(QStringLiteral("run/natural")),
                 QVariant(false));
    }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
