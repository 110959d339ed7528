// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/accessibility.h"

#include "kit/keyboard.h"
#include "kit/picturebox.h"
#include "kit/vbform.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace tavrel {

namespace {

// The words given to a control, kept as its child.
class Words : public QObject {
    Q_OBJECT
public:
    // Parented to the control, so the words are deleted with it.
    Words(QWidget *control, SpokenWords words)
        : QObject(control)
        , spoken(std::move(words))
    {
    }
    const SpokenWords spoken;
};

// Only direct children are searched, so a parent never picks up the words of a control nested
// inside it.
const Words *wordsOf(const QWidget *control)
{
    return control->findChild<Words *>(QString(), Qt::FindDirectChildrenOnly);
}

// Labels, picture boxes and shapes. What they are is decided each time it is asked, because
// Qt may ask about a control (when its caption is first set) before it is made a button or
// given words.
class KitControl : public QAccessibleWidget {
public:
    explicit KitControl(QWidget *control)
        : QAccessibleWidget(control, QAccessible::StaticText)
    {
    }

    // The key-button test comes first, so a picture box made into a key button reads as a button.
    // A picture box reads as a graphic only while it has no words.
    QAccessible::Role role() const override
    {
        if (isKeyButton(widget()))
            return QAccessible::Button;
        if (qobject_cast<const PictureBox *>(widget()) && !wordsOf(widget()))
            return QAccessible::Graphic;
        return QAccessible::StaticText;
    }

    // Given words win when their function is set. Otherwise an unnamed label is named by its text,
    // for example a caption "开始" reads "开始". Everything else falls back to Qt's default text.
    QString text(QAccessible::Text t) const override
    {
        if (const Words *words = wordsOf(widget())) {
            if (t == QAccessible::Name && words->spoken.name)
                return words->spoken.name();
            if (t == QAccessible::Description && words->spoken.description)
                return words->spoken.description();
        }
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto *label = qobject_cast<const VbLabel *>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (isKeyButton(widget()))
            names.prepend(pressAction());
        return names;
    }

    // The press runs only while the control is still a key button; any other action goes to Qt.
    void doAction(const QString &action) override
    {
        if (action == pressAction() && isKeyButton(widget()))
            pressKeyButton(widget());
        else
            QAccessibleWidget::doAction(action);
    }
};

// The class name is ignored. Returning null leaves the object to Qt's other factories and its
// built-in interfaces.
QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (qobject_cast<VbLabel *>(widget) || qobject_cast<PictureBox *>(widget)
        || qobject_cast<VbShape *>(widget))
        return new KitControl(widget);
    // Otherwise a window reads as a plain pane: a window, named by its title.
    if (qobject_cast<VbForm *>(widget) && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

void sendChange(QWidget *control, QAccessible::Event change)
{
    QAccessibleEvent event(control, change);
    QAccessible::updateAccessibility(&event);
}

// Empty parts are skipped, and a deleted neighbour counts as empty. No space follows a full-width
// colon, and a single-space caption reads "空格". For example, "速度：", "030.0" and "字／分" give
// "速度：030.0 字／分".
QString joinedCaptions(
    const QList<QPointer<VbLabel>> &before, VbLabel *value, const QList<QPointer<VbLabel>> &after)
{
    QString words;
    const auto add = [&words](const QString &part) {
        if (part.isEmpty())
            return;
        if (!words.isEmpty() && !words.endsWith(u'：'))
            words += QLatin1Char(' ');
        words += part;
    };
    for (VbLabel *caption : before)
        add(caption ? caption->caption() : QString());
    const QString shown = value->caption();
    add(shown == QLatin1String(" ") ? QStringLiteral("空格") : shown);
    for (VbLabel *caption : after)
        add(caption ? caption->caption() : QString());
    return words;
}

} // namespace

void installAccessibility()
{
    // Later calls return at once, so the factory is registered a single time.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(interfaceFor);
}

void speak(QWidget *control, SpokenWords words)
{
    new Words(control, std::move(words));
    wordsChanged(control);
}

void wordsChanged(QWidget *control)
{
    // No events are built while no assistive technology is listening.
    if (!QAccessible::isActive())
        return;
    sendChange(control, QAccessible::NameChanged);
    sendChange(control, QAccessible::DescriptionChanged);
}

void nameAfterCaptions(
    VbLabel *value, std::initializer_list<VbLabel *> before, std::initializer_list<VbLabel *> after)
{
    // The neighbours are held by QPointer because they may be deleted first. The value itself is
    // captured plainly: the function lives in a child of the value and dies with it.
    const QList<QPointer<VbLabel>> captionsBefore(before.begin(), before.end());
    const QList<QPointer<VbLabel>> captionsAfter(after.begin(), after.end());
    speak(value, { [=] { return joinedCaptions(captionsBefore, value, captionsAfter); }, nullptr });
}

// Each lamp is named "heading：meaning" and described "亮" or "未亮" by comparing its fill with `lit`.
// The heading is taken once, so later caption changes do not reach the lamp names. The caption,
// read afresh each time, names the first lit lamp in the given order, or only itself when none is
// lit. Each fill change re-announces both the lamp and the caption.
void describeLamps(VbLabel *caption, std::initializer_list<Lamp> lamps, const QColor &lit)
{
    const QString heading = caption->caption() + u'：';
    QList<QPair<QPointer<VbShape>, QString>> meanings;
    for (const Lamp &lamp : lamps) {
        const QString meaning = QString::fromUtf16(lamp.meaning);
        meanings.append({ lamp.shape, meaning });
        VbShape *shape = lamp.shape;
        speak(shape,
            { [heading, meaning] { return heading + meaning; },
                [shape, lit] {
                    return shape->fillColor() == lit ? QStringLiteral("亮")
                                                     : QStringLiteral("未亮");
                } });
        QObject::connect(shape, &VbShape::fillColorChanged, caption, [shape, caption] {
            wordsChanged(shape);
            wordsChanged(caption);
        });
    }
    speak(caption,
        { [caption, meanings, lit] {
             for (const auto &[shape, meaning] : meanings) {
                 if (shape && shape->fillColor() == lit)
                     return caption->caption() + u'：' + meaning;
             }
             return caption->caption();
         },
            nullptr });
}

} // namespace tavrel

#include "accessibility.moc"
