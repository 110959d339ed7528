// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Labels and shapes are drawn on the window's surface: wherever one overlaps a text box, list,
// combo box, check box, option button or picture box, that control lies on top and takes the
// click.
#include "app/tavrelapp.h"
#include "exam/game.h"
#include "kit/controllayout.h"
#include "kit/vbcombobox.h"
#include "kit/vbform.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "support/guitest.h"

#include <QAbstractItemView>
#include <QtTest>

using namespace tavrel;

namespace {

// Walks up from widget through its parent chain and is true once ancestor is reached, so a click
// landing on a combo box's inner child still counts as a hit on the combo box; a null widget gives
// false.
bool isInside(const QWidget *widget, const QWidget *ancestor)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

} // namespace

class LayersTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

    QWidget *openWindow(const QString &name)
    {
        // Shows the named window so its direct children have geometry and can be hit-tested with
        // childAt.
        QWidget *form = test::window(*program, name);
        form->show();
        return form;
    }

private slots:
    // Every test function runs against a fresh program from the fixture, which cleanup tears down
    // again.
    void init() { setUpProgram(); }
    void cleanup() { tearDownProgram(); }

    void windowedControlsLieOnTop_data()
    {
        QTest::addColumn<QString>("window");
        // One data row per window name, so a failure names the window it happened in.
        for (const char *window : { "start", "Form1", "game", "inf", "Form5", "Form6" })
            QTest::newRow(window) << QString::fromLatin1(window);
    }

    void windowedControlsLieOnTop()
    {
        QFETCH(QString, window);
        QWidget *form = openWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The controls' indices in this list are compared below: a higher index means the control
        // is stacked above.
        const QObjectList stacking = form->children(); // bottom to top
        // Only direct children are paired, so widgets nested inside a control never count as
        // controls of their own.
        const QList<QWidget *> controls = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        int overlaps = 0;
        // Each pair of one lightweight and one other control whose rectangles intersect is checked
        // twice: by stacking order, and by what actually sits under the centre of their overlap.
        for (QWidget *light : controls) {
            if (!isLightweightControl(light))
                continue;
            for (QWidget *windowed : controls) {
                const QRect overlap = light->geometry() & windowed->geometry();
                if (isLightweightControl(windowed) || overlap.isEmpty())
                    continue;
                ++overlaps;
                const QString pair
                    = light->objectName() + QLatin1String(" under ") + windowed->objectName();
                QVERIFY2(stacking.indexOf(windowed) > stacking.indexOf(light), qPrintable(pair));
                // childAt finds only visible widgets, so the hit test runs only when both are
                // shown; the stacking check covers hidden pairs as well.
                if (light->isVisible() && windowed->isVisible())
                    QVERIFY2(isInside(form->childAt(overlap.center()), windowed), qPrintable(pair));
            }
        }
        // For the game window the loop must not pass merely because nothing overlaps.
        if (window == QLatin1String("game"))
            QVERIFY(overlaps > 0); // "返回" lies inside the entry chooser
    }

    void chooserArrowOpensTheChooserAndStaysInTheExam()
    {
        program->form1();
        game *exam = program->gameWindow();
        exam->show();
        QVERIFY(QTest::qWaitForWindowExposed(exam));
        const QRect chooser = exam->Combo1->geometry();
        const QRect back = exam->Label1->geometry();
        QVERIFY(chooser.intersects(back));
        // The click goes to the centre of the area where the label and the chooser overlap.
        const QPoint onArrow = (chooser & back).center();
        QWidget *hit = exam->childAt(onArrow);
        QVERIFY(isInside(hit, exam->Combo1));
        // mouseClick takes a position local to the widget hit, so the point is mapped from the
        // exam window's coordinates.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(exam, onArrow));
        // QTRY_VERIFY polls until the popup list appears instead of failing on the first check.
        QTRY_VERIFY(exam->Combo1->view()->isVisible());
        // Clicking the overlap must leave the same exam window in place.
        QCOMPARE(program->existingGame(), exam);
        // The popup is closed so it does not stay open into cleanup.
        exam->Combo1->hidePopup();
    }
};

QTEST_MAIN(LayersTest)
#include "tst_layers.moc"
