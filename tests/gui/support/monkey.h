// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/processmemory.h"

#include "kit/dialogs.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <random>

class QWidget;

namespace tavrel {
class TavrelApp;
}

namespace tavrel::test {

// A seeded random walk over the program as a careless user drives it: keys, input-method
// text, pastes, clicks, double clicks, drags, wheel turns, list and combo choices, timer ticks
// and close boxes, on whatever windows exist at that moment; message and input boxes are
// answered at random through the dialogs seam. Only the main window's exit button and close
// box are left out. Real timers never fire and events are delivered directly, so the same
// seed replays the same walk exactly.
class Monkey : public Dialogs {
public:
    Monkey(TavrelApp &program, quint64 seed);
    ~Monkey() override;

    // One action, then the events it posted are delivered and closed windows destroyed.
    void step();
    // Empty while every invariant holds; otherwise what is broken.
    QString brokenInvariant() const;
    // The seed, the action count and the last actions, so that the walk can be replayed.
    QString replayReport(const QString &problem) const;

    quint64 seed() const { return m_seed; }
    qint64 actionCount() const { return m_actions; }
    QString slowestAction() const { return m_slowest; }
    qint64 slowestNanoseconds() const { return m_slowestNs; }
    int messagesShown() const { return m_messages; }
    void setTrace(bool on) { m_trace = on; } // prints every action before it runs

    void msgBox(const QString &text) override;
    QString inputBox(
        const QString &prompt, const QString &title, const QString &defaultText) override;

private:
    // Actions.
    void key();
    void text();
    void answer();
    void click(bool twice);
    void drag();
    void wheel();
    void move();
    void choose();
    void tick();
    void closeBox();
    void settlePopups();

    // Picking targets.
    int below(int n); // 0..n-1
    bool chance(int percent);
    QList<QWidget *> visibleWindows() const;
    QWidget *anyVisibleWindow();
    QList<QWidget *> controls(QWidget *window) const;
    QWidget *keyboardTarget();
    QWidget *widgetAt(QWidget *window, QPoint &pos); // pos: window in, widget out
    QPoint pointIn(QWidget *window);
    QString anyText();

    static QString nameOf(QWidget *widget); // "Form1.Text1"
    void log(const QString &action);
    void addProblem(const QString &problem) const;

    TavrelApp &m_program;
    quint64 m_seed;
    std::mt19937_64 m_random;
    Dialogs *m_previousDialogs;
    qint64 m_actions = 0;
    std::deque<QString> m_last;
    QString m_current;
    QString m_slowest;
    qint64 m_slowestNs = 0;
    int m_messages = 0;
    bool m_trace = false;
    mutable QStringList m_problems; // found while an action ran (a message that is not specified)
};

// Empty while the program is sane, otherwise what is wrong: each window exists at most once
// and exactly one of start, Form1, game, Form5, Form6 is visible; no dialog or popup is left
// open; counters read as numbers; practice, exam and reading lines lie within the corpus.
QString brokenInvariant(TavrelApp &program);

// Resident memory of this process in KiB, and the part of it the allocator has handed out.
using tavrel::heapInUseKiB;
using tavrel::residentKiB;

} // namespace tavrel::test
