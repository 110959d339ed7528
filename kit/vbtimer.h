// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBasicTimer>
#include <QObject>

namespace tavrel {

// A timer whose interval 0 means no ticks. It runs while enabled with an interval above 0.
// Like the desktop timers the windows were designed for, it ticks at most once per 16 ms:
// an interval asked for below that runs at 16 ms. It is no QTimer, so nothing but its
// Enabled and Interval can start, stop or re-time it.
class VbTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(int interval READ interval WRITE setIntervalMs) // ms, as designed or set
public:
    static constexpr int shortestInterval = 16; // ms
    // The interval the timer really runs at when asked for `askedMs`; 0 means no ticks.
    static int effectiveInterval(int askedMs);

    explicit VbTimer(QObject *parent = nullptr);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_interval; } // as asked for
    void setIntervalMs(int ms);
    bool isActive() const { return m_ticks.isActive(); }
    int runningInterval() const { return m_running; } // ms between ticks now; 0 while idle

signals:
    void timeout();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void apply();
    QBasicTimer m_ticks;
    bool m_enabled = false;
    int m_interval = 0;
    int m_running = 0;
};

} // namespace tavrel
