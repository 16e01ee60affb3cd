// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/ui/RunProbe.h"

#include "workbench/ui/MDIForm1.h"
#include "workbench/ui/TranslationRun.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

namespace rumbela {

namespace {

// Between runs the probe only watches for a start.
constexpr int kIdleTick = 5;

// Parented to the frame, so it lives as long as the frame. It measures a run by how late its timer
// fires: the time between two timeouts is how long the GUI thread's event loop went without a
// turn.
class RunProbe : public QObject
{
public:
    RunProbe(MDIForm1& frame, const QString& path) : QObject(&frame), m_Frame(frame), m_Log(path)
    {
        // Append mode keeps the lines written by earlier program starts.
        m_Log.open(QIODevice::Append | QIODevice::Text);
        m_Clock.start();
        // Installed on the application, so paint events of every widget pass through it; only
        // those whose window is the frame are counted.
        qApp->installEventFilter(this);
        m_Tick.setInterval(kIdleTick);
        connect(&m_Tick, &QTimer::timeout, this, &RunProbe::Turn);
        connect(&frame.Run(), &TranslationRun::Ended, this, &RunProbe::RunEnded);
        m_Tick.start();
    }

    // Counts paints of any widget inside the frame's window and logs the first with wall-clock
    // time. Returning false lets every event still reach its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_Frame) {
            if (!m_Painted) {
                m_Painted = true;
                Write(QStringLiteral("firstpaint epoch_ms=%1")
                          .arg(QDateTime::currentMSecsSinceEpoch()));
            }
            ++m_Paints;
        }
        return false;
    }

private:
    // Between runs it only polls Running() every kIdleTick ms. During a run each timeout widens
    // the longest gap. Example: timeouts at 100, 110 and 350 ms give a max gap of 240.
    void Turn()
    {
        const qint64 now = m_Clock.elapsed();
        if (!m_InRun && m_Frame.Run().Running()) {
            m_InRun = true;
            m_RunStart = now;
            m_MaxGap = 0;
            m_Paints = 0;
            m_Last = now;
            Write(QStringLiteral("start statistic=%1").arg(m_Frame.mnStat()->isChecked()));
            // An unset or non-numeric variable yields 0, a zero-interval timer that fires whenever
            // the loop is idle.
            m_Tick.setInterval(qEnvironmentVariableIntValue("RUMBELA_PROBE_TICK"));
            // The start tick itself is not counted as a gap.
            return;
        }
        if (m_InRun)
            m_MaxGap = std::max(m_MaxGap, now - m_Last);
        m_Last = now;
    }

    // A run that starts and ends between two idle ticks is never seen as started, so it writes
    // neither line.
    void RunEnded()
    {
        if (!m_InRun)
            return;
        const qint64 now = m_Clock.elapsed();
        // The stretch since the last turn counts too, so a run that blocks the loop until its end
        // is measured.
        m_MaxGap = std::max(m_MaxGap, now - m_Last);
        m_InRun = false;
        m_Tick.setInterval(kIdleTick);
        // The result is in the pane once Ended is delivered.
        Write(QStringLiteral("end run_ms=%1 max_gap_ms=%2 paints=%3 status=%4")
                  .arg(now - m_RunStart)
                  .arg(m_MaxGap)
                  .arg(m_Paints)
                  .arg(m_Frame.lblStatus()->text()));
    }

    void Write(const QString& line)
    {
        m_Log.write((line + QLatin1Char('\n')).toUtf8());
        // Flushed per line so the log stays complete if the program is ended.
        m_Log.flush();
    }

    MDIForm1& m_Frame;
    QFile m_Log;
    // Monotonic; every logged millisecond value except firstpaint's epoch time counts from it.
    QElapsedTimer m_Clock;
    QTimer m_Tick;
    bool m_Painted = false;
    bool m_InRun = false;
    qint64 m_RunStart = 0;
    qint64 m_Last = 0;
    qint64 m_MaxGap = 0;
    int m_Paints = 0;
};

} // namespace

void InstallRunProbe(MDIForm1& frame)
{
    // The probe is owned by the frame through its QObject parent, so the plain new needs no
    // delete.
    const QString path = qEnvironmentVariable("RUMBELA_PROBE");
    if (!path.isEmpty())
        new RunProbe(frame, path);
}

} // namespace rumbela
