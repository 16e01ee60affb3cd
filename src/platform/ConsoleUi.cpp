// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ConsoleUi.h"

#include "platform/AsciiCase.h"
#include "platform/MeaningInput.h"
#include "platform/StopFlag.h"

#include <QCoreApplication>
#include <QStringList>

#include <unistd.h>

namespace tembusa {
namespace {

// Box texts use CR LF or CR between lines; a terminal wants LF.
QByteArray ConsoleLines(const QString& text)
{
    // CR LF is replaced first so that the pair becomes one LF rather than two.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines.toUtf8();
}

// Separates the fields of the answers ChooseMeaning and AskUnknownWord return.
const QString kTab = QStringLiteral("\t");

// Tab, LF and CR lay out the text and pass; the other C0 controls, DEL and the C1 range 0x80-0x9F
// are hidden.
bool IsHiddenControl(char16_t c)
{
    if (c == u'\t' || c == u'\n' || c == u'\r')
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString TerminalSafe(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && !IsHiddenControl(text.at(i).unicode()))
        ++i;
    if (i == text.size())
        return text;
    QString safe = text.left(i);
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (!IsHiddenControl(c))
            safe += QChar(c);
        else if (c < 0x80)
            safe += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
        else
            safe += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
    }
    return safe;
}

// A null stream counts as not a terminal.
bool IsTerminal(std::FILE* stream)
{
    return stream && isatty(fileno(stream));
}

// Only the terminal this Ui opened itself is closed; m_Out and m_In belong to the caller.
ConsoleUi::~ConsoleUi()
{
    if (m_Terminal)
        std::fclose(m_Terminal);
}

void ConsoleUi::Print(const QString& text)
{
    // Boxes show words, meanings and file names, which may hold anything.
    std::fputs(ConsoleLines(IsTerminal(m_Out) ? TerminalSafe(text) : text).constData(), m_Out);
    // Flushed at once so that a prompt without a line end shows before the read waits.
    std::fflush(m_Out);
}

bool ConsoleUi::ReadAnswer(QString& answer)
{
    // m_In when given; otherwise the controlling terminal, opened on the first need only, and a
    // failed open is not tried again because m_TerminalTried stays set.
    std::FILE* in = m_In;
    if (!in) {
        if (!m_TerminalTried) {
            m_TerminalTried = true;
            m_Terminal = std::fopen("/dev/tty", "r");
        }
        in = m_Terminal;
    }
    // Without any input every question ends as at end of input.
    if (!in)
        return false;
    QByteArray line;
    int c;
    while ((c = std::fgetc(in)) != EOF && c != '\n')
        line += char(c);
    // A last line without LF still counts as an answer; only end of input with nothing read is
    // false.
    if (c == EOF && line.isEmpty())
        return false;
    answer = QString::fromUtf8(line);
    // Drops the CR of a CR LF line end.
    if (answer.endsWith(QLatin1Char('\r')))
        answer.chop(1);
    return true;
}

void ConsoleUi::ErrorBox(const QString& text)
{
    Print(QStringLiteral("tembusa: error:\n") + text + QLatin1Char('\n'));
}

// The box name is not used; only the line is printed.
void ConsoleUi::DatabaseError(const QString&, const QString& line)
{
    Print(QStringLiteral("tembusa: ") + line + QLatin1Char('\n'));
}

void ConsoleUi::Warning(const QString& text)
{
    Print(QStringLiteral("tembusa: ") + text + QLatin1Char('\n'));
}

void ConsoleUi::MessageBox(const QString& text, const QString& title)
{
    Print((title.isEmpty() ? QString() : title + QStringLiteral(": ")) + text + QLatin1Char('\n'));
}

void ConsoleUi::BusyPointer(bool) {}

void ConsoleUi::ProcessEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

bool ConsoleUi::ProcessesEvents() const
{
    return QCoreApplication::instance() != nullptr;
}

QString ConsoleUi::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    // E.g. title "Kamus", prompt "Word?" and default "x" print "Kamus Word?[x] "; an empty answer
    // gives the default, end of input gives an empty string.
    Print(title + QStringLiteral(" ") + prompt +
          (defaultText.isEmpty() ? QString()
                                 : QStringLiteral("[") + defaultText + QStringLiteral("] ")));
    QString answer;
    if (!ReadAnswer(answer))
        return QString();
    return answer.isEmpty() ? defaultText : answer;
}

// Returns the chosen meaning trimmed, a tab and its zero-based index: choosing 2 of "a", "b" gives
// "b\t1". Enter and end of input give an empty string, as does s, which also sets g_StopFlag.
QString ConsoleUi::ChooseMeaning(const QString& word, const QStringList& meanings)
{
    QString menu =
        QStringLiteral("\nSelect Correct Word for this context: ") + word + QLatin1Char('\n');
    for (qsizetype i = 0; i < meanings.size(); ++i)
        menu += QStringLiteral("  %1) %2\n").arg(i + 1).arg(meanings.at(i));
    menu += QStringLiteral("  +) Tambah Arti Lain (add a meaning)   s) Stop   "
                           "Enter) keep the English word\n");
    Print(menu);
    for (;;) {
        Print(QStringLiteral("Choice: "));
        QString answer;
        if (!ReadAnswer(answer))
            return QString();
        answer = TrimBlanks(answer);
        if (answer.isEmpty())
            return QString();
        if (answer == QLatin1String("s") || answer == QLatin1String("S")) {
            g_StopFlag = true;
            return QString();
        }
        if (answer == QLatin1String("+")) {
            // An empty new meaning falls back to the Choice prompt.
            const QString added = AskNewMeaning(*this, word);
            if (!added.isEmpty())
                return added;
            continue;
        }
        bool ok = false;
        const int number = answer.toInt(&ok);
        if (ok && number >= 1 && number <= meanings.size())
            return TrimBlanks(meanings.at(number - 1)) + kTab + QString::number(number - 1);
        Print(QStringLiteral("Please answer with a number from the list, +, s or Enter.\n"));
    }
}

// Returns the new meaning, "^" for cancel or end of input, "?", tab, word, tab for never
// translate, and an empty string after s sets the stop flag; Enter means t, and any other answer
// asks again.
QString ConsoleUi::AskUnknownWord(const QString& word)
{
    Print(QStringLiteral("\nUnknown Word: ") + word +
          QStringLiteral("\n  t) Tambah (add a meaning)   b) Batal (cancel)   "
                         "d) Tdk. Diartikan (never translate)   s) Stop\n"));
    for (;;) {
        Print(QStringLiteral("Choice [t]: "));
        QString answer;
        if (!ReadAnswer(answer))
            return QStringLiteral("^");
        answer = AsciiLower(TrimBlanks(answer));
        if (answer.isEmpty() || answer == QLatin1String("t")) {
            const QString added = AskNewMeaning(*this, word);
            if (!added.isEmpty())
                return added;
        } else if (answer == QLatin1String("b")) {
            return QStringLiteral("^");
        } else if (answer == QLatin1String("d")) {
            return QStringLiteral("?") + kTab + word + kTab;
        } else if (answer == QLatin1String("s")) {
            g_StopFlag = true;
            return QString();
        }
    }
}

void ConsoleUi::ShowKamus(bool)
{
    // Only a notice; the modal flag has no effect here.
    Print(QStringLiteral("The dictionary window is not available on the command line.\n"));
}

} // namespace tembusa
