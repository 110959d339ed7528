#pragma once

#include "app/dialogs.h"

#include <QStringList>

// Scripted message and input boxes for the GUI tests.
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

} // namespace tavrel::test
