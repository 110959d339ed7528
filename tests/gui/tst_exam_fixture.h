// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared setup of the exam tests: a fresh program with the exam opened as the main window's
// "记忆考场" button does, scripted message boxes, and the user's actions on the exam window.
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
#include "support/guitest.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTest>

namespace tavrel::test {

class ExamFixture : protected ProgramFixture {
protected:
    game *exam = nullptr;

    void setUpExam()
    {
        setUpProgram();
        exam = openExam();
    }

    void tearDownExam()
    {
        exam = nullptr;
        tearDownProgram();
    }

    // Through the main window's "记忆考场": the chooser cleared and refilled, the exam
    // shown, the main window hidden.
    game *openExam()
    {
        Form1 *main = program->form1();
        main->show();
        main->Picture4_Click();
        return program->existingGame();
    }

    static QString line(int n) { return corpus::loadCorpusLine(n); }
    static QString question(int n) { return lowerAscii(line(n)); }

    // Picks an item of the entry chooser the way a user's choice arrives.
    void choose(const QString &title)
    {
        const int index = exam->Combo1->findText(title, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(index >= 0, qPrintable(title));
        exam->Combo1->setCurrentIndex(index);
        emit exam->Combo1->activated(index);
    }
    void chooseEntryAt(int titleLine) { choose(line(titleLine)); }

    // One key event per character, so that Chinese text arrives as a keyboard sends it.
    void type(const QString &text)
    {
        for (QChar c : text)
            QTest::sendKeyEvent(
                QTest::Click, exam->Text2, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void pressEnter()
    {
        QTest::sendKeyEvent(
            QTest::Click, exam->Text2, Qt::Key_Return, QString(QChar(13)), Qt::NoModifier);
    }
    void answer(const QString &text)
    {
        type(text);
        pressEnter();
    }

    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            exam->Timer1_Timer();
    }

    static void click(QWidget *control)
    {
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    }

    // The speed options as a user sets them: 0 normal, 1 "中速", 2 "快速".
    void setSpeed(int speed)
    {
        if (speed == 1)
            click(exam->Check2);
        else if (speed == 2)
            click(exam->Check1);
    }

    bool infShown() const { return program->existingInf() && program->existingInf()->isVisible(); }
};

} // namespace tavrel::test
