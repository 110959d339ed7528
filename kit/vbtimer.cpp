#include "kit/vbtimer.h"

#include <QTimerEvent>

namespace tavrel {

int VbTimer::effectiveInterval(int askedMs)
{
    return askedMs > 0 ? qMax(askedMs, shortestInterval) : 0;
}

VbTimer::VbTimer(QObject *parent)
    : QTimer(parent)
{
    setTimerType(Qt::PreciseTimer);
    QTimer::setInterval(0);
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
    // A Qt timer with interval 0 would fire continuously; here 0 means no ticks.
    const int effective = effectiveInterval(m_interval);
    if (m_enabled && effective > 0)
        start(effective);
    else
        stop();
}

void VbTimer::timerEvent(QTimerEvent *event)
{
    const bool outsideTheRule = !m_enabled || QTimer::interval() != effectiveInterval(m_interval);
    if (event->timerId() == timerId() && outsideTheRule) {
        apply();
        return;
    }
    QTimer::timerEvent(event);
}

} // namespace tavrel
