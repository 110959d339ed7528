#include "guitest.h"

namespace tavrel::test {

ScriptedDialogs::ScriptedDialogs()
    : m_previous(setDialogs(this))
{
}

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogs(m_previous == this ? nullptr : m_previous);
}

QString ScriptedDialogs::inputBox(
    const QString &prompt, const QString &title, const QString &defaultText)
{
    inputPrompts.append(prompt + QLatin1Char('|') + title + QLatin1Char('|') + defaultText);
    return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
}

} // namespace tavrel::test
