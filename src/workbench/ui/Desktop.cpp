// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/ui/Desktop.h"

#include "workbench/FilePaths.h"
#include "workbench/ui/HelpWindow.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace rumbela {

Desktop::~Desktop() = default;

bool QtDesktop::AskYesNo(QWidget* owner, const QString& title, const QString& text)
{
    // Yes is also the default button, so Enter answers yes. Any result other than Yes returns
    // false.
    return QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtDesktop::AskYesNoDefaultNo(QWidget* owner, const QString& title, const QString& text)
{
    return QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

Desktop::SaveChoice QtDesktop::AskSaveChanges(QWidget* owner, const QString& title,
                                              const QString& text)
{
    // Any result that is not Save or Discard falls to the default branch, so an unexpected answer
    // is treated as Cancel rather than Discard.
    switch (QMessageBox::warning(owner, title, text,
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                 QMessageBox::Save)) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

void QtDesktop::ShowCritical(QWidget* owner, const QString& title, const QString& text)
{
    QMessageBox::critical(owner, title, text);
}

void QtDesktop::ShowMessage(QWidget* owner, const QString& title, const QString& text)
{
    // The box is built directly so that its icon can be NoIcon. exec blocks until the box is
    // closed.
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.exec();
}

QString QtDesktop::OpenFileName(QWidget* owner, const QString& title, const QString& filter,
                                const QString& start)
{
    return QFileDialog::getOpenFileName(owner, title, start, filter);
}

QString QtDesktop::SaveFileName(QWidget* owner, const QString& title, const QString& filter,
                                const QString& start)
{
    // DontConfirmOverwrite leaves the question about an existing file to the caller. The null
    // selectedFilter pointer means the chosen filter is not reported back.
    return QFileDialog::getSaveFileName(owner, title, start, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void QtDesktop::EndProgram()
{
    // Every workbench file is written when it changes, so nothing is lost by
    // skipping the windows' own closing.
    std::fflush(nullptr);
    // _Exit runs no atexit handlers or static destructors, such as the console UI's or the engine
    // holder's. That is why stdio buffers are flushed by hand just before.
    std::_Exit(EXIT_SUCCESS);
}

bool QtDesktop::AskPrint(QWidget* owner, PrintContent& content, bool& preview)
{
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("frmPrint"));
    dialog.setWindowTitle(QStringLiteral("Print Document"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* choices = new QButtonGroup(&dialog);
    // Each PrintContent value becomes its radio button's id, so checkedId maps straight back to
    // the enum once the dialog is accepted.
    const std::pair<PrintContent, QString> options[] = {
        {PrintContent::Translation, QStringLiteral("&Translation")},
        {PrintContent::Source, QStringLiteral("&Source text")},
        {PrintContent::SideBySide, QStringLiteral("Source and translation side &by side")}};
    for (const auto& [value, text] : options) {
        auto* option = new QRadioButton(text, &dialog);
        // The option that matches the caller's content starts checked, so checkedId gives one of
        // these ids as long as content is one of the three values.
        option->setChecked(value == content);
        choices->addButton(option, int(value));
        layout->addWidget(option);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    // Print and Preview both accept the dialog. The clicked handler below records which of them
    // was pressed.
    QPushButton* print =
        buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::AcceptRole);
    QPushButton* look =
        buttons->addButton(QStringLiteral("Print Pre&view..."), QDialogButtonBox::AcceptRole);
    print->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    bool looked = false;
    // The button box emits clicked before accepted or rejected. Because of that, looked is set
    // before the dialog closes, and it ends true only when Preview was the button pressed.
    QObject::connect(buttons, &QDialogButtonBox::clicked, &dialog,
                     [&looked, look](QAbstractButton* button) { looked = button == look; });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    content = PrintContent(choices->checkedId());
    preview = looked;
    return true;
}

void QtDesktop::PrintText(QWidget* owner, QTextDocument& document, bool preview)
{
    QPrinter printer(QPrinter::HighResolution);
    if (preview) {
        QPrintPreviewDialog dialog(&printer, owner);
        // The preview asks for a repaint whenever it needs pages again, and each time the whole
        // document is printed into its printer.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&document](QPrinter* target) { document.print(target); });
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, owner);
    // When the print dialog is cancelled, nothing is printed.
    if (dialog.exec() == QDialog::Accepted)
        document.print(&printer);
}

bool QtDesktop::ChooseFont(QWidget* owner, QFont& font)
{
    bool chosen = false;
    // font is changed only when the dialog was confirmed, so on Cancel the caller keeps its
    // starting font.
    const QFont result = QFontDialog::getFont(&chosen, font, owner, QStringLiteral("Font"));
    if (chosen)
        font = result;
    return chosen;
}

bool QtDesktop::AskMeanings(QWidget* owner, const QString& title, const QString& word, int most,
                            QStringList& meanings)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    // When more than one meaning is allowed, the label explains that the first is preferred.
    // Otherwise it asks for a single new meaning.
    auto* label = new QLabel(
        most > 1 ? QStringLiteral("The Indonesian meanings of \"%1\" (the first is used first):")
                       .arg(word)
                 : QStringLiteral("A new Indonesian meaning of \"%1\":").arg(word),
        &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* form = new QFormLayout;
    QList<QLineEdit*> edits;
    // The number of fields is most clamped to the range 1 to 5. For example, most 0 gives one
    // field and most 8 gives five. The label above still reads the unclamped most.
    for (int i = 0; i < std::clamp(most, 1, 5); ++i) {
        auto* edit = new QLineEdit(&dialog);
        edit->setObjectName(QStringLiteral("Meaning%1").arg(i + 1));
        form->addRow(QStringLiteral("&%1:").arg(i + 1), edit);
        edits.append(edit);
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // OK starts disabled because every field starts empty.
    ok->setEnabled(false);
    // OK only once there is a meaning to store.
    const auto update = [edits, ok] {
        // The lambda holds copies of the edit pointers and of ok. Its connections use dialog as
        // context, so they end when the dialog does.
        bool any = false;
        for (const QLineEdit* edit : edits)
            any = any || !edit->text().trimmed().isEmpty();
        ok->setEnabled(any);
    };
    for (QLineEdit* edit : edits)
        QObject::connect(edit, &QLineEdit::textChanged, &dialog, update);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // meanings is cleared only after OK, so on Cancel the caller's list is left as it was.
    meanings.clear();
    for (const QLineEdit* edit : std::as_const(edits)) {
        const QString meaning = edit->text().trimmed();
        if (!meaning.isEmpty())
            meanings.append(meaning);
    }
    // An accepted dialog whose fields are all blank still returns false.
    return !meanings.isEmpty();
}

bool QtDesktop::AskChoice(QWidget* owner, const QString& title, const QString& text,
                          const QStringList& items, int& chosen)
{
    bool ok = false;
    // The list is not editable and starts at item 0. ok comes back false on Cancel.
    const QString item = QInputDialog::getItem(owner, title, text, items, 0, false, &ok);
    if (!ok)
        return false;
    // The index is found by matching text, so when items holds duplicates the first equal entry's
    // index is returned. An empty items list gives -1, and so false.
    chosen = int(items.indexOf(item));
    return chosen >= 0;
}

bool OpenWithShell(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool ShowHelpContents(QWidget* owner)
{
    // One help window for the whole program.
    static QPointer<HelpWindow> window;
    // QPointer clears itself when the window is deleted, so a destroyed window is made again on
    // the next call. Its parent is the owner passed on the call that created it.
    const QString contents = WorkbenchSharedFilePath(QStringLiteral("help/index.html"));
    // The manual is checked on every call, so if it was removed while the program runs, the call
    // fails even with a help window already open.
    if (!FileExists(contents))
        return false;
    if (!window)
        window = new HelpWindow(owner);
    window->ShowContents(contents);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

QString FindSysInfoProgram()
{
    // Graphical programs that show the machine's hardware and system, in
    // the order they are preferred.
    static const char* const kPrograms[] = {"hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk",
                                            "xfce4-about"};
    // The names are looked up on PATH in order and the first one found wins. For example, with
    // only kinfocenter and xfce4-about installed, kinfocenter's full path is returned.
    for (const char* name : kPrograms) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

bool StartProgram(const QString& program)
{
    // A detached process is not tied to the workbench and keeps running after the workbench exits.
    return QProcess::startDetached(program, QStringList());
}

} // namespace rumbela
