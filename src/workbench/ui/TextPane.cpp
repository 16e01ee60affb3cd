// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/ui/TextPane.h"

#include <tembusa/TextTools.h>

#include "workbench/DocumentText.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace rumbela {

// modificationChanged fires only when the modified flag flips. Edited therefore comes once per
// change from unmodified to modified, and m_Setting hides a flip during Text(value).
TextPane::TextPane(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::modificationChanged, this, [this](bool modified) {
        if (modified && !m_Setting)
            Q_EMIT Edited();
    });
}

bool TextPane::LoadTextFile(const QString& path, QString& error)
{
    QString text;
    if (!tembusa::ReadTextFile(path, text, error))
        return false;
    Text(text);
    return true;
}

void TextPane::LoadFile(const QString& fileName)
{
    QString error;
    // The error is dropped; a failed load leaves the text as it was.
    LoadTextFile(fileName, error);
}

bool TextPane::SaveFile(const QString& path, QString& error) const
{
    return WriteDocumentText(path, Text(), error);
}

QString TextPane::Text() const
{
    // The raw text keeps non-breaking spaces (plain text would turn them into
    // blanks); only the paragraph marks between blocks become line feeds.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void TextPane::Text(const QString& value)
{
    // m_Setting stays true until after setModified(false), so neither step emits Edited.
    m_Setting = true;
    setPlainText(value);
    document()->setModified(false);
    m_Setting = false;
}

// Unlike Text(value), this is a normal edit: the document becomes modified and Edited can fire.
void TextPane::ReplaceText(const QString& value)
{
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(value);
    cursor.endEditBlock();
    // The caret goes to position 0 with nothing selected.
    setTextCursor(QTextCursor(document()));
}

qint32 TextPane::SelStart() const
{
    return qint32(textCursor().selectionStart());
}

void TextPane::SelStart(qint32 value)
{
    QTextCursor cursor = textCursor();
    // With ten characters LastPosition() is 10, so -3 becomes 0 and 25 becomes 10.
    cursor.setPosition(std::clamp(value, 0, LastPosition()));
    setTextCursor(cursor);
}

qint32 TextPane::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return qint32(cursor.selectionEnd() - cursor.selectionStart());
}

void TextPane::SelLength(qint32 value)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    // Summed in qint64 so a value near the int maximum cannot overflow. A negative value gives an
    // empty selection. Example: start 4, value 100, ten characters gives end 10.
    const qint64 end = std::min<qint64>(qint64(start) + std::max(value, 0), LastPosition());
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextPane::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

void TextPane::mouseReleaseEvent(QMouseEvent* event)
{
    // Base handling first, so the caret has moved when Clicked is emitted.
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT Clicked();
}

void TextPane::SetMenuProvider(std::function<QMenu*(qint32 position)> menuFor)
{
    m_MenuFor = std::move(menuFor);
}

void TextPane::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_MenuFor) {
        QPlainTextEdit::contextMenuEvent(event);
        return;
    }
    // A click asks about the place under the pointer, a key about the caret.
    const qint32 position = event->reason() == QContextMenuEvent::Mouse
                                ? qint32(cursorForPosition(event->pos()).position())
                                : qint32(textCursor().position());
    QMenu* menu = m_MenuFor(position);
    // A provider returning null means no menu at all, not the standard one.
    if (!menu)
        return;
    // popup() does not block; the attribute deletes the menu once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

qint32 TextPane::LastPosition() const
{
    // The document ends with one paragraph mark that is not part of the text.
    return qint32(document()->characterCount() - 1);
}

} // namespace rumbela
