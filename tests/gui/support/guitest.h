// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kit/dialogs.h"

#include <QStringList>
#include <memory>

class QLineEdit;

// Scripted message and input boxes for the GUI tests.
namespace tavrel {
class TavrelApp;
class VbForm;
} // namespace tavrel

namespace tavrel::test {

class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void msgBox(const QString &text) override { messages.append(text); }
    QString inputBox(
        const QString &prompt, const QString &title, const QString &defaultText) override;

    QStringList messages; // every message shown, in order
    QStringList inputAnswers; // answers given in turn; an empty list answers Cancel ("")
    QStringList inputPrompts; // "prompt|title|default" of every input box asked

private:
    Dialogs *m_previous;
};

// A fresh program with scripted dialogs; no window exists until a test asks for one. The
// fixture owns both, and tearing down also destroys the windows closed with a deferred delete,
// so that no window outlives its test.
class ProgramFixture {
protected:
    ProgramFixture();
    ~ProgramFixture();
    void setUpProgram();
    void tearDownProgram();

    std::unique_ptr<ScriptedDialogs> dialogs;
    TavrelApp *program = nullptr;
};

// The window of that name ("start", "Form1", "game", "inf", "Form5", "Form6"), created as the
// program creates it when it does not exist yet; "start" runs the program's start-up.
VbForm *window(TavrelApp &program, const QString &name);

// The text of corpus line n.
QString line(int n);

// Replaces the text of a box the way a user does: select all, delete, then one key event per
// character (so that Chinese text arrives as a keyboard sends it).
void typeInto(QLineEdit *box, const QString &text);

} // namespace tavrel::test
