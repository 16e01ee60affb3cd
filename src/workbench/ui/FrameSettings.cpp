// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/ui/FrameSettings.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QSettings>

namespace rumbela {

namespace {

// These are the keys in the settings store. The run/ keys keep two menu check states next to the
// window layout.
const QString kGeometry = QStringLiteral("frame/geometry");
const QString kState = QStringLiteral("frame/state");
const QString kUseStatistic = QStringLiteral("run/useStatistic");
const QString kNatural = QStringLiteral("run/natural");

// Bumped when the frame's docks or toolbars change so that an old layout no
// longer fits; QMainWindow then keeps the built one.
constexpr int kStateVersion = 1;

// Waits this long after the last move or resize before writing.
constexpr int kSaveDelayMs = 500;

} // namespace

// The object is parented to the frame, so it is deleted along with it. Without an injected
// QSettings it uses the user's native store under the Rumbela name. mnNatural is optional: when
// the frame has no such action, that setting is neither read nor written.
FrameSettings::FrameSettings(QMainWindow& frame, QAction& useStatistic,
                             std::unique_ptr<QSettings> settings)
    : QObject(&frame), m_Frame(frame), m_UseStatistic(useStatistic),
      m_Natural(frame.findChild<QAction*>(QStringLiteral("mnNatural"))),
      m_Settings(settings ? std::move(settings)
                          : std::make_unique<QSettings>(
                                QSettings::NativeFormat, QSettings::UserScope,
                                QStringLiteral("Rumbela"), QStringLiteral("Rumbela")))
{
    setObjectName(QStringLiteral("FrameSettings"));
    m_SaveLater.setSingleShot(true);
    m_SaveLater.setInterval(kSaveDelayMs);
    connect(&m_SaveLater, &QTimer::timeout, this, &FrameSettings::Save);
    // Toggling either menu check saves at once instead of waiting for the delay.
    connect(&m_UseStatistic, &QAction::toggled, this, &FrameSettings::Save);
    if (m_Natural)
        connect(m_Natural, &QAction::toggled, this, &FrameSettings::Save);
    m_Frame.installEventFilter(this);
    // The docks are collected only once, here, so a dock added later does not start the save
    // timer.
    for (QDockWidget* dock : m_Frame.findChildren<QDockWidget*>()) {
        connect(dock, &QDockWidget::dockLocationChanged, &m_SaveLater, qOverload<>(&QTimer::start));
        connect(dock, &QDockWidget::topLevelChanged, &m_SaveLater, qOverload<>(&QTimer::start));
        connect(dock, &QDockWidget::visibilityChanged, &m_SaveLater, qOverload<>(&QTimer::start));
    }
}

FrameSettings::~FrameSettings() = default;

bool FrameSettings::Restore()
{
    if (!m_Settings->contains(kGeometry))
        return false;
    m_Frame.restoreGeometry(m_Settings->value(kGeometry).toByteArray());
    m_Frame.restoreState(m_Settings->value(kState).toByteArray(), kStateVersion);
    m_UseStatistic.setChecked(m_Settings->value(kUseStatistic, false).toBool());
    if (m_Natural)
        m_Natural->setChecked(m_Settings->value(kNatural, false).toBool());
    // Restoring can fire dock signals that start the timer. Stopping it avoids writing back at
    // once what was just read.
    m_SaveLater.stop();
    return true;
}

void FrameSettings::Save()
{
    // The timer is stopped so that a pending delayed save does not repeat this one.
    m_SaveLater.stop();
    m_Settings->setValue(kGeometry, m_Frame.saveGeometry());
    m_Settings->setValue(kState, m_Frame.saveState(kStateVersion));
    m_Settings->setValue(kUseStatistic, m_UseStatistic.isChecked());
    if (m_Natural)
        m_Settings->setValue(kNatural, m_Natural->isChecked());
    // sync writes the values to storage now instead of leaving the write to QSettings.
    m_Settings->sync();
}

bool FrameSettings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_Frame) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            // Events while the frame is hidden, such as sizing before the first show, do not start
            // a save. Each event restarts the 500 ms wait, so a drag saves once, half a second
            // after it stops.
            if (m_Frame.isVisible())
                m_SaveLater.start();
            break;
        case QEvent::Close:
            Save();
            break;
        default:
            break;
        }
    }
    // Events are only observed and never consumed, so the frame still handles every one of them.
    return QObject::eventFilter(watched, event);
}

} // namespace rumbela
