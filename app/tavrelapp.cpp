#include "tavrelapp.h"

#include "app/form2.h"
#include "app/start.h"
#include "exam/game.h"
#include "exam/inf.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "reading/form6.h"

namespace tavrel {

namespace {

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

} // namespace

TavrelApp::TavrelApp() = default;

TavrelApp::~TavrelApp()
{
    m_ending = true;
    delete m_start;
    delete m_form6;
    delete m_form5;
    delete m_inf;
    delete m_game;
    delete m_form1;
    delete m_form2;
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
    return ensure(m_game, *this);
}
inf *TavrelApp::infWindow()
{
    return ensure(m_inf, *this);
}
Form5 *TavrelApp::form5()
{
    return ensure(m_form5, *this);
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

void TavrelApp::closeWindow(QWidget *window)
{
    if (window)
        window->close();
}

void TavrelApp::forget(QWidget *window)
{
    if (window == m_start)
        m_start = nullptr;
    else if (window == m_game)
        m_game = nullptr;
    else if (window == m_inf)
        m_inf = nullptr;
    else if (window == m_form5)
        m_form5 = nullptr;
    else if (window == m_form6)
        m_form6 = nullptr;
}

void TavrelApp::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    // At once: every window goes, and no closing handler runs.
    for (QWidget *window : { static_cast<QWidget *>(m_start), static_cast<QWidget *>(m_form6),
             static_cast<QWidget *>(m_form5), static_cast<QWidget *>(m_inf),
             static_cast<QWidget *>(m_game), static_cast<QWidget *>(m_form1),
             static_cast<QWidget *>(m_form2) }) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    emit programEnded();
}

} // namespace tavrel
