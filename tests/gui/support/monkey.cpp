// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The walk: how each action picks its target among the windows that exist, and what it does.
#include "monkey.h"

#include "app/start.h"
#include "app/tavrelapp.h"
#include "corpus/corpus.h"
#include "exam/game.h"
#include "exam/inf.h"
#include "hostile.h"
#include "kit/picturebox.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "reading/form6.h"
#include "userevents.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <cstdio>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace tavrel::test {

namespace {

// One entry of the key table: the key code and modifiers sent, the text the key event carries
// (empty for keys that type nothing), and the name written to the walk's log.
struct KeyStroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char16_t *text;
    const char *name;
};

const Qt::KeyboardModifiers none = Qt::NoModifier;
const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

// Keys with no character of their own, or with a control character.
const KeyStroke keyStrokes[] = {
    { Qt::Key_Return, none, u"\r", "Enter" },
    { Qt::Key_Enter, Qt::KeypadModifier, u"\r", "keypad Enter" },
    { Qt::Key_Backspace, none, u"\b", "Backspace" },
    { Qt::Key_Delete, none, u"", "Delete" },
    { Qt::Key_Tab, none, u"\t", "Tab" },
    { Qt::Key_Backtab, Qt::ShiftModifier, u"", "Shift+Tab" },
    { Qt::Key_Escape, none, u"\x1b", "Escape" },
    { Qt::Key_Space, none, u" ", "Space" },
    { Qt::Key_Left, none, u"", "Left" },
    { Qt::Key_Right, none, u"", "Right" },
    { Qt::Key_Up, none, u"", "Up" },
    { Qt::Key_Down, none, u"", "Down" },
    { Qt::Key_Home, none, u"", "Home" },
    { Qt::Key_End, Qt::ShiftModifier, u"", "Shift+End" },
    { Qt::Key_PageUp, none, u"", "PageUp" },
    { Qt::Key_PageDown, none, u"", "PageDown" },
    { Qt::Key_A, ctrl, u"\x01", "Ctrl+A" },
    { Qt::Key_C, ctrl, u"\x03", "Ctrl+C" },
    { Qt::Key_X, ctrl, u"\x18", "Ctrl+X" },
    { Qt::Key_V, ctrl, u"\x16", "Ctrl+V" },
    { Qt::Key_Z, ctrl, u"\x1a", "Ctrl+Z" },
    { Qt::Key_Y, ctrl, u"\x19", "Ctrl+Y" },
    { Qt::Key_Z, ctrl | Qt::ShiftModifier, u"\x1a", "Ctrl+Shift+Z" },
    { Qt::Key_Backspace, ctrl, u"", "Ctrl+Backspace" },
    { Qt::Key_Insert, none, u"", "Insert" },
    { Qt::Key_F4, Qt::AltModifier, u"", "Alt+F4" },
};

// Single characters a keyboard or an input method sends.
const QString characterPool = QStringLiteral(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:'\"()[]{}=+-*/\\&_<>"
    "中文代码画笔窗体的　，。（）２３ａ\t\u200F\u0301");

// Quotes texts of up to 24 characters whole; a 30-character text is logged as `30 characters`
// followed by its first 12 characters in quotes and three dots.
QString shortText(const QString &text)
{
    if (text.size() <= 24)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return QStringLiteral("%1 characters \"%2...\"").arg(text.size()).arg(text.left(12));
}

// Whether typed characters can land in the widget: line edits, plain text edits, and combo boxes
// only when they are editable.
bool takesText(QWidget *widget)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->isEditable();
    return qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget);
}

// Keyboard targets also include item views and buttons, which react to arrows, Space or Enter
// without taking text.
bool takesKeys(QWidget *widget)
{
    return takesText(widget) || qobject_cast<QAbstractItemView *>(widget)
        || qobject_cast<QAbstractButton *>(widget);
}

// The live walk, read by the fatal-message and sanitizer callbacks, which are plain functions and
// cannot hold it; the Monkey constructor sets it and the destructor clears it.
Monkey *current = nullptr;
// The handler that was in place before the walk's, chained to so that messages still reach it.
QtMessageHandler previousHandler = nullptr;

// A failed assertion (the corpus access asserts its line numbers) ends the process: the walk
// is reported first.
void reportFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only fatal messages print the replay report, and only while a walk exists; every message
    // then goes on to the earlier handler.
    if (type == QtFatalMsg && current)
        std::fprintf(stderr, "%s\n", qPrintable(current->replayReport(message)));
    if (previousHandler)
        previousHandler(type, context, message);
}

#if defined(__SANITIZE_ADDRESS__)
// A sanitizer report ends the process too.
void reportSanitizerDeath()
{
    if (current)
        std::fprintf(stderr, "%s\n",
            qPrintable(current->replayReport(QStringLiteral("a sanitizer stopped the walk"))));
}
#endif

} // namespace

// Names a widget by its window and by the window's direct child that contains it, so a viewport
// inside a list reads as the list; the window itself gives just the window's name.
QString Monkey::nameOf(QWidget *widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    QWidget *window = widget->window();
    QWidget *control = widget;
    // Climbs until the next parent is the window; a widget with no parent stops at once and is its
    // own window.
    while (control->parentWidget() && control->parentWidget() != window)
        control = control->parentWidget();
    if (control == window)
        return window->objectName();
    return window->objectName() + QLatin1Char('.') + control->objectName();
}

Monkey::Monkey(TavrelApp &program, quint64 seed)
    : m_program(program)
    , m_seed(seed)
    , m_random(seed)
    , m_previousDialogs(setDialogs(this))
{
    // Set before the message handler is installed, so a fatal message at any later point finds the
    // walk to report.
    current = this;
    user::muteOffscreenLimits();
    previousHandler = qInstallMessageHandler(reportFatal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(reportSanitizerDeath);
#endif
}

Monkey::~Monkey()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
    qInstallMessageHandler(previousHandler);
    current = nullptr;
    // Puts the earlier seam back, except that a seam that was this walk itself is cleared to null.
    setDialogs(m_previousDialogs == this ? nullptr : m_previousDialogs);
}

int Monkey::below(int n)
{
    // For n of 0 or 1 the result is 0 and nothing is drawn from the generator; otherwise the
    // 64-bit draw is reduced modulo n, so below(3) yields 0, 1 or 2.
    return n <= 1 ? 0 : int(m_random() % quint64(n));
}

bool Monkey::chance(int percent)
{
    // chance(10) is true for 10 of the 100 outcomes of below(100), namely 0 through 9.
    return below(100) < percent;
}

void Monkey::log(const QString &action)
{
    // Every line logged during one step carries the same number, since the action count rises only
    // at the end of step.
    m_current = QStringLiteral("#%1 %2").arg(m_actions).arg(action);
    m_last.push_back(m_current);
    // Only the 30 most recent actions are kept for the replay report.
    if (m_last.size() > 30)
        m_last.pop_front();
    if (m_trace)
        std::fprintf(stderr, "%s\n", qPrintable(m_current));
}

void Monkey::step()
{
    QElapsedTimer clock;
    clock.start();
    // The roll splits 100 outcomes among the actions: 22 keys, 10 texts, 10 purposeful answers, 14
    // clicks, 5 double clicks, 3 drags, 4 wheel turns, 3 moves, 9 choices, 19 timer ticks and 1
    // close box.
    const int roll = below(100);
    if (roll < 22)
        key();
    else if (roll < 32)
        text();
    else if (roll < 42)
        answer();
    else if (roll < 56)
        click(false);
    else if (roll < 61)
        click(true);
    else if (roll < 64)
        drag();
    else if (roll < 68)
        wheel();
    else if (roll < 71)
        move();
    else if (roll < 80)
        choose();
    else if (roll < 99)
        tick();
    else
        closeBox();
    // A popup that the action opened is answered within the same step, before events are
    // delivered.
    settlePopups();
    // Posted events and window-system events (show, expose, paint) are delivered; timers are
    // not: their ticks are actions of the walk.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
    // Sent explicitly so that objects scheduled with deleteLater, such as windows deleted on
    // close, are destroyed before the next step picks its targets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The time includes event delivery; the slowest step is remembered by the last line it logged.
    const qint64 spent = clock.nsecsElapsed();
    if (spent > m_slowestNs) {
        m_slowestNs = spent;
        m_slowest = m_current;
    }
    ++m_actions;
}

QList<QWidget *> Monkey::visibleWindows() const
{
    QList<QWidget *> windows;
    // The windows are checked in a fixed order, so the same seed picks the same window by index.
    for (QWidget *window : std::initializer_list<QWidget *> { m_program.existingStart(),
             m_program.form1(), m_program.existingGame(), m_program.existingInf(),
             m_program.existingForm5(), m_program.existingForm6() }) {
        // Windows that do not exist yet are null and are skipped, as are hidden ones.
        if (window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

QWidget *Monkey::anyVisibleWindow()
{
    const QList<QWidget *> windows = visibleWindows();
    // Null when no program window is visible; each caller then logs that and does nothing.
    return windows.isEmpty() ? nullptr : windows.at(below(windows.size()));
}

// The named controls a user can see in `window`; the main window's exit button is left out.
QList<QWidget *> Monkey::controls(QWidget *window) const
{
    QList<QWidget *> found;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        // Unnamed children, Qt's own qt_-prefixed helpers and hidden children are skipped.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !child->isVisible())
            continue;
        if (window->objectName() == QLatin1String("Form1") && name == QLatin1String("Picture5"))
            continue;
        found.append(child);
    }
    return found;
}

QWidget *Monkey::keyboardTarget()
{
    QWidget *window = anyVisibleWindow();
    if (!window)
        return nullptr;
    QWidget *focused = window->focusWidget();
    // Half the time the key goes where focus already is; the draw is made only when that widget is
    // visible and enabled.
    if (focused && focused->isVisible() && focused->isEnabled() && chance(50))
        return focused;
    QList<QWidget *> candidates;
    for (QWidget *control : controls(window)) {
        if (control->isEnabled() && takesKeys(control))
            candidates.append(control);
    }
    // With no enabled keyboard control, the focus widget is returned even if it is hidden,
    // disabled or null.
    if (candidates.isEmpty())
        return focused;
    QWidget *target = candidates.at(below(candidates.size()));
    target->setFocus(Qt::MouseFocusReason); // as the user's click or Tab would
    return target;
}

QPoint Monkey::pointIn(QWidget *window)
{
    const QList<QWidget *> inside = controls(window);
    // 85% of points fall inside a random control. Its geometry is in window coordinates because
    // controls are direct children, so a control at 10,20 sized 30 by 5 gives a point from 10,20
    // to 39,24.
    if (!inside.isEmpty() && chance(85)) {
        const QRect area = inside.at(below(inside.size()))->geometry();
        return area.topLeft() + QPoint(below(area.width()), below(area.height()));
    }
    // A zero width or height gives coordinate 0.
    return QPoint(below(window->width()), below(window->height()));
}

// The widget under `pos` (window coordinates) and `pos` in its own coordinates; never the main
// window's exit button.
QWidget *Monkey::widgetAt(QWidget *window, QPoint &pos)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        // childAt gives the deepest widget under the point, or null over the window's own
        // background, in which case the window becomes the target.
        QWidget *under = window->childAt(pos);
        QWidget *target = under ? under : window;
        // Points that land on the exit button, or on anything inside it, are drawn again, up to
        // ten times.
        if (nameOf(target) != QLatin1String("Form1.Picture5")) {
            pos = target->mapFrom(window, pos);
            return target;
        }
        pos = pointIn(window);
    }
    // After ten misses in a row the result is null, and the caller skips its action.
    return nullptr;
}

QString Monkey::anyText()
{
    const int kind = below(100);
    // 35 of 100 draws give a hostile input, 25 a corpus line, 20 a number and 20 a run of 1 to 20
    // pool characters.
    if (kind < 35) {
        const QList<hostile::Input> &inputs = hostile::inputs();
        return inputs.at(below(inputs.size())).text;
    }
    if (kind < 60) {
        // One of 5051 lines counted from corpus::firstLine, lowered half the time.
        const QString line = corpus::loadCorpusLine(corpus::firstLine + below(5051));
        return chance(50) ? line.toLower() : line;
    }
    if (kind < 80) {
        const int ranges[] = { 10, 6000, 100000, 2147483647 };
        // The bound is one of four ranges. 10% of numbers are shifted down by 50, so below(10)
        // giving 3 yields -47, and 20% get a .5 suffix, as in -47.5.
        const int number = below(ranges[below(4)]) - (chance(10) ? 50 : 0);
        return chance(20) ? QStringLiteral("%1.5").arg(number) : QString::number(number);
    }
    QString random;
    for (int i = below(20) + 1; i > 0; --i)
        random += characterPool.at(below(characterPool.size()));
    return random;
}

// Sends to the keyboard target either a named key from the table (60%) or a single pool character
// as typed text.
void Monkey::key()
{
    QWidget *target = keyboardTarget();
    if (!target) {
        log(QStringLiteral("key: no window"));
        return;
    }
    if (chance(60)) {
        const KeyStroke &stroke = keyStrokes[below(std::size(keyStrokes))];
        log(QStringLiteral("key %1 -> %2").arg(QLatin1String(stroke.name), nameOf(target)));
        user::key(target, stroke.key, stroke.modifiers, QString::fromUtf16(stroke.text));
    } else {
        const QString c = characterPool.at(below(characterPool.size()));
        log(QStringLiteral("type %1 -> %2").arg(shortText(c), nameOf(target)));
        user::type(target, c);
    }
}

void Monkey::text()
{
    QWidget *target = keyboardTarget();
    // A target that takes keys but not text, such as a button or list, ends the action without
    // typing.
    if (!target || !takesText(target)) {
        log(QStringLiteral("text: no text box"));
        return;
    }
    const QString text = anyText();
    // Texts over 64 characters always take the paste branch, and no draw is made for the way.
    const int way = text.size() > 64 ? 99 : below(100);
    if (way < 35) {
        log(QStringLiteral("type %1 -> %2").arg(shortText(text), nameOf(target)));
        user::type(target, text);
    } else if (way < 60) {
        log(QStringLiteral("input method %1 -> %2").arg(shortText(text), nameOf(target)));
        user::commit(target, text);
    } else if (way < 70) {
        // An input method shows the composition and then commits or cancels it; now and then
        // one leaves it open while other keys reach the box, which must not harm it either.
        const int end = below(3);
        const QString ending[] = { QStringLiteral("commit"), QStringLiteral("cancel"),
            QStringLiteral("leave it open") };
        log(QStringLiteral("composing %1, then %2 -> %3")
                .arg(shortText(text), ending[end], nameOf(target)));
        QPointer<QWidget> box(target);
        // Shows the composition growing one character at a time; the QPointer stops the loop if
        // the box is destroyed meanwhile.
        for (int i = 1; i <= text.size() && box; ++i)
            user::compose(box, text.left(i));
        // An end of 0 commits the whole text, 1 cancels it with an empty composition, and 2 leaves
        // the composition open.
        if (box && end == 0)
            user::commit(box, text);
        else if (box && end == 1)
            user::compose(box, QString());
    } else {
        log(QStringLiteral("paste %1 -> %2").arg(shortText(text), nameOf(target)));
        user::paste(target, text);
    }
}

} // namespace tavrel::test
