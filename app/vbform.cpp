/*
 * Builds a fixed-size top-level window from its twips design values and picks its frame by border
 * kind. On first polish, the controls are stacked into their layers. A close is always accepted;
 * unless the program is ending, it runs the unload handler, has the app forget the window, then
 * deletes it later. Painting draws the background picture from the top-left corner.
 */
#include "vbform.h"

#include "artwork.h"
#include "platform.h"
#include "tavrelapp.h"
#include "vbcontrols.h"

#include <QCloseEvent>
#include <QPainter>

namespace tavrel {

VbForm::VbForm(TavrelApp &app, const QString &name, const QString &caption, int clientWidthTwips,
    int clientHeightTwips, Border border)
    : QWidget(nullptr)
    , m_app(app)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    switch (border) {
    case Border::FixedToolWindow:
        setWindowFlags(
            Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        break;
    case Border::FixedDialog:
        setWindowFlags(
            Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        break;
    case Border::None:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    }
}

void VbForm::setBackgroundPicture(const QPixmap &picture)
{
    m_background = picture;
    update();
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
    // While the program ends, no unload handler runs and the window is neither forgotten nor
    // deleted here.
    if (m_app.isEnding())
        return;
    unloadHandler();
    m_app.forget(this);
    // A deferred delete, because the window is still inside its own event handler.
    deleteLater();
}

void VbForm::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    // At its device-independent size, a high-DPI picture fills the same logical area as an
    // ordinary one.
    painter.drawPixmap(
        QRect(QPoint(0, 0), m_background.deviceIndependentSize().toSize()), m_background);
}

} // namespace tavrel
