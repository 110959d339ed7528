// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/keyboard.h"

#include "kit/picturebox.h"
#include "kit/vblabel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace tavrel {

namespace {

bool isPlainKey(const QKeyEvent *key)
{
    return !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && isPlainKey(key);
}

bool isPressKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Space || isEnter(key);
}

void run(const std::function<void()> &action)
{
    if (action)
        action();
}

} // namespace

// Lives as a child of its control and watches the control's events.
class KeyButton : public QObject {
    Q_OBJECT
public:
    KeyButton(QWidget *control, ButtonActions actions)
        : QObject(control)
        , m_actions(std::move(actions))
    {
        control->installEventFilter(this);
    }

    void pressWhole()
    {
        run(m_actions.press);
        run(m_actions.release);
        run(m_actions.click);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent *>(event));
        case QEvent::KeyRelease:
            return keyRelease(static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            control->update();
            return false;
        case QEvent::FocusOut:
        case QEvent::Hide:
            letGo();
            control->update();
            return false;
        case QEvent::Paint:
            if (!control->hasFocus())
                return false;
            // The control paints itself first; the mark goes on top.
            static_cast<QObject *>(control)->event(event);
            paintFocusMark(control);
            return true;
        default:
            return false;
        }
    }

private:
    bool keyPress(QKeyEvent *key)
    {
        if (!isPressKey(key))
            return false;
        if (!key->isAutoRepeat() && m_heldKey == 0) {
            m_heldKey = key->key();
            run(m_actions.press);
        }
        return true;
    }

    bool keyRelease(QKeyEvent *key)
    {
        if (key->isAutoRepeat() || key->key() != m_heldKey)
            return isPressKey(key);
        m_heldKey = 0;
        run(m_actions.release);
        // The click may hide or close the window: nothing of this object is used after it.
        run(m_actions.click);
        return true;
    }

    // Focus gone with the key still down: the button is let go without a click, as a mouse
    // released outside a button.
    void letGo()
    {
        if (m_heldKey == 0)
            return;
        m_heldKey = 0;
        run(m_actions.release);
    }

    static void paintFocusMark(QWidget *control)
    {
        // White under black dots: seen on the dark picture buttons and on light labels alike.
        QPainter painter(control);
        const QRect box = control->rect().adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(box);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(box);
    }

    const ButtonActions m_actions;
    int m_heldKey = 0; // the key holding the button down; 0 when it is up
};

namespace {

KeyButton *keyButtonOf(const QWidget *control)
{
    return control ? control->findChild<KeyButton *>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

class EnterKey : public QObject {
public:
    EnterKey(QWidget *control, std::function<void()> action)
        : QObject(control)
        , m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent *>(event)))
            return false;
        m_action();
        return true;
    }

private:
    const std::function<void()> m_action;
};

} // namespace

void makeKeyButton(QWidget *control, const QString &name, ButtonActions actions)
{
    control->setFocusPolicy(Qt::TabFocus);
    control->setAccessibleName(name);
    new KeyButton(control, std::move(actions));
}

void makeKeyButton(PictureBox *button, const QString &name)
{
    // The box's own signals, as a left press and release over it would send them.
    makeKeyButton(button, name,
        { [button] { emit button->mouseDown(Qt::LeftButton, Qt::NoModifier, 0, 0); },
            [button] { emit button->mouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0); },
            [button] { emit button->click(); } });
}

void makeKeyButton(VbLabel *label)
{
    makeKeyButton(label, label->caption(), { nullptr, nullptr, [label] { emit label->click(); } });
}

bool isKeyButton(const QWidget *control)
{
    return keyButtonOf(control) != nullptr;
}

void pressKeyButton(QWidget *control)
{
    if (KeyButton *button = keyButtonOf(control); button && control->isEnabled())
        button->pressWhole();
}

void runOnEnter(QWidget *control, std::function<void()> action)
{
    new EnterKey(control, std::move(action));
}

void setTabChain(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    // The chain is a ring through the window: which control comes first after the window
    // is left to the order of creation, so the first one is told to take the focus.
    if (controls.size() > 0)
        (*controls.begin())->setFocus(Qt::OtherFocusReason);
}

} // namespace tavrel

#include "keyboard.moc"
