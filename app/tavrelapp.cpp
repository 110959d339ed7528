// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tavrelapp.h"

#include "app/form2.h"
#include "app/start.h"
#include "exam/game.h"
#include "exam/gamevariables.h"
#include "exam/inf.h"
#include "kit/accessibility.h"
#include "kit/artwork.h"
#include "kit/picturebox.h"
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "reading/form6.h"
#include "reading/readingvariables.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace tavrel {

namespace {

// Runs an action when the window is first shown, before it appears, then goes.
class FirstShow : public QObject {
public:
    FirstShow(QWidget *window, std::function<void()> action)
        : QObject(window)
        , m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            m_action();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

// Creates the window when it does not exist. The pointer is set before Form_Load runs, so
// that a start-up handler touching its own window (or one that touches it back) finds it.
template <typename Window> Window *ensure(QPointer<Window> &slot, TavrelApp &app)
{
    if (!slot) {
        slot = new Window(app);
        slot->Form_Load();
    }
    return slot;
}

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Makes a pop-up belong to its owner window (transient for it): window managers keep it above
// the owner, also when the owner is clicked, and show and minimise the two together. Wayland
// keeps no window above another and gives new windows the keyboard: there it becomes a pop-up
// surface of its owner, which stays above it and leaves it the keyboard.
void belongsTo(QWidget *popUp, QWidget *owner)
{
    if (runsOnWayland())
        popUp->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    owner->winId();
    popUp->winId();
    popUp->windowHandle()->setTransientParent(owner->windowHandle());
}

} // namespace

TavrelApp::TavrelApp()
    : m_gameVariables(std::make_unique<GameVariables>())
    , m_form5Variables(std::make_unique<Form5Variables>())
    , m_module1(std::make_unique<Module1>())
{
    installAccessibility(); // before any window: screen readers ask as soon as one exists
}

template <typename Visit> void TavrelApp::forEachWindow(Visit visit)
{
    visit(m_start);
    visit(m_form6);
    visit(m_form5);
    visit(m_inf);
    visit(m_game);
    visit(m_form1);
    visit(m_form2);
}

TavrelApp::~TavrelApp()
{
    m_ending = true;
    forEachWindow([](auto &slot) { delete slot.data(); });
}

void TavrelApp::startUp()
{
    ensure(m_start, *this)->show();
}

start *TavrelApp::existingStart() const
{
    return m_start;
}
game *TavrelApp::existingGame() const
{
    return m_game;
}
inf *TavrelApp::existingInf() const
{
    return m_inf;
}
Form5 *TavrelApp::existingForm5() const
{
    return m_form5;
}
Form6 *TavrelApp::existingForm6() const
{
    return m_form6;
}
Form1 *TavrelApp::form1()
{
    return ensure(m_form1, *this);
}
game *TavrelApp::gameWindow()
{
    if (!m_game)
        opensOverMainWindow(ensure(m_game, *this));
    return m_game;
}
inf *TavrelApp::infWindow()
{
    if (!m_inf)
        belongsTo(ensure(m_inf, *this), gameWindow());
    return m_inf;
}
Form5 *TavrelApp::form5()
{
    if (!m_form5)
        opensOverMainWindow(ensure(m_form5, *this));
    return m_form5;
}
Form6 *TavrelApp::form6()
{
    return ensure(m_form6, *this);
}

Form2 *TavrelApp::form2()
{
    if (!m_form2)
        m_form2 = new Form2(*this); // the image store has no start-up handler
    return m_form2;
}

void TavrelApp::loadMainWindow()
{
    form1();
}

void TavrelApp::showMainWindow()
{
    form1()->show();
}

void TavrelApp::showMainWindowReadyToType()
{
    Form1 *main = form1();
    main->show();
    main->Label3->setCaption(QString());
    main->activateWindow();
    main->Text1->setFocus();
}

QCursor TavrelApp::handPointer()
{
    return handCursor(form1()->Image1->picture());
}

void TavrelApp::emptyExamChooser()
{
    gameWindow()->Combo1->clearAll();
}

void TavrelApp::fillExamChooser(const QStringList &titles)
{
    gameWindow()->Combo1->appendItems(titles);
}

void TavrelApp::showExam()
{
    gameWindow()->show();
}

void TavrelApp::showFastReading()
{
    form5()->show();
}

void TavrelApp::showSprite()
{
    form6()->show();
}

void TavrelApp::closeWindow(QWidget *window)
{
    if (window)
        window->close();
}

void TavrelApp::forget(QWidget *window)
{
    // Once the program ends nothing is created anew: the main window, whose closing ends it,
    // stays known until it is gone.
    if (m_ending)
        return;
    forEachWindow([window](auto &slot) {
        if (slot == window)
            slot = nullptr;
    });
}

void TavrelApp::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    // At once: every window goes, and no closing handler runs.
    forEachWindow([](auto &slot) {
        if (slot) {
            slot->hide();
            slot->deleteLater();
        }
    });
    emit programEnded();
}

QPoint centredPlace(const QRect &ownerFrame, const QSize &frameSize, const QRect &available)
{
    // Along one axis: centred on the owner, then pulled back inside; the start wins.
    const auto place
        = [](int ownerStart, int ownerLength, int length, int areaStart, int areaLength) {
              const int centred = ownerStart + (ownerLength - length) / 2;
              return std::max(areaStart, std::min(centred, areaStart + areaLength - length));
          };
    return QPoint(place(ownerFrame.x(), ownerFrame.width(), frameSize.width(), available.x(),
                      available.width()),
        place(ownerFrame.y(), ownerFrame.height(), frameSize.height(), available.y(),
            available.height()));
}

// The exam and fast reading replace the main window on the screen, so they open over it. They
// are placed once per creation: hidden and shown again, they stay where they were.
void TavrelApp::opensOverMainWindow(QWidget *window)
{
    new FirstShow(window, [this, window] { centreOnMainWindow(window); });
}

void TavrelApp::centreOnMainWindow(QWidget *window) const
{
    if (!m_form1)
        return;
    const QRect owner = m_form1->frameGeometry();
    // Before the window manager has framed the window, Qt knows no frame for it and move()
    // places its client area: it gets the main window's frame, and the move allows for it.
    const QMargins own = frameMargins(window);
    const QMargins frame = own.isNull() ? frameMargins(m_form1) : own;
    QScreen *screen = QGuiApplication::screenAt(owner.center());
    if (!screen)
        screen = m_form1->screen();
    const QPoint place
        = centredPlace(owner, window->size().grownBy(frame), screen->availableGeometry());
    window->move(own.isNull() ? place + QPoint(frame.left(), frame.top()) : place);
}

} // namespace tavrel
