// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/QtUi.h"

#include "dictionary/ui/KamusWindows.h"
#include "engine/ui/frmUnknownWord.h"
#include "engine/ui/frmWordSelect.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace tembusa {
namespace {

// The title of every box, and of a MessageBox whose own title is empty.
const QString kTitle = QStringLiteral("Tembusa");

} // namespace

void QtUi::ErrorBox(const QString& text)
{
    // Each box is parented to the active window, so it sits over the window the user is working
    // in; with no active window it has no parent.
    QMessageBox::critical(QApplication::activeWindow(), kTitle, text);
}

void QtUi::MessageBox(const QString& text, const QString& title)
{
    QMessageBox::information(QApplication::activeWindow(), title.isEmpty() ? kTitle : title, text);
}

void QtUi::Warning(const QString& text)
{
    QMessageBox::warning(QApplication::activeWindow(), kTitle, text);
}

// m_BusyShown keeps pushes and pops of the override cursor paired: a second BusyPointer(true)
// pushes nothing more, and BusyPointer(false) without an earlier true restores nothing.
void QtUi::BusyPointer(bool busy)
{
    // Only the library's own pointer: a cursor another window set stays.
    if (busy == m_BusyShown)
        return;
    m_BusyShown = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUi::ProcessEvents()
{
    QApplication::processEvents();
}

QString QtUi::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    // Cancel leaves ok false, so the result is empty even when a default text was offered.
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

QString QtUi::ChooseMeaning(const QString& word, const QStringList& meanings)
{
    // The dialog is modal; its answer is read only after exec returns.
    frmWordSelect dialog(word, meanings, QApplication::activeWindow());
    dialog.exec();
    return dialog.Answer();
}

QString QtUi::AskUnknownWord(const QString& word)
{
    frmUnknownWord dialog(word, QApplication::activeWindow());
    dialog.exec();
    return dialog.Answer();
}

void QtUi::ShowKamus(bool modal)
{
    ShowKamusWindow(modal);
}

void QtUi::ShowProgress()
{
    ShowProgressWindow();
}

void QtUi::SetProgressMax(qint32 value)
{
    SetProgressWindowMax(value);
}

void QtUi::SetProgressValue(qint32 value)
{
    SetProgressWindowValue(value);
}

void QtUi::SetProgressStatus(const QString& text)
{
    SetProgressWindowStatus(text);
}

void QtUi::CloseProgress()
{
    CloseProgressWindow();
}

// One QtUi for the whole run, made on the first call, so its cursor state is shared by every
// caller.
Ui& WindowsUi()
{
    static QtUi ui;
    return ui;
}

} // namespace tembusa
