#include "kit/platform.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace tavrel {

int twipsToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / double(twipsPerPixel)));
}

int pixelsToTwips(int pixels)
{
    return pixels * twipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QColor vbColor(quint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont songFont(double points, bool bold)
{
    // Every character the Latin face lacks (all of CJK, ☆ and ★ among them) comes from 宋体.
    QFont font;
    font.setFamilies({ QString::fromLatin1(latinFace), QStringLiteral("宋体") });
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont plainSongFont(double points)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    return font;
}

void installFontSubstitutions()
{
    const QStringList faces
        = { QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
              QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("WenQuanYi Zen Hei") };
    for (const char16_t *name : { u"宋体", u"新宋体", u"SimSun", u"NSimSun" })
        QFont::insertSubstitutions(QString::fromUtf16(name), faces);
}

bool SetWindowPos(QWidget *window, int insertAfter, int x, int y, int cx, int cy, unsigned flags)
{
    if (!window)
        return false;
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, insertAfter == HWND_TOPMOST);
    window->setWindowFlag(Qt::WindowStaysOnBottomHint, insertAfter == HWND_BOTTOM);
    if (!(flags & SWP_NOMOVE))
        window->move(x, y);
    if (!(flags & SWP_NOSIZE))
        window->resize(cx, cy);
    if (wasVisible)
        window->show(); // changing the flags hides a visible window
    return true;
}

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

QByteArray propertyBytes(
    xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, property, type, 0, 64), nullptr);
    QByteArray bytes;
    if (reply) {
        bytes = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
            xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return bytes;
}

QByteArray windowManagerName()
{
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QByteArray check = propertyBytes(
        connection, root, internAtom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t manager;
    std::memcpy(&manager, check.constData(), sizeof manager);
    return propertyBytes(connection, manager, internAtom(connection, "_NET_WM_NAME"),
        internAtom(connection, "UTF8_STRING"));
}

} // namespace

bool runsUnderOpenbox()
{
    return windowManagerName() == "Openbox";
}

void setLeftTop(QWidget *window, int leftTwips, int topTwips)
{
    window->move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
}

void setTopTwips(QWidget *window, int top)
{
    window->move(window->x(), twipsToPixels(top));
}

int topTwips(const QWidget *window)
{
    return pixelsToTwips(window->y());
}

} // namespace tavrel
