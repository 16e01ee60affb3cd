// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/ui/frmDoc.h"

#include "workbench/DocSlots.h"
#include "workbench/Engine.h"
#include "workbench/FilePaths.h"
#include "workbench/PaneLayout.h"
#include "workbench/ui/Desktop.h"
#include "workbench/ui/MDIForm1.h"
#include "workbench/ui/ModMDI.h"
#include "workbench/ui/TextPane.h"
#include "workbench/ui/ToolIcons.h"
#include "workbench/ui/TranslationRun.h"

#include <tembusa/Error.h>
#include <tembusa/KamusData.h>
#include <tembusa/TlrEngine.h>
#include <tembusa/ui.h>

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace rumbela {

namespace {

const QString kTitle = QStringLiteral("Rumbela");

// A meaning as it stands in place of word: a capital first letter stays.
QString InPlaceOf(const QString& word, const QString& meaning)
{
    if (word.isEmpty() || meaning.isEmpty() || !word.at(0).isUpper() || !meaning.at(0).isLower())
        return meaning;
    return meaning.at(0).toUpper() + meaning.mid(1);
}

} // namespace

frmDoc::frmDoc(ModMDI& docs, MDIForm1& frame, QWidget* parent)
    : QWidget(parent), m_Docs(docs), m_Frame(frame), m_Src(new TextPane(this)),
      m_tgt(new TextPane(this))
{
    setObjectName(QStringLiteral("frmDoc"));
    setWindowTitle(QStringLiteral("New File"));
    setWindowIcon(TabImage(1));
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    setFont(font);
    m_Src->setObjectName(QStringLiteral("Src"));
    m_tgt->setObjectName(QStringLiteral("tgt"));
    connect(m_tgt, &TextPane::Clicked, this, &frmDoc::TargetClicked);
    // An edit of either pane changes the document until it is saved; an
    // undo back to the saved text does not make it unchanged again.
    connect(m_Src, &TextPane::Edited, this, [this] {
        m_SourceEdited = true;
        Changed(true);
    });
    connect(m_tgt, &TextPane::Edited, this, [this] { Changed(true); });
    connect(m_tgt->document(), &QTextDocument::contentsChange, this, &frmDoc::TargetChanged);
    m_tgt->SetMenuProvider([this](qint32 position) { return CreateWordMenu(position); });
}

frmDoc::~frmDoc()
{
    // The panes go after this window's own parts: nothing they do then is
    // the window's business.
    disconnect(m_tgt->document(), nullptr, this, nullptr);
    m_tgt->SetMenuProvider(nullptr);
}

void frmDoc::Changed(bool value)
{
    m_Changed = value;
    if (!value) {
        // The next edit reports itself again.
        m_Src->document()->setModified(false);
        m_tgt->document()->setModified(false);
    }
    ShowChanged();
}

qint16 frmDoc::Slot() const
{
    return m_Tag.toShort();
}

void frmDoc::Caption(const QString& value)
{
    m_Caption = value;
    // "[*]" in a title marks where the modified sign goes; doubled it shows
    // as itself.
    QString title = value;
    setWindowTitle(title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) +
                   QStringLiteral("[*]"));
}

QMdiSubWindow* frmDoc::Window() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void frmDoc::Load()
{
    const qint16 slot = m_Docs.Slots().NewDocIndex();
    // Documents take the lowest free slot, so every lower slot has its tab
    // and the position keeps the tabs in slot order.
    const int index = m_Frame.tb()->insertTab(slot - 1, QStringLiteral("me.tag: "));
    m_Frame.tb()->setTabData(index, DocTabKey(slot));
    m_Frame.EnableStart();
}

void frmDoc::Activate()
{
    m_Docs.Slots().CurrentDoc(Slot());
    DoAct();
    m_Frame.EnableDocButtons();
}

void frmDoc::DoAct()
{
    const int index = TabIndex();
    if (index < 0)
        return;
    QTabBar* tb = m_Frame.tb();
    tb->setTabText(index, PathCaption(FileTitle(m_Caption)));
    tb->setCurrentIndex(index);
    tb->setTabToolTip(index, m_Caption);
    tb->setTabIcon(index, TabImage(m_Changed ? 2 : 1));
}

void frmDoc::ShowChanged()
{
    setWindowModified(m_Changed);
    // Only the image: a document changed by a run in the background does
    // not take the selection from the tab the user is on.
    const int index = TabIndex();
    if (index >= 0)
        m_Frame.tb()->setTabIcon(index, TabImage(m_Changed ? 2 : 1));
}

bool frmDoc::CloseWithoutAsking()
{
    m_CloseConfirmed = true;
    const bool closed = Window() ? Window()->close() : close();
    m_CloseConfirmed = false;
    return closed;
}

void frmDoc::closeEvent(QCloseEvent* event)
{
    if (!m_Unloaded && !m_CloseConfirmed && !m_Docs.ConfirmClose(*this)) {
        event->ignore();
        return;
    }
    Unload();
    event->accept();
}

void frmDoc::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutPanes();
}

int frmDoc::TabIndex() const
{
    const QString key = DocTabKey(Slot());
    QTabBar* tb = m_Frame.tb();
    for (int i = 0; i < tb->count(); ++i) {
        if (tb->tabData(i).toString() == key)
            return i;
    }
    return -1;
}

void frmDoc::Unload()
{
    if (m_Unloaded)
        return;
    m_Unloaded = true;
    // A slot already handed to another window is not this one's to free.
    if (m_Docs.Document(Slot()) == this)
        m_Docs.Slots().Free(Slot(), true);
    const int index = TabIndex();
    if (index >= 0)
        m_Frame.tb()->removeTab(index);
    m_Docs.Slots().CurrentDoc(0);
    Q_EMIT Unloaded(this);
    m_Frame.UpdateActions();
}

void frmDoc::LayoutPanes()
{
    // The layout works from the outer size of the document's window.
    const QWidget* outer = Window() ? static_cast<const QWidget*>(Window()) : this;
    if (outer->isMinimized())
        return;
    const QSize twips = PixelsToTwips(outer->size());
    const PaneGeometry panes = rumbela::LayoutPanes(twips.width(), twips.height());
    m_Src->setGeometry(TwipsToPixels(panes.Src));
    m_tgt->setGeometry(TwipsToPixels(panes.tgt));
}

void frmDoc::TargetClicked()
{
    try {
        Engine().SelKalimat(m_tgt->SelStart());
    } catch (const tembusa::Error& error) {
        tembusa::CurrentUi().ErrorBox(error.description());
    }
}

bool frmDoc::HasOrigins() const
{
    return m_Frame.Run().TranslatedDocument() == this && !m_Frame.Run().Running() &&
           CurrentEngine();
}

void frmDoc::TargetChanged(int position, int removed, int added)
{
    // The words of the translation follow the user's edits; a meaning put
    // in by the word menu keeps its word.
    if (!m_Replacing && HasOrigins())
        CurrentEngine()->TargetEdited(position, removed, added);
}

QMenu* frmDoc::CreateWordMenu(qint32 position)
{
    auto* menu = new QMenu(m_tgt);
    menu->setObjectName(QStringLiteral("WordMenu"));
    const qint32 index = HasOrigins() ? CurrentEngine()->WordOrigins().IndexAt(position) : -1;
    const tembusa::WordOrigin* origin =
        index >= 0 ? &CurrentEngine()->WordOrigins().Entries().at(size_t(index)) : nullptr;
    if (origin && origin->Row != 0) {
        QString error;
        const std::optional<tembusa::MeaningRow> row =
            CurrentEngine()->Dictionary().MeaningsOfRow(origin->Row, error);
        const QList<qint32> same = SameSourceWords(index);
        QMenu* all =
            same.size() > 1
                ? new QMenu(QStringLiteral("Change &all %1 in this document").arg(same.size()),
                            menu)
                : nullptr;
        if (all)
            all->setObjectName(QStringLiteral("ChangeAll"));
        for (qsizetype n = 0; row && n < row->Meaning.size(); ++n) {
            const QString meaning = row->Meaning.at(n);
            const qint32 column = qint32(n) + 1;
            if (meaning.isEmpty())
                continue;
            if (column != origin->Column) {
                connect(menu->addAction(meaning), &QAction::triggered, this,
                        [this, index, column, meaning] { ApplyMeaning({index}, column, meaning); });
            }
            if (all) {
                connect(all->addAction(meaning), &QAction::triggered, this,
                        [this, same, column, meaning] { ApplyMeaning(same, column, meaning); });
            }
        }
        if (!error.isEmpty()) {
            menu->addAction(error)->setEnabled(false);
        } else if (menu->actions().isEmpty()) {
            menu->addAction(QStringLiteral("(no other meaning)"))->setEnabled(false);
        }
        if (all)
            menu->addMenu(all);
        menu->addSeparator();
        connect(menu->addAction(QStringLiteral("Add a &meaning...")), &QAction::triggered, this,
                [this, index] { AddMeaning(index); });
    }
    if (origin) {
        connect(menu->addAction(QStringLiteral("Show in the &source")), &QAction::triggered, this,
                [this, index] { ShowInSource(index); });
        menu->addSeparator();
    }
    // The pane's own commands stay at hand.
    QMenu* standard = m_tgt->createStandardContextMenu();
    const QList<QAction*> actions = standard->actions();
    for (QAction* action : actions) {
        standard->removeAction(action);
        action->setParent(menu);
        menu->addAction(action);
    }
    delete standard;
    return menu;
}

void frmDoc::ShowWordMenu()
{
    QMenu* menu = CreateWordMenu(qint32(m_tgt->textCursor().position()));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_tgt->viewport()->mapToGlobal(m_tgt->cursorRect().bottomLeft()));
}

QList<qint32> frmDoc::SameSourceWords(qint32 index) const
{
    // The same word of the same row, in any case: "Book" at a sentence's
    // start is the word "book" too.
    const std::vector<tembusa::WordOrigin>& words = CurrentEngine()->WordOrigins().Entries();
    const QString source = m_Src->Text();
    const tembusa::WordOrigin& origin = words.at(size_t(index));
    const QString word = source.mid(origin.SourceStart, origin.SourceLength);
    QList<qint32> same;
    for (size_t i = 0; i < words.size(); ++i) {
        const tembusa::WordOrigin& other = words[i];
        if (other.Row == origin.Row &&
            source.mid(other.SourceStart, other.SourceLength).compare(word, Qt::CaseInsensitive) ==
                0)
            same.append(qint32(i));
    }
    return same;
}

void frmDoc::ApplyMeaning(const QList<qint32>& indexes, qint32 column, const QString& meaning)
{
    if (!HasOrigins())
        return;
    tembusa::TlrEngine& engine = *CurrentEngine();
    for (const qint32 index : indexes) {
        if (index < 0 || size_t(index) >= engine.WordOrigins().Entries().size())
            return;
    }
    if (indexes.isEmpty())
        return;
    const qint64 row = engine.WordOrigins().Entries().at(size_t(indexes.first())).Row;
    QTextCursor cursor(m_tgt->document());
    m_Replacing = true;
    cursor.beginEditBlock();
    // From the last word back, so that the places of those before stay put.
    qsizetype changed = 0;
    for (auto it = indexes.crbegin(); it != indexes.crend(); ++it) {
        const tembusa::WordOrigin origin = engine.WordOrigins().Entries().at(size_t(*it));
        if (origin.Column == column && indexes.size() > 1)
            continue;
        cursor.setPosition(origin.TargetStart);
        cursor.setPosition(origin.TargetStart + origin.TargetLength, QTextCursor::KeepAnchor);
        const QString text = InPlaceOf(cursor.selectedText(), meaning);
        cursor.insertText(text);
        engine.WordReplaced(*it, qint32(text.size()), column);
        ++changed;
    }
    cursor.endEditBlock();
    m_Replacing = false;
    // Each word changed is a choice of that meaning, as in the meaning
    // dialog, so a run with Use Statistic takes it next time.
    QString error;
    for (qsizetype n = 0; n < changed && error.isEmpty(); ++n)
        engine.Dictionary().CountChoice(row, column, error);
    if (!error.isEmpty())
        m_Frame.desktop().ShowCritical(this, kTitle, error);
}

void frmDoc::AddMeaning(qint32 index)
{
    if (!HasOrigins())
        return;
    const tembusa::WordOrigin origin = CurrentEngine()->WordOrigins().Entries().at(size_t(index));
    const QString word = m_Src->Text().mid(origin.SourceStart, origin.SourceLength);
    QStringList meanings;
    if (!m_Frame.desktop().AskMeanings(this, QStringLiteral("Add a Meaning"), word, 1, meanings))
        return;
    // The dialog may have outlived the translation's words.
    if (!HasOrigins() || size_t(index) >= CurrentEngine()->WordOrigins().Entries().size() ||
        !(CurrentEngine()->WordOrigins().Entries().at(size_t(index)) == origin))
        return;
    QString error;
    qint32 replaced = 0;
    if (!AskReplacedMeaning(origin.Row, meanings.first(), replaced))
        return;
    const qint32 column =
        CurrentEngine()->Dictionary().AddMeaning(origin.Row, meanings.first(), replaced, error);
    if (column == 0) {
        m_Frame.desktop().ShowCritical(this, kTitle, error);
        return;
    }
    ApplyMeaning({index}, column, meanings.first());
}

bool frmDoc::AskReplacedMeaning(qint64 row, const QString& meaning, qint32& column)
{
    column = 0;
    QString error;
    const std::optional<tembusa::MeaningRow> meanings =
        CurrentEngine()->Dictionary().MeaningsOfRow(row, error);
    if (!meanings) {
        // The row is gone, or cannot be read: AddMeaning says so.
        return true;
    }
    if (meanings->Meaning.contains(meaning) || meanings->Meaning.contains(QString()))
        return true;
    // All five meanings are taken: the user names the one the new meaning
    // replaces, as in the meaning dialog, or keeps them all.
    QStringList items;
    for (qsizetype n = 0; n < meanings->Meaning.size(); ++n)
        items.append(QStringLiteral("%1) %2").arg(n + 1).arg(meanings->Meaning.at(n)));
    int chosen = -1;
    if (!m_Frame.desktop().AskChoice(
            this, QStringLiteral("Add a Meaning"),
            QStringLiteral("\"%1\" has five meanings already. Which one does \"%2\" replace?")
                .arg(meanings->English, meaning),
            items, chosen))
        return false;
    column = chosen + 1;
    return true;
}

void frmDoc::ShowInSource(qint32 index)
{
    if (!HasOrigins())
        return;
    const tembusa::WordOrigin& origin = CurrentEngine()->WordOrigins().Entries().at(size_t(index));
    m_Src->SelStart(origin.SourceStart);
    m_Src->SelLength(origin.SourceLength);
    m_Src->ensureCursorVisible();
    m_Src->SetFocus();
}

} // namespace rumbela
