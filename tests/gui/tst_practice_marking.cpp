// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the practice input box shows beyond its text: where to begin before any practice,
// the wrong characters as they are typed, and a rejected line. All of it is read from the
// drawn pixels, and none of it may change what the handlers read or write.
#include "tst_practice.h"

#include <QImage>
#include <QInputMethodEvent>

using namespace tavrel;

namespace {

const QString vbNetQuestion
    = QStringLiteral("dim pen as new drawing.pen(system.drawing.color.red,1)");

bool isRed(QRgb pixel)
{
    return qRed(pixel) >= 120 && qGreen(pixel) <= 80 && qBlue(pixel) <= 80;
}

// The placeholder's grey: dark, with red, green and blue alike (the box's own text is green).
bool isGrey(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return r < 0xB0 && qAbs(r - g) < 16 && qAbs(g - b) < 16;
}

// What a practice leaves where the handlers and the statistics tick can read it.
struct PracticeState {
    QString text, typedStars, questionStars, lengths, lineNumber, totalTyped, score;
    QList<QColor> lamps;

    bool operator==(const PracticeState &other) const
    {
        return text == other.text && typedStars == other.typedStars
            && questionStars == other.questionStars && lengths == other.lengths
            && lineNumber == other.lineNumber && totalTyped == other.totalTyped
            && score == other.score && lamps == other.lamps;
    }
};

} // namespace

class PracticeMarkingTest : public QObject, protected test::PracticeFixture {
    Q_OBJECT

    QImage boxPicture() const { return form->Text1->grab().toImage(); }

    // Where the caret stands before each character of the box and after the last, in pixels of
    // the box's picture.
    QList<int> caretColumns()
    {
        VbTextBox *box = form->Text1;
        const qreal scale = box->devicePixelRatioF();
        const int cursor = box->cursorPosition();
        QList<int> caretX;
        for (int i = 0; i <= box->text().size(); ++i) {
            box->setCursorPosition(i);
            caretX << qRound(
                box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() * scale);
        }
        box->setCursorPosition(cursor);
        return caretX;
    }

    QString redMarks() { return redMarks(caretColumns()); }

    // One mark per character, 'x' where red is drawn over it, '.' where none is. A character's
    // columns run from the caret before it to the caret after it.
    QString redMarks(const QList<int> &caretX) const
    {
        const QImage picture = boxPicture();
        QString result;
        for (int i = 0; i + 1 < caretX.size(); ++i) {
            bool red = false;
            for (int x = caretX.at(i) + 1; x < caretX.at(i + 1) - 1 && !red; ++x) {
                for (int y = 0; y < picture.height() && !red; ++y)
                    red = isRed(picture.pixel(x, y));
            }
            result += red ? u'x' : u'.';
        }
        return result;
    }

    // Inside the frame, which is grey too, and away from the caret, which is dark.
    int greyPixels() const
    {
        const QImage picture = boxPicture();
        const qreal scale = picture.devicePixelRatio();
        const int caret = qRound(
            form->Text1->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() * scale);
        int count = 0;
        for (int y = 3; y < picture.height() - 3; ++y) {
            for (int x = 3; x < picture.width() - 3; ++x) {
                if (qAbs(x - caret) > 3 * scale)
                    count += isGrey(picture.pixel(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    bool redFrameDrawn() const
    {
        const QImage picture = boxPicture();
        const int middle = picture.height() / 2;
        return isRed(picture.pixel(0, middle)) && isRed(picture.pixel(picture.width() - 1, middle))
            && isRed(picture.pixel(picture.width() / 2, 0));
    }

    void setIgnoreSpaces(bool on)
    {
        if (form->Check2->isChecked() != on)
            QTest::mouseClick(form->Check2, Qt::LeftButton);
        QCOMPARE(form->Check2->isChecked(), on);
    }

    PracticeState state()
    {
        form->Timer1_Timer();
        return { form->Text1->text(), form->Label13->caption(), form->Label12->caption(),
            form->Label7->caption() + u'/' + form->Label9->caption(), form->Label30->caption(),
            form->Label29->caption(), form->Label17->caption(),
            { form->Shape3->fillColor(), form->Shape4->fillColor(), form->Shape5->fillColor() } };
    }

private slots:
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    void wrongCharactersAreRed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ignoreSpaces");
        QTest::addColumn<QString>("expected");

        QTest::newRow("all right")
            << QStringLiteral("dim pen") << false << QStringLiteral(".......");
        QTest::newRow("one wrong character")
            << QStringLiteral("dim pan") << false << QStringLiteral(".....x.");
        QTest::newRow("wrong one, then right ones stay green")
            << QStringLiteral("dxm pen as") << false << QStringLiteral(".x........");
        QTest::newRow("a wrong space shows by its underline")
            << QStringLiteral("dim  en") << false << QStringLiteral("....x..");
        QTest::newRow("past the question's end")
            << vbNetQuestion + QStringLiteral("ab") << false
            << QString(vbNetQuestion.size(), u'.') + QStringLiteral("xx");
        QTest::newRow("left-out spaces shift the rest while spaces count")
            << QStringLiteral("dimpen") << false << QStringLiteral("...xxx");
        QTest::newRow("left-out spaces are right when ignored")
            << QStringLiteral("dimpen") << true << QStringLiteral("......");
        QTest::newRow("wrong character found with spaces ignored")
            << QStringLiteral("dimpan") << true << QStringLiteral("....x.");
        QTest::newRow("past the end with spaces ignored")
            << QString(vbNetQuestion).remove(u' ') + QStringLiteral(" z") << true
            << QString(QString(vbNetQuestion).remove(u' ').size() + 1, u'.') + QStringLiteral("x");
    }

    // Marked as typed, and the practice is exactly what the same typing leaves unmarked.
    void wrongCharactersAreRed()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ignoreSpaces);
        QFETCH(QString, expected);

        setIgnoreSpaces(ignoreSpaces);
        startVbNet();
        QCOMPARE(form->Label1->caption(), vbNetQuestion);
        type(typed);
        QCOMPARE(redMarks(), expected);
        const PracticeState marked = state();

        form->Text1->setMarking(false);
        startVbNet();
        type(typed);
        QCOMPARE(redMarks(), QString(typed.size(), u'.'));
        QCOMPARE(state(), marked);
        QCOMPARE(marked.text, typed);
    }

    // Marks follow what decides them: the ignore-spaces box, an erased character, a new line.
    void marksFollowTheirCauses()
    {
        startVbNet();
        type(QStringLiteral("dimpen"));
        QCOMPARE(redMarks(), QStringLiteral("...xxx"));
        setIgnoreSpaces(true);
        QCOMPARE(redMarks(), QStringLiteral("......"));
        setIgnoreSpaces(false);
        QTest::keyClick(form->Text1, Qt::Key_Home);
        QTest::keyClick(form->Text1, Qt::Key_Right);
        QTest::keyClick(form->Text1, Qt::Key_Right);
        QTest::keyClick(form->Text1, Qt::Key_Right);
        type(QStringLiteral(" "));
        QCOMPARE(form->Text1->text(), QStringLiteral("dim pen"));
        QCOMPARE(redMarks(), QStringLiteral("......."));
        QTest::keyClick(form->Text1, Qt::Key_Backspace);
        QCOMPARE(redMarks(), QStringLiteral("...xxx"));

        // A free start keeps the typed text and changes the question under it: line 3377 is a
        // title, so the question is line 3378, microsoft.csharp.
        form->Text1->setText(QStringLiteral("dim"));
        QCOMPARE(redMarks(), QStringLiteral("..."));
        startFree(QString::number(corpus::firstNamespaceLine - corpus::firstLine));
        QCOMPARE(form->Label1->caption(), QStringLiteral("microsoft.csharp"));
        QCOMPARE(form->Text1->text(), QStringLiteral("dim"));
        QCOMPARE(redMarks(), QStringLiteral("x.x"));
    }

    // While an input method composes, its own formats stand; the marks come back after.
    void compositionIsLeftAlone()
    {
        startVbNet();
        type(QStringLiteral("dxm"));
        // Measured now: moving the caret during a composition would end it.
        const QList<int> columns = caretColumns();
        QCOMPARE(redMarks(columns), QStringLiteral(".x."));

        QTextCharFormat composing;
        composing.setFontUnderline(true);
        QInputMethodEvent preedit(QStringLiteral("pen"),
            { { QInputMethodEvent::TextFormat, 0, 3, QVariant(composing) },
                { QInputMethodEvent::Cursor, 3, 1, QVariant() } });
        QCoreApplication::sendEvent(form->Text1, &preedit);
        QCOMPARE(form->Text1->text(), QStringLiteral("dxm"));
        QCOMPARE(form->Text1->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
        QCOMPARE(redMarks(columns), QStringLiteral("..."));

        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral(" 画"));
        QCoreApplication::sendEvent(form->Text1, &commit);
        QCOMPARE(form->Text1->text(), QStringLiteral("dxm 画"));
        QCOMPARE(redMarks(), QStringLiteral(".x..x"));
    }

    void placeholderBeforeAnyPractice()
    {
        QVERIFY(form->Text1->text().isEmpty());
        QVERIFY(!form->Text1->placeholderText().isEmpty());
        QVERIFY2(greyPixels() > 50, "the hint is drawn");

        // A refused free start starts no practice: the hint stays.
        startFree(QStringLiteral("6000"));
        QCOMPARE(form->currentLine, 0);
        QVERIFY(greyPixels() > 50);
    }

    void noPlaceholderDuringPractice_data()
    {
        QTest::addColumn<int>("start"); // 0 VB.NET, 1 namespaces, 2 free, 3 selective
        QTest::newRow("VB.NET") << 0;
        QTest::newRow("namespaces and classes") << 1;
        QTest::newRow("free practice") << 2;
        QTest::newRow("selective practice") << 3;
    }

    void noPlaceholderDuringPractice()
    {
        QFETCH(int, start);
        switch (start) {
        case 0:
            startVbNet();
            break;
        case 1:
            startNamespaces();
            break;
        case 2:
            startFree(QStringLiteral("0"));
            break;
        default:
            startSelective(corpus::firstLine);
            break;
        }
        form->Text1->clear();
        QCOMPARE(greyPixels(), 0);

        // An accepted line empties the box, and so does a wrong one.
        typeLine(form->Label1->caption());
        QVERIFY(form->Text1->text().isEmpty());
        QCOMPARE(form->Label17->caption(), QStringLiteral("1"));
        QCOMPARE(greyPixels(), 0);
        typeLine(QStringLiteral("wrong"));
        QVERIFY(form->Text1->text().isEmpty());
        QCOMPARE(greyPixels(), 0);
        QVERIFY(form->Text1->placeholderText().isEmpty());
    }

    void rejectedLineFlashes_data()
    {
        QTest::addColumn<bool>("selective");
        QTest::addColumn<bool>("ignoreSpaces");
        QTest::addColumn<QString>("typed"); // "=": the question itself
        QTest::addColumn<bool>("flash");

        QTest::newRow("wrong line emptied") << false << false << QStringLiteral("dim") << true;
        QTest::newRow("wrong line emptied, selective")
            << true << false << QStringLiteral("x") << true;
        QTest::newRow("wrong even without spaces, emptied")
            << false << true << QStringLiteral("dim") << true;
        QTest::newRow("selective keeps the text for correction: marks show it")
            << true << true << QStringLiteral("dim") << false;
        QTest::newRow("accepted line") << false << false << QStringLiteral("=") << false;
        QTest::newRow("accepted without spaces")
            << false << true << QString(vbNetQuestion).remove(u' ') << false;
        QTest::newRow("Enter on the empty box throws nothing away")
            << false << false << QString() << false;
    }

    void rejectedLineFlashes()
    {
        QFETCH(bool, selective);
        QFETCH(bool, ignoreSpaces);
        QFETCH(QString, typed);
        QFETCH(bool, flash);

        setIgnoreSpaces(ignoreSpaces);
        if (selective)
            startSelective(corpus::firstLine);
        else
            startVbNet();
        typeLine(typed == QStringLiteral("=") ? form->Label1->caption() : typed);

        VbTextBox *box = form->Text1;
        QCOMPARE(box->rejectedFlashShown(), flash);
        QCOMPARE(redFrameDrawn(), flash);
        QCOMPARE(box->rejectedFlashTimer()->isActive(), flash);
        if (!flash)
            return;
        QVERIFY(box->text().isEmpty());
        QCOMPARE(box->rejectedFlashTimer()->interval(), 500);
        box->endRejectedFlash();
        QVERIFY(!box->rejectedFlashShown());
        QVERIFY(!box->rejectedFlashTimer()->isActive());
        QVERIFY(!redFrameDrawn());
    }

    // The flash ends by its own timer, and typing on meanwhile is taken as usual.
    void flashEndsByItself()
    {
        startVbNet();
        typeLine(QStringLiteral("dim"));
        type(QStringLiteral("dim"));
        QCOMPARE(form->Text1->text(), QStringLiteral("dim"));
        QVERIFY(form->Text1->rejectedFlashShown());
        QTRY_VERIFY_WITH_TIMEOUT(!form->Text1->rejectedFlashShown(), 2000);
        QVERIFY(!redFrameDrawn());
    }
};

QTEST_MAIN(PracticeMarkingTest)
#include "tst_practice_marking.moc"
