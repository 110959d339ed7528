#include "kit/vbform.h"

#include "kit/artwork.h"
#include "kit/controllayout.h"
#include "kit/formhost.h"
#include "kit/platform.h"

#include <QCloseEvent>
#include <QPainter>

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
    limitWindowActions(this, border == Border::FixedSingle);
}

namespace {

// The flags alone do not do it: openbox offers full screen to every normal or dialog window,
// fixed size or not, and minimise to every window but menus and toolbars. It goes by the X11
// window type, which lives on the native window: Qt makes a new one when a window's flags
// change (stay on top, stay at the bottom), so the type is written again each time.
class WindowTypeKeeper : public QObject {
public:
    WindowTypeKeeper(QWidget *window, Qt::WidgetAttribute type)
        : QObject(window)
        , m_type(type)
    {
        window->installEventFilter(this);
        if (window->internalWinId())
            writeType(window);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WinIdChange && window->internalWinId())
            writeType(window);
        return false;
    }

private:
    void writeType(QWidget *window) const
    {
        // The attribute outlives the native window; set it afresh so that Qt writes it.
        window->setAttribute(m_type, false);
        window->setAttribute(m_type, true);
    }

    const Qt::WidgetAttribute m_type;
};

} // namespace

void limitWindowActions(QWidget *window, bool minimizable)
{
    // Other window managers honour a fixed size, and treat utility and menu windows as
    // helpers: no taskbar entry, and under some no title bar. Only openbox needs the types.
    if (!runsUnderOpenbox())
        return;
    new WindowTypeKeeper(
        window, minimizable ? Qt::WA_X11NetWmWindowTypeUtility : Qt::WA_X11NetWmWindowTypeMenu);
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
