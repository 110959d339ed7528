// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/vbtimer.h"

#include <QTimerEvent>

namespace tavrel {

int VbTimer::effectiveInterval(int askedMs)
{
    return askedMs > 0 ? qMax(askedMs, shortestInterval) : 0;
}

VbTimer::VbTimer(QObject *parent)
    : QObject(parent)
{
}

void VbTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    apply();
}

void VbTimer::setIntervalMs(int ms)
{
    m_interval = ms;
    apply();
}

void VbTimer::apply()
{
    // A Qt timer with interval 0 would fire continuously; here 0 means no ticks. Setting
    // either property restarts the wait for the next tick.
    const int effective = effectiveInterval(m_interval);
    if (m_enabled && effective > 0) {
        m_ticks.start(effective, Qt::PreciseTimer, this);
        m_running = effective;
    } else {
        m_ticks.stop();
        m_running = 0;
    }
}

void VbTimer::timerEvent(QTimerEvent *event)
{
    if (m_ticks.isActive() && event->timerId() == m_ticks.timerId())
        emit timeout();
    else
        QObject::timerEvent(event);
}

} // namespace tavrel
