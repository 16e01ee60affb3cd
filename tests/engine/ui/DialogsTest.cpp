// SPDX-License-Identifier: GPL-3.0-or-later
// The meaning-choice and unknown-word dialogs, driven by keys and clicks.
#include "engine/ui/frmUnknownWord.h"
#include "engine/ui/frmWordSelect.h"

#include "platform/StopFlag.h"
#include <tembusa/ScriptedUi.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using tembusa::frmUnknownWord;
using tembusa::frmWordSelect;
using tembusa::ScriptedUi;

// Each private slot is a QtTest case, with init and cleanup run around every one; the dialogs'
// messages, input prompts and dictionary requests reach the ScriptedUi that init installs.
class DialogsTest : public QObject
{
    Q_OBJECT

private:
    // Queued inputAnswers are handed out one per input request, in order, and each message, prompt
    // and dictionary show is recorded for the checks.
    ScriptedUi ui;
    // The blanks around the first meaning let the tests tell the trimmed Enter answer from the
    // untrimmed double-click answer.
    const QStringList meanings{QStringLiteral(" membaca "), QStringLiteral("baca")};

    template <typename Dialog> QPushButton* Button(Dialog& dialog, const char* name)
    {
        // The template keyword is needed because the dialog type depends on the template
        // parameter; a name with no such button gives nullptr.
        return dialog.template findChild<QPushButton*>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    void init()
    {
        // A fresh ScriptedUi and a cleared stop flag keep the answers, the records and a Stop from
        // one case out of the next.
        ui = ScriptedUi();
        tembusa::InstallUi(&ui);
        tembusa::g_StopFlag = false;
    }
    void cleanup() { tembusa::InstallUi(nullptr); }

    // BusyPointer sets the wait cursor once however often it is called, and on the way off removes
    // only that one; the cross cursor set here survives a second false and must be restored by the
    // test itself.
    void busyPointerTakesAwayOnlyItsOwnCursor()
    {
        tembusa::Ui& windows = tembusa::WindowsUi();
        QApplication::setOverrideCursor(Qt::CrossCursor);
        windows.BusyPointer(true);
        windows.BusyPointer(true);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        windows.BusyPointer(false);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
        windows.BusyPointer(false);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
        QApplication::restoreOverrideCursor();
        QVERIFY(!QApplication::overrideCursor());
    }

    // The label lblKata shows the English word, the first meaning is selected, and the title bar
    // has neither min/max buttons nor a system menu.
    void wordSelectShowsTheWordAndSelectsTheFirstMeaning()
    {
        frmWordSelect dialog(QStringLiteral("read"), meanings);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Correct Word for this context"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblKata"))->text(),
                 QStringLiteral("read"));
        QCOMPARE(dialog.List1()->count(), 2);
        QCOMPARE(dialog.List1()->currentRow(), 0);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));
    }

    // Enter answers the chosen meaning, trimmed, then a tab and its row; Escape leaves the answer
    // empty.
    void wordSelectAnswers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Enter on the first entry, trimmed")
            << int(Qt::Key_Return) << 0 << QStringLiteral("membaca\t0");
        QTest::newRow("Enter on the second entry")
            << int(Qt::Key_Return) << 1 << QStringLiteral("baca\t1");
        QTest::newRow("Escape keeps the English word") << int(Qt::Key_Escape) << 1 << QString();
    }

    void wordSelectAnswers()
    {
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(QString, answer);
        frmWordSelect dialog(QStringLiteral("read"), meanings);
        dialog.show();
        dialog.List1()->setCurrentRow(row);
        // The key goes to the list, and either key hides the dialog.
        QTest::keyClick(dialog.List1(), Qt::Key(key));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.Answer(), answer);
    }

    void wordSelectDoubleClickTakesTheEntryAsListed()
    {
        frmWordSelect dialog(QStringLiteral("read"), meanings);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget* list = dialog.List1();
        const QPoint centre = list->visualItemRect(list->item(0)).center();
        // A double-click follows the click of its first press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(dialog.Answer(), QStringLiteral(" membaca \t0"));
    }

    // The first click gets an empty answer, shows the message and stays open; the second gets
    // menelaah and closes with a plus, the English word and the meaning, tab separated.
    void addingAMeaningAsksAndRefusesAnEmptyOne()
    {
        frmWordSelect dialog(QStringLiteral("read"), meanings);
        dialog.show();
        ui.inputAnswers << QString() << QStringLiteral("menelaah");
        Button(dialog, "cmdTambah")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(ui.messages, QStringList{QStringLiteral("Artinya tidak diisi.")});
        Button(dialog, "cmdTambah")->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.Answer(), QStringLiteral("+\tread\tmenelaah"));
        QCOMPARE(ui.inputPrompts.at(0), QStringLiteral("Arti dari kata read adalah "));
    }

    void stopInEitherDialogSetsTheStopFlag()
    {
        frmWordSelect select(QStringLiteral("read"), meanings);
        select.show();
        Button(select, "cmdStop")->click();
        QVERIFY(tembusa::g_StopFlag);
        QVERIFY(select.Answer().isEmpty());

        // The first dialog left the flag set, so it is cleared to prove that the second sets it
        // again.
        tembusa::g_StopFlag = false;
        frmUnknownWord unknown(QStringLiteral("zork"));
        unknown.show();
        Button(unknown, "cmdStop")->click();
        QVERIFY(tembusa::g_StopFlag);
        QVERIFY(unknown.Answer().isEmpty());
    }

    void unknownWordLayout()
    {
        frmUnknownWord dialog(QStringLiteral("zork"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Unknown Word"));
        // Label4 holds three lines, and cmdTambah is the default button, which is why Enter adds a
        // meaning in the test below.
        QCOMPARE(
            dialog.findChild<QLabel*>(QStringLiteral("Label4"))->text().count(QLatin1Char('\n')),
            2);
        QVERIFY(Button(dialog, "cmdTambah")->isDefault());
        QCOMPARE(Button(dialog, "cmdTolak")->text(), QStringLiteral("&Tdk. Diartikan"));
        QCOMPARE(Button(dialog, "cmdLihKamus")->text(), QStringLiteral("Lihat &Kamus"));
    }

    // Refusing answers a question mark, the word and an empty meaning; cancel answers a lone
    // caret.
    void unknownWordAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        QTest::newRow("not to be translated")
            << QStringLiteral("cmdTolak") << QStringLiteral("?\tzork\t");
        QTest::newRow("cancel") << QStringLiteral("cmdBatal") << QStringLiteral("^");
    }

    void unknownWordAnswers()
    {
        QFETCH(QString, button);
        QFETCH(QString, answer);
        frmUnknownWord dialog(QStringLiteral("zork"));
        dialog.show();
        dialog.findChild<QPushButton*>(button)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.Answer(), answer);
    }

    void enterInTheUnknownWordDialogAddsAMeaning()
    {
        frmUnknownWord dialog(QStringLiteral("zork"));
        dialog.show();
        // Waiting for the window to be exposed lets the key reach the dialog and its default
        // button.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ui.inputAnswers << QStringLiteral("setan");
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.Answer(), QStringLiteral("+\tzork\tsetan"));
    }

    void lookingAtTheDictionaryKeepsTheDialogOpen()
    {
        frmUnknownWord dialog(QStringLiteral("zork"));
        dialog.show();
        // Showing the dictionary records true in kamusShown and leaves the dialog open.
        Button(dialog, "cmdLihKamus")->click();
        QCOMPARE(ui.kamusShown, QList<bool>{true});
        QVERIFY(dialog.isVisible());
        // Escape does not close it either.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
    }
};

// QTEST_MAIN builds the application and runs every slot; the moc include is needed because
// Q_OBJECT is declared in this source file.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
