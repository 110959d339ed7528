// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption shows whole inside its control, at 1x and at 2x: the design's boxes were sized
// for a face whose Latin letters are half an em wide, and the faces drawn here are wider.
// A caption's ink is what the control draws with the caption minus what it draws without it;
// ink on the outermost pixels of the part of the control that is seen means it is cut there.
#include "app/tavrelapp.h"
#include "corpus/corpus.h"
#include "kit/vbform.h"
#include "kit/vblabel.h"
#include "practice/form1.h"
#include "support/guitest.h"

#include <QAbstractButton>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>

using namespace tavrel;

namespace {

QImage rendered(QWidget *control, QColor background, qreal pixelRatio)
{
    QImage image(control->size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(background);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QString captionOf(QWidget *control)
{
    if (auto *label = qobject_cast<VbLabel *>(control))
        return label->caption();
    return qobject_cast<QAbstractButton *>(control)->text();
}

void setCaptionOf(QWidget *control, const QString &caption)
{
    if (auto *label = qobject_cast<VbLabel *>(control))
        label->setCaption(caption);
    else
        qobject_cast<QAbstractButton *>(control)->setText(caption);
}

// The pixels where the caption inks: those that change with the caption, on a light and on a
// dark background (captions are drawn both ways).
QList<QPoint> captionInk(QWidget *control, qreal pixelRatio)
{
    QList<QPoint> ink;
    const QString caption = captionOf(control);
    for (QColor background : { QColor(Qt::white), QColor(Qt::black) }) {
        const QImage with = rendered(control, background, pixelRatio);
        setCaptionOf(control, QString());
        const QImage without = rendered(control, background, pixelRatio);
        setCaptionOf(control, caption);
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                const QRgb a = with.pixel(x, y);
                const QRgb b = without.pixel(x, y);
                if (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b))
                        + qAbs(qBlue(a) - qBlue(b))
                    > 3 * 64)
                    ink.append(QPoint(x, y));
            }
        }
    }
    return ink;
}

// Where the caption's ink runs past the part of the control its window shows; empty when it
// lies inside. The control is drawn grown on every side, so that nothing clips its drawing:
// a label keeps its text box through margins, a button (text centred vertically, after its
// indicator) grows only where that does not move its text.
QString cutEdges(QWidget *control, qreal pixelRatio)
{
    const QRect design = control->geometry();
    const QRect seen = design & control->parentWidget()->rect();
    const int grow = control->height();
    auto *label = qobject_cast<VbLabel *>(control);
    const QMargins margins = control->contentsMargins();
    const QRect grown
        = label ? design.adjusted(-grow, -grow, grow, grow) : design.adjusted(0, -grow, grow, grow);
    if (label)
        label->setContentsMargins(margins + QMargins(grow, grow, grow, grow));
    control->setGeometry(grown);
    const QList<QPoint> ink = captionInk(control, pixelRatio);
    control->setGeometry(design);
    control->setContentsMargins(margins);

    if (ink.isEmpty())
        return QStringLiteral("nowhere: no ink at all");
    const QRectF inside = QRectF(seen.translated(-grown.topLeft()));
    QStringList edges;
    auto note = [&edges](const char *edge) {
        if (!edges.contains(QLatin1String(edge)))
            edges << QLatin1String(edge);
    };
    for (const QPoint &pixel : ink) {
        const QPointF at = QPointF(pixel) / pixelRatio;
        if (at.x() < inside.left())
            note("left");
        if (at.x() >= inside.right())
            note("right");
        if (at.y() < inside.top())
            note("top");
        if (at.y() >= inside.bottom())
            note("bottom");
    }
    return edges.join(QLatin1Char('/'));
}

struct Figure {
    const char *window;
    const char *control;
    const char16_t *caption;
    const char *why;
};

// The statistics and counters at the largest figures a long session gives.
const Figure largestFigures[] = {
    { "Form1", "Label7", u"999", "question length" },
    { "Form1", "Label17", u"99999", "score" },
    { "Form1", "Label5", u"999", "code lines of the entry" },
    { "Form1", "Label9", u"999", "typed length" },
    { "Form1", "Label30", u"5049", "displayed line number" },
    { "Form1", "Label29", u"9999999", "total typed" },
    { "Form1", "Label24", u"999999", "seconds" },
    { "Form1", "Label26", u"3000.0", "speed after a fast start" },
    { "Form1", "Label32", u"一般", "rating" },
    { "Form1", "Label15", u"VB.NET", "mode badge in its half-width face" },
    { "game", "Label10", u"-99999", "exam score" },
    { "game", "Label13", u"999", "code lines" },
    { "game", "Label17", u"999", "question length" },
    { "game", "Label28", u"999", "length without spaces" },
    { "game", "Label16", u"999", "answer length" },
    { "game", "Label4", u"999", "countdown" },
};

// The mode badge's Chinese names do not fit its box even in the design face.
bool keepsItsDesign(const QString &window, QWidget *control)
{
    return window == QLatin1String("Form1") && control->objectName() == QLatin1String("Label15");
}

} // namespace

class CaptionsTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

    QWidget *control(const QString &window, const QString &name)
    {
        QWidget *found = test::window(*program, window)->findChild<QWidget *>(name);
        if (!found)
            qFatal("no control %s.%s", qPrintable(window), qPrintable(name));
        return found;
    }

private slots:
    void init() { setUpProgram(); }
    void cleanup() { tearDownProgram(); }

    // Every label, option and check box of every window with its design caption.
    void designCaptionsFit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<qreal>("pixelRatio");
        // The windows' controls are listed from a throwaway program.
        setUpProgram();
        for (const char *window : { "start", "Form1", "game", "Form5", "Form6" }) {
            VbForm *form = test::window(*program, QString::fromLatin1(window));
            for (QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (!qobject_cast<VbLabel *>(child) && !qobject_cast<QAbstractButton *>(child))
                    continue;
                if (captionOf(child).isEmpty() || !child->isVisibleTo(form)
                    || keepsItsDesign(QString::fromLatin1(window), child))
                    continue;
                for (qreal ratio : { 1.0, 2.0 })
                    QTest::addRow("%s.%s at %gx", window, qPrintable(child->objectName()), ratio)
                        << QString::fromLatin1(window) << child->objectName() << ratio;
            }
        }
        tearDownProgram();
    }

    void designCaptionsFit()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(qreal, pixelRatio);
        QWidget *shown = this->control(window, control);
        const QString edges = cutEdges(shown, pixelRatio);
        QVERIFY2(edges.isEmpty(),
            qPrintable(QStringLiteral("\"%1\" is cut at %2").arg(captionOf(shown), edges)));
    }

    void largestFiguresFit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qreal>("pixelRatio");
        for (const Figure &figure : largestFigures)
            for (qreal ratio : { 1.0, 2.0 })
                QTest::addRow("%s.%s %s at %gx", figure.window, figure.control, figure.why, ratio)
                    << QString::fromLatin1(figure.window) << QString::fromLatin1(figure.control)
                    << QString::fromUtf16(figure.caption) << ratio;
    }

    void largestFiguresFit()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(qreal, pixelRatio);
        QWidget *shown = this->control(window, control);
        setCaptionOf(shown, caption);
        const QString edges = cutEdges(shown, pixelRatio);
        QVERIFY2(
            edges.isEmpty(), qPrintable(QStringLiteral("\"%1\" is cut at %2").arg(caption, edges)));
    }

    // The next-character hint shows whole every character a question can hold.
    void everyHintCharacterFits_data()
    {
        QTest::addColumn<qreal>("pixelRatio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }

    void everyHintCharacterFits()
    {
        QFETCH(qreal, pixelRatio);
        QSet<QChar> characters;
        for (char16_t c = 0x21; c < 0x7F; ++c)
            characters.insert(QChar(c));
        for (int n = corpus::firstLine; n < corpus::lastLine; ++n)
            for (QChar c : corpus::loadCorpusLine(n))
                if (!c.isSpace() && !c.isSurrogate())
                    characters.insert(c);
        VbLabel *hint = program->form1()->Label11;
        QStringList cut;
        for (QChar c : std::as_const(characters)) {
            hint->setCaption(QString(c));
            const QString edges = cutEdges(hint, pixelRatio);
            if (!edges.isEmpty())
                cut << QStringLiteral("%1 (U+%2) %3")
                           .arg(c)
                           .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                           .arg(edges);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.mid(0, 40).join(QLatin1String(", "))));
    }
};

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
