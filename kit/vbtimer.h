#pragma once

#include <QTimer>

namespace tavrel {

// A timer whose interval 0 means no ticks. It runs while enabled with an interval above 0.
// Like the desktop timers the windows were designed for, it ticks at most once per 16 ms:
// an interval asked for below that runs at 16 ms.
class VbTimer : public QTimer {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
public:
    static constexpr int shortestInterval = 16; // ms
    // The interval the timer really runs at when asked for `askedMs`; 0 means no ticks.
    static int effectiveInterval(int askedMs);

    explicit VbTimer(QObject *parent = nullptr);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_interval; } // as asked for
    void setIntervalMs(int ms);

protected:
    // Every tick passes here, so a tick outside the rule is never delivered, also after a
    // caller reached QTimer's own setters.
    void timerEvent(QTimerEvent *event) override;

private:
    void apply();
    bool m_enabled = false;
    int m_interval = 0;
};

} // namespace tavrel
