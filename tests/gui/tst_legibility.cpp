// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Code must read right: every face that shows code or titles tells look-alike characters
// apart, list rows are tall enough for "_" and ",", and a long question wraps inside its words
// instead of running past the edge of its box.
#include "app/tavrelapp.h"
#include "corpus/corpus.h"
#include "exam/game.h"
#include "kit/picturebox.h"
#include "kit/platform.h"
#include "kit/vbcombobox.h"
#include "kit/vbform.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/form1.h"
#include "support/guitest.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

using namespace tavrel;

namespace {

// The pixels a character inks when drawn at a fixed pen position.
QImage inkOf(const QFont &font, QChar character)
{
    // The canvas is a square twice the line height on each side, with the pen set in by half a
    // line height and the baseline two pixels below the ascent, so side bearings and descenders
    // stay on it; a 16 px line gives a 32 by 32 image with the pen at x 8.
    const QFontMetrics metrics(font);
    QImage image(metrics.height() * 2, metrics.height() * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(metrics.height() / 2.0, metrics.ascent() + 2), QString(character));
    return image;
}

// A pixel counts as ink only when its gray level is below 160, so faint anti-aliased edges are
// ignored.
bool inked(QRgb pixel)
{
    return qGray(pixel) < 160;
}

// inkedByEither counts the pixels inked in at least one of two glyph images, and different counts
// those inked in exactly one.
struct InkComparison {
    int inkedByEither = 0;
    int different = 0;
};

// Both images use the same font's metrics and so have the same size, which lets them be compared
// pixel by pixel at matching positions.
InkComparison compareInk(const QFont &font, QChar a, QChar b)
{
    const QImage first = inkOf(font, a);
    const QImage second = inkOf(font, b);
    InkComparison result;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const bool inFirst = inked(first.pixel(x, y));
            const bool inSecond = inked(second.pixel(x, y));
            result.inkedByEither += inFirst || inSecond;
            result.different += inFirst != inSecond;
        }
    }
    return result;
}

// Scans corpus lines from firstLine up to, but not including, lastLine, skipping title lines; only
// a strictly longer line replaces the current one, so among equals the earliest is kept, and an
// empty range gives an empty string.
QString longestCodeLine()
{
    QString longest;
    for (int n = corpus::firstLine; n < corpus::lastLine; ++n) {
        const QString line = corpus::loadCorpusLine(n);
        if (!corpus::isTitleLine(line) && line.size() > longest.size())
            longest = line;
    }
    return longest;
}

// The widest laid-out line of a text box against the width its text may use.
void verifyTextAreaWraps(VbTextArea *area)
{
    // Showing the window and the area, then processing events, lets the document lay out at its
    // real width before line widths are read.
    area->window()->show();
    area->show();
    QCoreApplication::processEvents();
    // A positive textWidth set on the document is the width lines may fill; otherwise the viewport
    // width is used.
    const qreal width = area->document()->textWidth() > 0 ? area->document()->textWidth()
                                                          : area->viewport()->width();
    int lines = 0;
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        // Every laid-out line of every block must fit within half a pixel of that width, and lines
        // counts them all.
        for (int i = 0; i < layout->lineCount(); ++i, ++lines)
            QVERIFY2(layout->lineAt(i).naturalTextWidth() <= width + 0.5,
                qPrintable(QStringLiteral("%1: line %2 is %3 px in %4 px")
                               .arg(area->objectName())
                               .arg(i)
                               .arg(layout->lineAt(i).naturalTextWidth())
                               .arg(width)));
    }
    // More than one line shows that the text actually wrapped instead of fitting on one line.
    QVERIFY(lines > 1);
}

// The faces a one-line layout of the text draws its glyph runs from, in order.
QStringList facesOf(const QString &text, const QFont &font)
{
    // No line width is set, so the whole text lands on a single line and each glyph run reports
    // the family of the raw font it is drawn from.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns())
        faces.append(run.rawFont().familyName());
    return faces;
}

} // namespace

class LegibilityTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

    QWidget *control(const QString &path)
    {
        // A path has the form Window.Control: the first part selects the window, the last the
        // child's object name. qFatal stops the whole run instead of failing a single row.
        const QStringList parts = path.split(QLatin1Char('.'));
        QWidget *control
            = test::window(*program, parts.first())->findChild<QWidget *>(parts.last());
        if (!control)
            qFatal("no control %s", qPrintable(path));
        return control;
    }

    void chooseQuestionSize(const QString &choice)
    {
        Form1 *form = program->form1();
        // findText gives -1 for text not in the list, and setCurrentIndex(-1) leaves nothing
        // selected before Combo1_Click runs.
        form->Combo1->setCurrentIndex(form->Combo1->findText(choice));
        form->Combo1_Click();
    }

    // Every control that shows code or titles; the question also at each size choice.
    static void addCodeControlRows()
    {
        QTest::addColumn<QString>("path");
        // Plain rows leave questionSize empty, so fontOfRow keeps whatever size is already chosen.
        QTest::addColumn<QString>("questionSize");
        const char *const paths[] = { "Form1.Label1", "Form1.Text1", "Form1.Label3", "Form1.List1",
            "Form1.Text2", "Form1.Text3", "Form1.Label21", "game.Text1", "game.Text2",
            "game.Combo1", "game.Label6", "game.Label2", "inf.Text1", "Form5.Text1", "Form5.Text2",
            "Form5.List1", "Form5.Text3", "Form6.Text1", "Form6.Text2" };
        for (const char *path : paths)
            QTest::newRow(path) << QString::fromLatin1(path) << QString();
        // Form1.Label1 gets one more row per size choice, since choosing a size changes the font
        // it is read in.
        for (const char *size : { "小号字体设置", "中号字体设置", "大号字体设置" })
            QTest::addRow("Form1.Label1 at %s", size)
                << QStringLiteral("Form1.Label1") << QString::fromUtf8(size);
    }

    QFont fontOfRow(const QString &path, const QString &questionSize)
    {
        // The size is chosen before the font is read, so the row sees the font that choice
        // produces.
        if (!questionSize.isEmpty())
            chooseQuestionSize(questionSize);
        return control(path)->font();
    }

private slots:
    void init()
    {
        setUpProgram();
        // Form1 is created for every test, since most rows read its controls or its size chooser.
        program->form1();
    }

    void cleanup() { tearDownProgram(); }

    void oneAndEllDiffer_data() { addCodeControlRows(); }
    void oneAndEllDiffer()
    {
        QFETCH(QString, path);
        QFETCH(QString, questionSize);
        const InkComparison ink = compareInk(fontOfRow(path, questionSize), u'l', u'1');
        QVERIFY(ink.inkedByEither > 0);
        // At least half of the inked pixels must differ: with 40 pixels inked by either glyph, 20
        // that differ pass and 19 fail.
        QVERIFY2(ink.different * 2 >= ink.inkedByEither,
            qPrintable(QStringLiteral("%1 of %2 pixels differ")
                           .arg(ink.different)
                           .arg(ink.inkedByEither)));
    }

    void lookAlikesNeverRenderAlike_data() { addCodeControlRows(); }
    void lookAlikesNeverRenderAlike()
    {
        QFETCH(QString, path);
        QFETCH(QString, questionSize);
        const QFont font = fontOfRow(path, questionSize);
        // A space inks nothing, so the underscore must leave visible ink on the canvas to differ
        // from it.
        const QChar pairs[][2] = { { u',', u'.' }, { u';', u':' }, { u'0', u'O' }, { u'l', u'I' },
            { u'0', u'o' }, { u'1', u'I' }, { u'l', u'|' }, { u'\'', u'`' }, { u'_', u' ' } };
        // Whole images are compared, so a single differing pixel is enough here, a weaker bar than
        // the half required for l and 1.
        for (const auto &pair : pairs)
            QVERIFY2(inkOf(font, pair[0]) != inkOf(font, pair[1]),
                qPrintable(QStringLiteral("'%1' and '%2' render alike").arg(pair[0], pair[1])));
    }

    void chineseKeepsItsMingFace()
    {
        const QStringList faces = facesOf(QStringLiteral("画圆 ByVal"), songFont(9));
        // The mixed line must draw from exactly two faces: latinFace for the Latin, and one whose
        // family name carries one of the listed markers for the Chinese.
        QVERIFY2(faces.size() == 2, qPrintable(faces.join(QLatin1Char('/'))));
        QVERIFY2(
            faces.contains(QLatin1String(latinFace)), qPrintable(faces.join(QLatin1Char('/'))));
        const bool mingFace = std::any_of(faces.cbegin(), faces.cend(), [](const QString &face) {
            return face.contains(QLatin1String("UMing")) || face.contains(QLatin1String("CJK"))
                || face.contains(QLatin1String("WenQuanYi"));
        });
        QVERIFY2(mingFace, qPrintable(faces.join(QLatin1Char('/'))));
    }

    // The mainland form of ， and 。 comes from Noto Serif CJK SC wherever it is installed, and
    // the Latin of a Chinese line still comes from the Latin face, never from Noto's own.
    void chineseResolvesToTheMainlandFace()
    {
        // The test is skipped on systems without that face instead of failing.
        if (!QFontDatabase::hasFamily(QStringLiteral("Noto Serif CJK SC")))
            QSKIP("Noto Serif CJK SC is not installed");
        installFontSubstitutions();
        const QString noto = QStringLiteral("Noto Serif CJK SC");
        // Each part of a mixed line, laid out alone, comes from one face.
        const struct {
            const char16_t *text;
            QString face;
        } parts[] = { { u"画圆，在。", noto }, { u"ByVal mw", QLatin1String(latinFace) } };
        // Regular and bold weights are both checked, and each part laid out alone must resolve to
        // exactly one face.
        for (bool bold : { false, true }) {
            for (const auto &part : parts) {
                QCOMPARE(facesOf(QString::fromUtf16(part.text), songFont(12, bold)),
                    QStringList({ part.face }));
            }
        }
    }

    void listRowsHoldTheLowestInk_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path : { "Form1.List1", "game.Combo1", "Form5.List1", "game.List1",
                 "Form1.Combo1", "Form5.Combo1" })
            QTest::newRow(path) << QString::fromLatin1(path);
    }

    void listRowsHoldTheLowestInk()
    {
        QFETCH(QString, path);
        QWidget *list = control(path);
        // List widgets are item views themselves; for combo boxes the popup's view is measured
        // instead.
        auto *view = qobject_cast<QAbstractItemView *>(list);
        if (auto *combo = qobject_cast<QComboBox *>(list))
            view = combo->view();
        QVERIFY(view);
        // An empty view gets one row holding both "_" and "," so that sizeHintForRow(0) measures a
        // real row.
        if (view->model()->rowCount() == 0)
            qobject_cast<QListWidget *>(view)->addItem(QStringLiteral("form1_load 圆,在"));
        const QFontMetrics metrics(view->font());
        // lowest is the larger of the font's descent and the bottom of "_" or "," plus one; with
        // ascent 12, descent 3 and a comma ending at 4, lowest is 5 and a row needs at least 17
        // px.
        int lowest = metrics.descent();
        for (QChar low : { u'_', u',' })
            lowest = qMax(lowest, metrics.boundingRect(low).bottom() + 1);
        const int rowHeight = view->sizeHintForRow(0);
        QVERIFY2(rowHeight >= metrics.ascent() + lowest,
            qPrintable(QStringLiteral("row %1 px, glyphs need %2 px")
                           .arg(rowHeight)
                           .arg(metrics.ascent() + lowest)));
    }

    void longQuestionWrapsInsideItsLabel_data()
    {
        QTest::addColumn<QString>("questionSize");
        QTest::addColumn<bool>("simpleHint");
        for (const char *size : { "小号字体设置", "中号字体设置", "大号字体设置" }) {
            QTest::newRow(size) << QString::fromUtf8(size) << false;
            // The narrow column is narrower than one large letter.
            QTest::addRow("%s, simple hint", size) << QString::fromUtf8(size) << true;
        }
    }

    void longQuestionWrapsInsideItsLabel()
    {
        QFETCH(QString, questionSize);
        QFETCH(bool, simpleHint);
        Form1 *form = program->form1();
        chooseQuestionSize(questionSize);
        if (simpleHint)
            form->Option1->setChecked(true);
        // The appended wide letters and Chinese character make the caption longer than the longest
        // corpus line alone.
        form->Label1->setCaption(longestCodeLine() + QStringLiteral(" mw@画"));
        const QRectF box = form->Label1->contentsRect();
        const QList<QRectF> lines = form->Label1->lineRects();
        // A single line would pass the bounds check trivially, so wrapping into more than one line
        // is required first.
        QVERIFY(lines.size() > 1);
        for (const QRectF &line : lines)
            QVERIFY2(line.left() >= box.left() && line.right() <= box.right() + 0.5,
                qPrintable(QStringLiteral("a line ends at %1 in a label %2 px wide")
                               .arg(line.right())
                               .arg(box.width())));
    }

    void aQuestionThatDoesNotFitEndsInAnEllipsis_data()
    {
        QTest::addColumn<QString>("questionSize");
        QTest::addColumn<bool>("simpleHint");
        QTest::addColumn<bool>("fits");
        // The small size fits the whole line, while the large size overflows with or without the
        // simple hint.
        QTest::newRow("small, whole line") << QStringLiteral("小号字体设置") << false << true;
        QTest::newRow("large, whole line") << QStringLiteral("大号字体设置") << false << false;
        QTest::newRow("large, simple hint") << QStringLiteral("大号字体设置") << true << false;
    }

    void aQuestionThatDoesNotFitEndsInAnEllipsis()
    {
        QFETCH(QString, questionSize);
        QFETCH(bool, simpleHint);
        QFETCH(bool, fits);
        Form1 *form = program->form1();
        chooseQuestionSize(questionSize);
        if (simpleHint)
            form->Option1->setChecked(true);
        // The question is lowercased before it is set, and the comparisons below use that
        // lowercased text.
        const QString question = longestCodeLine().toLower();
        form->Label1->setCaption(question);
        // shownLines is what the label draws, which may be cut short, while caption and text must
        // still hold the whole question.
        const QStringList shown = form->Label1->shownLines();
        QCOMPARE(form->Label1->caption(), question); // only the drawing changes
        QCOMPARE(form->Label1->text(), question);
        QVERIFY(!shown.isEmpty());
        if (fits) {
            // When the question fits, the shown lines joined together give back the question
            // exactly.
            QCOMPARE(shown.join(QString()), question);
            return;
        }
        // When it does not fit, the last shown line ends in an ellipsis, that line sits within one
        // pixel of the bottom of the box, and the lines before it are an unaltered start of the
        // question.
        QVERIFY2(shown.last().endsWith(QChar(0x2026)), qPrintable(shown.last()));
        const QRectF box = form->Label1->contentsRect();
        QVERIFY(form->Label1->lineRects().at(shown.size() - 1).bottom() <= box.bottom() + 1);
        QVERIFY(question.startsWith(shown.mid(0, shown.size() - 1).join(QString())));
    }

    void popUpsAndExamQuestionWrapInsideWords()
    {
        // The same longest line goes into both of Form1's text areas and into the exam window's
        // question area.
        const QString longest = longestCodeLine();
        Form1 *form = program->form1();
        form->Text2->setText(longest);
        verifyTextAreaWraps(form->Text2);
        form->Text3->setText(longest);
        verifyTextAreaWraps(form->Text3);
        game *exam = program->gameWindow();
        exam->Text1->setText(longest);
        verifyTextAreaWraps(exam->Text1);
    }
};

QTEST_MAIN(LegibilityTest)
#include "tst_legibility.moc"
