// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/start.h"
#include "app/tavrelapp.h"
#include "corpus/corpus.h"
#include "exam/game.h"
#include "exam/inf.h"
#include "practice/form1.h"
#include "reading/form5.h"
#include "reading/form6.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

namespace tavrel::test {

// Installs itself as the current dialogs and keeps what setDialogs returned, to restore it later.
ScriptedDialogs::ScriptedDialogs()
    : m_previous(setDialogs(this))
{
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Restores the previous dialogs. When that pointer is this object itself, null is installed
    // instead, so no pointer to the destroyed object is left.
    setDialogs(m_previous == this ? nullptr : m_previous);
}

QString ScriptedDialogs::inputBox(
    const QString &prompt, const QString &title, const QString &defaultText)
{
    // Records each prompt, then answers with the next scripted answer. Once the answers run out,
    // every box gets an empty string.
    inputPrompts.append(prompt + QLatin1Char('|') + title + QLatin1Char('|') + defaultText);
    return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
}

ProgramFixture::ProgramFixture() = default;
ProgramFixture::~ProgramFixture()
{
    tearDownProgram();
}

void ProgramFixture::setUpProgram()
{
    dialogs = std::make_unique<ScriptedDialogs>();
    program = new TavrelApp;
}

void ProgramFixture::tearDownProgram()
{
    // The program is deleted before the dialogs are reset, so dialogs raised while it is destroyed
    // still reach the script. The posted deferred deletes are flushed only when an application
    // object exists.
    delete program;
    program = nullptr;
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs.reset();
}

VbForm *window(TavrelApp &program, const QString &name)
{
    // "start" is created through startUp only when it is absent. Any unknown name ends the run
    // through qFatal.
    if (name == QLatin1String("start")) {
        if (!program.existingStart())
            program.startUp();
        return program.existingStart();
    }
    if (name == QLatin1String("Form1"))
        return program.form1();
    if (name == QLatin1String("game"))
        return program.gameWindow();
    if (name == QLatin1String("inf"))
        return program.infWindow();
    if (name == QLatin1String("Form5"))
        return program.form5();
    if (name == QLatin1String("Form6"))
        return program.form6();
    qFatal("no window named %s", qPrintable(name));
}

QString line(int n)
{
    return corpus::loadCorpusLine(n);
}

void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    // Ctrl+A followed by Backspace empties the box. Each QChar then goes as its own key event
    // carrying text and no key code, so a surrogate pair arrives as two events.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace tavrel::test
