// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/ui/TextPane.h"

#include <tembusa/host.h>

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <optional>

class QLineEdit;
class QListWidget;
class QProgressBar;

namespace rumbela {

// The frame's controls as the engine drives them. Called on the GUI thread
// they act at once; called by a run on its own thread they only note the
// latest state, which the GUI thread shows at most about 30 times a second,
// so a fast run never floods the window. Once a widget is gone, the calls
// only lose their display.
class RunDisplay : public QObject
{
    Q_OBJECT

public:
    RunDisplay(QProgressBar* bar, QLineEdit* label, QListWidget* list, QObject* parent = nullptr);
    ~RunDisplay() override;

    // The panes of the document being translated; nullptr for none.
    void SetPanes(TextPane* source, TextPane* target);
    bool ShowsPanesOf(const TextPane* source) const { return source && m_SourcePane == source; }

    // A run begins: the words of the unknown list are taken for the run's
    // answers, and the noted state is shown from now on.
    void Begin();
    // The run has ended: everything still noted is shown now.
    void End();

    // Puts the run's result into the target pane as one edit that Undo
    // takes back, or with result nullptr takes back what the pane showed of
    // the run; either way the pane can be edited again. True when a shown
    // translation was taken back.
    bool Deliver(const QString* result);

    tembusa::SourcePane& Source() { return m_Source; }
    tembusa::TargetPane& Target() { return m_Target; }
    tembusa::ProgressBar& Progress() { return m_Progress; }
    tembusa::StatusText& Status() { return m_Status; }
    tembusa::UnknownList& Unknown() { return m_Unknown; }
    // The translation as it grows: shown in the target pane, which stays
    // read-only until the run's result is delivered.
    tembusa::TargetStream& Preview() { return m_Preview; }

private:
    // What a run noted since the last showing.
    struct Noted
    {
        std::optional<bool> barVisible;
        std::optional<qint32> barMin;
        std::optional<qint32> barMax;
        std::optional<qint32> barValue;
        std::optional<bool> labelVisible;
        std::optional<QString> text;
        std::optional<qint32> selStart;
        std::optional<qint32> selLength;
        QStringList added;
        QString preview;
    };

    class SourceControl : public tembusa::SourcePane
    {
    public:
        explicit SourceControl(RunDisplay& display) : m_Display(display) {}
        void SelStart(qint32 value) override;
        void SelLength(qint32 value) override;
        void SetFocus() override;

    private:
        RunDisplay& m_Display;
    };

    class TargetControl : public tembusa::TargetPane
    {
    public:
        explicit TargetControl(RunDisplay& display) : m_Display(display) {}
        void LoadFile(const QString& fileName) override;

    private:
        RunDisplay& m_Display;
    };

    class PreviewControl : public tembusa::TargetStream
    {
    public:
        explicit PreviewControl(RunDisplay& display) : m_Display(display) {}
        void Append(const QString& text) override;

    private:
        RunDisplay& m_Display;
    };

    class ProgressControl : public tembusa::ProgressBar
    {
    public:
        explicit ProgressControl(RunDisplay& display) : m_Display(display) {}
        void Visible(bool value) override;
        void Min(qint32 value) override;
        void Max(qint32 value) override;
        void Value(qint32 value) override;

    private:
        RunDisplay& m_Display;
    };

    class StatusControl : public tembusa::StatusText
    {
    public:
        explicit StatusControl(RunDisplay& display) : m_Display(display) {}
        void Visible(bool value) override;
        // Shows the start of a long text rather than its end.
        void Text(const QString& value) override;

    private:
        RunDisplay& m_Display;
    };

    class UnknownControl : public tembusa::UnknownList
    {
    public:
        explicit UnknownControl(RunDisplay& display) : m_Display(display) {}
        qint32 ListCount() const override;
        QString List(qint32 index) const override;
        void AddItem(const QString& item) override;
        bool IsListed(const QString& word) const override;

    private:
        RunDisplay& m_Display;
    };

    bool OnGuiThread() const;
    // Notes a change under the lock, or applies it at once on the GUI thread.
    template <typename Note, typename Apply> void Change(Note note, Apply apply);
    void Show();
    void ShowText(const QString& value);
    void ShowPreview(const QString& text);

    QPointer<QProgressBar> m_Bar;
    QPointer<QLineEdit> m_Label;
    QPointer<QListWidget> m_List;
    QPointer<TextPane> m_SourcePane;
    QPointer<TextPane> m_TargetPane;

    SourceControl m_Source{*this};
    TargetControl m_Target{*this};
    PreviewControl m_Preview{*this};
    ProgressControl m_Progress{*this};
    StatusControl m_Status{*this};
    UnknownControl m_Unknown{*this};

    // The target pane shows the run's translation as one edit since Begin.
    bool m_Previewed = false;
    bool m_TargetWasReadOnly = false;

    QTimer m_Timer;
    mutable QMutex m_Mutex;
    Noted m_Noted;
    // The run's unknown list: the words listed when it began and those it
    // added, in order, and the same in upper case for its look-ups.
    QStringList m_RunWords;
    QSet<QString> m_RunKeys;
};

} // namespace rumbela
