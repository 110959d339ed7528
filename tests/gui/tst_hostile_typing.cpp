// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile text in the boxes that are typed into: the practice input box, the exam's answer box,
// the editable combo boxes and every multi-line box. Each row states what the program does
// with that text; afterwards the box still works, the counters read as numbers and no message
// has been shown.
#include "app/tavrelapp.h"
#include "core/textrules.h"
#include "corpus/corpus.h"
#include "exam/game.h"
#include "exam/inf.h"
#include "kit/picturebox.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "reading/form6.h"
#include "support/guitest.h"
#include "support/hostile.h"
#include "support/monkey.h"
#include "support/userevents.h"

#include <QCheckBox>
#include <QListWidget>
#include <QtTest>

using namespace tavrel;
namespace hostile = test::hostile;

namespace {

QString question(int line)
{
    return lowerAscii(test::line(line));
}

// What a box keeps of a paste: a single-line box holds at most 32767 characters.
QString kept(QWidget *box, const QString &text)
{
    return qobject_cast<QPlainTextEdit *>(box) ? text : text.left(hostile::lineEditLimit);
}

QString textOf(QWidget *box)
{
    if (auto *area = qobject_cast<VbTextArea *>(box))
        return area->text();
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->currentText();
    return qobject_cast<QLineEdit *>(box)->text();
}

void addInputRows()
{
    QTest::addColumn<QString>("text");
    for (const hostile::Input &input : hostile::inputs())
        QTest::newRow(input.name) << input.text;
}

} // namespace

class HostileTypingTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

    Form1 *main = nullptr;

    static void paste(QWidget *box, const QString &text) { test::user::replaceByPaste(box, text); }
    static void enter(QWidget *box)
    {
        test::user::key(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    }

    void verifySane()
    {
        const QString broken = test::brokenInvariant(*program);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        QVERIFY2(
            dialogs->messages.isEmpty(), qPrintable(dialogs->messages.join(QStringLiteral(" / "))));
    }

    game *openExamAtFirstEntry()
    {
        main->Picture4_Click();
        game *exam = program->existingGame();
        exam->Combo1->setCurrentIndex(0);
        emit exam->Combo1->activated(0);
        return exam;
    }

private slots:
    void initTestCase() { test::user::muteOffscreenLimits(); }

    void init()
    {
        setUpProgram();
        main = program->form1();
        main->show();
    }

    void cleanup() { tearDownProgram(); }

    // The practice input box during "VB.NET": the statistics tick counts what the box holds and
    // lights the first lamp; Enter is a wrong line: the box is emptied and nothing else changes.
    // The right line is accepted afterwards.
    void practiceInputBox_data() { addInputRows(); }
    void practiceInputBox()
    {
        QFETCH(QString, text);
        test::user::click(main->Picture1, QPoint(4, 4));
        paste(main->Text1, text);
        const QString held = kept(main->Text1, text);
        QCOMPARE(main->Text1->text(), held);
        QCOMPARE(main->Label13->caption(), repeated(QChar(u'★'), held.size()));

        main->Timer1_Timer();
        QCOMPARE(main->Label9->caption(), QString::number(held.size()));
        QCOMPARE(main->Shape3->fillColor(), QColor(Qt::red));
        QCOMPARE(main->Label30->caption(), QStringLiteral("1"));

        enter(main->Text1);
        QCOMPARE(main->Text1->text(), QString());
        QCOMPARE(main->currentLine, 102);
        QCOMPARE(main->Label17->caption(), QStringLiteral("0"));
        QCOMPARE(main->Label29->caption(), QStringLiteral("0"));
        QCOMPARE(main->Label21->caption(), QString());
        verifySane();

        test::user::commit(main->Text1, question(102));
        enter(main->Text1);
        QCOMPARE(main->currentLine, 103);
        QCOMPARE(main->Label17->caption(), QStringLiteral("1"));
    }

    // The exam's answer box during the first entry: every key release mirrors the answer and
    // lights the first lamp; Enter is a wrong answer: the factor is taken away, the box is
    // emptied and the same question counts down again. The right answer is accepted afterwards.
    void examAnswerBox_data() { addInputRows(); }
    void examAnswerBox()
    {
        QFETCH(QString, text);
        game *exam = openExamAtFirstEntry();
        paste(exam->Text2, text);
        const QString held = kept(exam->Text2, text);
        QCOMPARE(exam->Text2->text(), held);
        QCOMPARE(exam->Label2->caption(), held);
        QCOMPARE(exam->Label16->caption(), QString::number(held.size()));
        QCOMPARE(exam->Shape3->fillColor(), QColor(Qt::red));

        enter(exam->Text2);
        QCOMPARE(exam->Label10->caption(), QStringLiteral("-2"));
        QCOMPARE(exam->Text2->text(), QString());
        QCOMPARE(exam->Label4->caption(), QStringLiteral("54"));
        QVERIFY(exam->Timer1->isActive());
        QCOMPARE(program->gameVariables().currentLine, 102);
        verifySane();

        test::user::commit(exam->Text2, question(102));
        enter(exam->Text2);
        QCOMPARE(program->gameVariables().currentLine, 103);
        QCOMPARE(exam->Label10->caption(), QStringLiteral("0")); // -2, +4, -2
    }

    // The editable combo boxes: a text that is not one of their items, confirmed with Enter,
    // chooses nothing: the question keeps its font, the reading boxes theirs, and the exam
    // starts no round.
    void comboBoxText_data() { addInputRows(); }
    void comboBoxText()
    {
        QFETCH(QString, text);
        const QFont question = main->Label1->font();
        paste(main->Combo1, text);
        enter(main->Combo1);
        QCOMPARE(main->Combo1->currentText(), kept(main->Combo1, text));
        QCOMPARE(main->Label1->font(), question);

        main->Picture4_Click();
        game *exam = program->existingGame();
        paste(exam->Combo1, text);
        enter(exam->Combo1);
        QCOMPARE(exam->Label6->caption(), QStringLiteral("内容"));
        QCOMPARE(exam->Text1->text(), QString());
        QVERIFY(exam->Combo1->isEnabled());
        QVERIFY(!exam->Timer1->isActive());
        verifySane();

        exam->Label25_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main->Picture7_Click();
        Form5 *reading = program->existingForm5();
        const QFont content = reading->Text2->font();
        paste(reading->Combo1, text);
        enter(reading->Combo1);
        QCOMPARE(reading->Text2->font(), content);
        verifySane();
    }

    // No combo box of any window carries a completer: one kept every text typed as a prefix
    // and compared each key against all of them (setLineEdit would bring one back).
    void comboBoxesHaveNoCompleter()
    {
        main->Picture4_Click();
        main->Picture7_Click();
        int combos = 0;
        for (QWidget *window : std::initializer_list<QWidget *> {
                 main, program->existingGame(), program->existingForm5() }) {
            for (QComboBox *combo : window->findChildren<QComboBox *>()) {
                QVERIFY2(!combo->completer(), qPrintable(window->objectName()));
                ++combos;
            }
        }
        QCOMPARE(combos, 3);
    }

    // A box that is emptied, by the program after a line or by the user, starts a new undo
    // history: Ctrl+Z brings back nothing from before. Undo still works within a line.
    void emptiedBoxStartsANewUndoHistory()
    {
        const auto undo = [this] {
            test::user::key(main->Text1, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
        };
        test::user::click(main->Picture1, QPoint(4, 4));
        test::user::type(main->Text1, QStringLiteral("abc"));
        test::user::key(main->Text1, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        undo();
        QCOMPARE(main->Text1->text(), QStringLiteral("abc"));

        enter(main->Text1); // a wrong line: the program empties the box
        QCOMPARE(main->Text1->text(), QString());
        undo();
        QCOMPARE(main->Text1->text(), QString());

        test::user::paste(main->Text1, hostile::pasted());
        test::user::key(main->Text1, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        test::user::key(main->Text1, Qt::Key_Delete, Qt::NoModifier, QString());
        undo();
        QCOMPARE(main->Text1->text(), QString());
        QCOMPARE(main->currentLine, 102);
        verifySane();
    }

    // Every multi-line box takes any text, and the program's next write replaces it: the
    // pop-ups at the next key, the exam's boxes at the next round, the reading boxes at the
    // next entry or restart.
    void multiLineBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        for (const char *box : { "Form1.Text2", "Form1.Text3", "game.Text1", "inf.Text1",
                 "Form5.Text1", "Form5.Text2", "Form6.Text1", "Form6.Text2" }) {
            for (const hostile::Input &input : hostile::inputs())
                QTest::newRow(qPrintable(
                    QStringLiteral("%1: %2").arg(QLatin1String(box), QLatin1String(input.name))))
                    << QString::fromLatin1(box) << input.text;
        }
    }

    void multiLineBox()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        VbTextArea *area = nullptr;
        std::function<void()> nextWrite;
        QString expected;

        if (box.startsWith(QLatin1String("Form1."))) {
            main->Check1->setChecked(true);
            test::user::click(main->Picture1, QPoint(4, 4));
            main->Label1_DblClick(); // the question pop-up
            main->List1->setCurrentRow(0);
            main->List1_DblClick(); // selective practice: the title pop-up
            area = box.endsWith(QLatin1String("2")) ? main->Text2 : main->Text3;
            nextWrite = [this] { test::user::type(main->Text1, QStringLiteral("x")); };
            expected = area == main->Text2 ? question(102) : test::line(101);
        } else if (box.startsWith(QLatin1String("game."))
            || box.startsWith(QLatin1String("inf."))) {
            game *exam = openExamAtFirstEntry();
            const bool popup = box.startsWith(QLatin1String("inf"));
            if (popup)
                exam->Label7_Click(); // recall: the pop-up shows the title
            area = popup ? program->existingInf()->Text1 : exam->Text1;
            nextWrite = [exam, popup] {
                exam->Label11_Click(); // 停止
                exam->Combo1->setCurrentIndex(0);
                emit exam->Combo1->activated(0);
                if (popup)
                    exam->Label7_Click();
            };
            expected = popup ? test::line(101) : question(102);
        } else if (box.startsWith(QLatin1String("Form5."))) {
            main->Picture7_Click();
            Form5 *reading = program->existingForm5();
            area = box.endsWith(QLatin1String("1")) ? reading->Text1 : reading->Text2;
            nextWrite = [reading] { reading->List1->setCurrentRow(0); };
            expected = area == reading->Text1
                ? test::line(101)
                : QStringLiteral("\r\n") + test::line(102) + QStringLiteral("\r\n")
                    + test::line(103) + QStringLiteral("\r\n") + test::line(104);
        } else {
            main->Picture7_Click();
            program->existingForm5()->Picture4_Click();
            Form6 *sprite = program->existingForm6();
            sprite->Label6_Click(); // paused, as a user pauses to copy
            area = box.endsWith(QLatin1String("1")) ? sprite->Text1 : sprite->Text2;
            nextWrite = [sprite] {
                sprite->Label2_Click(); // First
                sprite->Timer1_Timer();
            };
            expected = area == sprite->Text1 ? test::line(101).left(1) : QString();
        }
        QVERIFY(area->isVisible());
        area->setFocus();
        paste(area, text);
        QCOMPARE(textOf(area), kept(area, text));
        test::user::type(area, QStringLiteral("z"));
        QVERIFY(textOf(area).endsWith(QLatin1Char('z')));
        verifySane();

        nextWrite();
        QCOMPARE(textOf(area), expected);
        verifySane();
    }
};

QTEST_MAIN(HostileTypingTest)
#include "tst_hostile_typing.moc"
