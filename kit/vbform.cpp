// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/vbform.h"

#include "kit/artwork.h"
#include "kit/controllayout.h"
#include "kit/formhost.h"
#include "kit/platform.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <optional>

namespace tavrel {

VbForm::VbForm(FormHost &host, const QString &name, const QString &caption, int clientWidthTwips,
    int clientHeightTwips, Border border)
    : QWidget(nullptr)
    , m_host(host)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    const Qt::WindowFlags titleAndClose
        = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (border) {
    case Border::FixedSingle:
        setWindowFlags(Qt::Window | titleAndClose | Qt::WindowMinimizeButtonHint);
        break;
    case Border::FixedToolWindow:
        setWindowFlags(Qt::Tool | titleAndClose);
        break;
    case Border::FixedDialog:
        setWindowFlags(Qt::Window | titleAndClose);
        break;
    case Border::None:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    }
    keepNormalState(this);
}

namespace {

// Window managers may maximise or make full screen a window whose size hints fix its size
// (openbox and xfwm4 offer full screen to every normal window, i3 makes any window full
// screen): it goes straight back to its own size and place.
class NormalStateKeeper : public QObject {
public:
    explicit NormalStateKeeper(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
        m_settling.setSingleShot(true);
        m_settling.setInterval(500);
        connect(&m_settling, &QTimer::timeout, this, [this, window] {
            if (!enlarged(window))
                m_place = window->geometry();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
            // A Wayland compositor that maximises a window expects its surface at the new
            // size, and ends a program whose fixed size does not follow: let it follow, and
            // come back at once.
            if (runsOnWayland() && window->windowHandle())
                window->windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            m_settling.start();
            break;
        case QEvent::Move:
            // Some managers move the window before they tell it is full screen: a place
            // counts once it has lasted a moment.
            m_settling.start();
            break;
        case QEvent::WindowStateChange:
            if (enlarged(window)) {
                m_settling.stop();
                QTimer::singleShot(0, this, [this, window] { restore(window); });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool enlarged(const QWidget *window)
    {
        return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }

    void restore(QWidget *window) const
    {
        if (!enlarged(window))
            return;
        window->setWindowState(
            window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        // The client area's place and size: the frame is not known again yet.
        if (m_place)
            window->setGeometry(*m_place);
    }

    QTimer m_settling;
    std::optional<QRect> m_place; // of the client area
};

} // namespace

void keepNormalState(QWidget *window)
{
    new NormalStateKeeper(window);
}

void VbForm::setBackgroundPicture(const QPixmap &picture)
{
    m_background = picture;
    m_backgroundArtwork.clear();
    update();
}

void VbForm::setBackgroundArtwork(const QString &name, QSize size)
{
    m_background = QPixmap();
    m_backgroundArtwork = name;
    m_backgroundSize = size;
    update();
}

QPixmap VbForm::backgroundPicture() const
{
    if (m_background.isNull() && !m_backgroundArtwork.isEmpty())
        m_background = artwork(m_backgroundArtwork, m_backgroundSize);
    return m_background;
}

bool VbForm::event(QEvent *event)
{
    // Every control exists by the time the window is first polished, before it is shown.
    if (event->type() == QEvent::Polish)
        stackControlLayers(this);
    return QWidget::event(event);
}

void VbForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_host.isEnding())
        return;
    unloadHandler();
    m_host.forget(this);
    deleteLater();
}

void VbForm::paintEvent(QPaintEvent *)
{
    const QPixmap background = backgroundPicture();
    if (background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(
        QRect(QPoint(0, 0), background.deviceIndependentSize().toSize()), background);
}

} // namespace tavrel
