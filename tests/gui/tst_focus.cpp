// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard stays where the user types: clicking an option, a check box or a label button
// leaves the focus in the window's typing box, so the line goes on; Tab still reaches them.
// The clicks go through the window, the only way Qt gives focus on a click.
#include "app/tavrelapp.h"
#include "exam/game.h"
#include "kit/vbform.h"
#include "kit/vbtextbox.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "support/guitest.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QtTest>

using namespace tavrel;

class FocusTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

    VbForm *showWindow(const QString &name)
    {
        VbForm *form = test::window(*program, name);
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form))
            qFatal("%s never became active", qPrintable(name));
        return form;
    }

private slots:
    void init() { setUpProgram(); }
    void cleanup() { tearDownProgram(); }

    void aClickLeavesTheKeyboardInTheTypingBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("clicked");
        const char *const rows[][3] = {
            { "Form1", "Text1", "Option1" }, // simple hint
            { "Form1", "Text1", "Option2" }, // full question
            { "Form1", "Text1", "Check1" }, // show the title list in full
            { "Form1", "Text1", "Check2" }, // ignore spaces
            { "game", "Text2", "Check1" }, // fast
            { "game", "Text2", "Check2" }, // medium
            { "game", "Text2", "Check3" }, // spaces may be ignored
            { "game", "Text2", "Label18" }, // a label button: reset the score
            { "game", "Text2", "Label21" }, // show the records
            { "Form5", "Text3", "Option1" }, // slow reading
            { "Form5", "Text3", "Option3" }, // fast reading
        };
        for (const auto &row : rows)
            QTest::addRow("%s.%s", row[0], row[2])
                << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                << QString::fromLatin1(row[2]);
    }

    void aClickLeavesTheKeyboardInTheTypingBox()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, clicked);
        VbForm *form = showWindow(window);
        auto *typing = form->findChild<VbTextBox *>(box);
        auto *control = form->findChild<QWidget *>(clicked);
        QVERIFY(typing && control);
        typing->setFocus();
        typing->clear();
        QTest::keyClicks(typing, QStringLiteral("dim p"));

        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
        QVERIFY2(typing->hasFocus(),
            qPrintable(
                QStringLiteral("the focus went to %1")
                    .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                     : QStringLiteral("nothing"))));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("en"));
        QCOMPARE(typing->text(), QStringLiteral("dim pen"));
        QVERIFY(control->focusPolicy() & Qt::TabFocus); // the keyboard still reaches it
    }

    void anOptionClickedMidLineStillRuns()
    {
        Form1 *main = qobject_cast<Form1 *>(showWindow(QStringLiteral("Form1")));
        main->Text1->setFocus();
        QTest::mouseClick(
            main->Option1, Qt::LeftButton, {}, QPoint(4, main->Option1->height() / 2));
        QVERIFY(main->Option1->isChecked());
        QCOMPARE(main->pointsPerLine, qint16(5));
        QVERIFY(main->Text1->hasFocus());
    }

    void theExamOpensWithTheFocusInTheAnswerBox()
    {
        Form1 *main = qobject_cast<Form1 *>(showWindow(QStringLiteral("Form1")));
        main->Picture4_Click();
        game *exam = program->gameWindow();
        QVERIFY(QTest::qWaitForWindowActive(exam));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(exam->Text2));
    }
};

QTEST_MAIN(FocusTest)
#include "tst_focus.moc"
