#include "guitest.h"

#include "corpus/corpus.h"

#include <QLineEdit>
#include <QTest>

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

QString line(int n)
{
    return corpus::loadCorpusLine(n);
}

void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace tavrel::test
