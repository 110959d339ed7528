// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fixture shared by the practice window's tests: a fresh program with its main window
// shown, scripted dialogs, and the ways a user types, clicks and starts a practice set.
#include "app/tavrelapp.h"
#include "core/textrules.h"
#include "corpus/corpus.h"
#include "kit/picturebox.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/form1.h"
#include "support/guitest.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace tavrel::test {

class PracticeFixture : protected ProgramFixture {
protected:
    Form1 *form = nullptr;

    void setUpWindow()
    {
        setUpProgram();
        // No practice step may read a line outside the corpus, also when it corrects itself
        // right after (the selective practice's wrap before the end marker).
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^loadCorpusLine: ")));
        form = program->form1();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    void tearDownWindow()
    {
        form = nullptr;
        tearDownProgram();
    }

    // One key event per character, as a keyboard or an input method delivers them.
    void type(const QString &text)
    {
        for (QChar c : text)
            QTest::sendKeyEvent(
                QTest::Click, form->Text1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    void enter() { QTest::keyClick(form->Text1, Qt::Key_Return); }

    void typeLine(const QString &text)
    {
        type(text);
        enter();
    }

    // For long walks: the line is pasted but its last character, which is typed, so the
    // key release that follows refreshes the star row as real typing does.
    void pasteLine(const QString &text)
    {
        form->Text1->setText(text.chopped(1));
        type(text.right(1));
        enter();
    }

    QString lowered(int line) const { return lowerAscii(corpus::loadCorpusLine(line)); }

    void startVbNet() { QTest::mouseClick(form->Picture1, Qt::LeftButton); }
    void startNamespaces() { QTest::mouseClick(form->Picture2, Qt::LeftButton); }

    // An empty answer is Cancel.
    void startFree(const QString &answer)
    {
        if (!answer.isEmpty())
            dialogs->inputAnswers = { answer };
        QTest::mouseClick(form->Picture6, Qt::LeftButton);
    }

    // Double-clicks the title of `titleLine` in the title list.
    void startSelective(int titleLine)
    {
        const QList<QListWidgetItem *> items
            = form->List1->findItems(corpus::loadCorpusLine(titleLine), Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        form->List1->scrollToItem(items.first());
        const QPoint at = form->List1->visualItemRect(items.first()).center();
        // A double-click: the first click selects the item, then the double-click event.
        QTest::mouseClick(form->List1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(form->List1->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(form->currentLine, titleLine + 1);
    }

    // The first code line whose lower-cased text is `text` and which a free start reaches.
    static int codeLineLowered(const QString &text)
    {
        for (int n = corpus::firstLine; n < corpus::lastLine; ++n) {
            const QString line = corpus::loadCorpusLine(n);
            if (!corpus::isTitleLine(line) && lowerAscii(line) == text)
                return n;
        }
        return 0;
    }
};

} // namespace tavrel::test
