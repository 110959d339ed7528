// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a practice set, and preparing a question for display.
#include "form1.h"

#include "core/textrules.h"
#include "core/vbnumber.h"
#include "corpus/corpus.h"
#include "kit/dialogs.h"
#include "kit/picturebox.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbshape.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"
#include "practice/practicemode.h"

#include <QCheckBox>
#include <QListWidget>
#include <optional>

namespace tavrel {

QString Form1::question() const
{
    return Label1->caption();
}
QString Form1::typedLine() const
{
    return Text1->text();
}
QString Form1::title() const
{
    return Label3->caption();
}

void Form1::setQuestionLine(int line)
{
    Label1->setCaption(corpus::loadCorpusLine(line));
    describeQuestion();
}

void Form1::addToCounter(VbLabel *counter, double amount)
{
    counter->setCaption(numberText(leadingNumber(counter->caption()) + amount));
}

void Form1::refreshPopups()
{
    Text2->setText(question());
    Text3->setText(title());
}

void Form1::VRHR()
{
    if (question().isEmpty())
        return;
    Label1->setCaption(lowerAscii(question()));
    describeQuestion();
}

void Form1::qudiAN()
{
    Label12->setCaption(repeated(QChar(u'☆'), question().size()));
}

void Form1::quDIANa()
{
    Label13->setCaption(repeated(QChar(u'★'), typedLine().size()));
}

void Form1::startFixedSet(int titleLine)
{
    currentLine = titleLine;
    Label3->setCaption(corpus::loadCorpusLine(currentLine));
    currentLine = titleLine + 1;
    setQuestionLine(currentLine);
    Text1->clear();
    Text1->setFocus();
    qudiAN();
    quDIANa();
    restartCounters();
    VRHR();
    Text2->setText(question());
    Text3->setText(title());
    markTyping();
}

// Score, typed-lines list, last-title marker, seconds and total typed start afresh; the
// seconds count from now.
void Form1::restartCounters()
{
    Label17->setCaption(QStringLiteral("0"));
    Label21->setCaption(QString());
    Label22->setCaption(title());
    Label24->setCaption(QStringLiteral("0"));
    Label29->setCaption(QStringLiteral("0"));
    Timer2->setEnabled(true);
}

void Form1::Picture1_Click()
{
    Label15->setCaption(practicemode::vbNet);
    startFixedSet(corpus::firstLine);
}

void Form1::Picture2_Click()
{
    Label15->setCaption(practicemode::namespaces);
    startFixedSet(corpus::firstNamespaceLine);
}

void Form1::Picture6_Click()
{
    Label15->setCaption(practicemode::freePractice);
    const QString answer = InputBox(
        QStringLiteral("共计") + numberText(corpus::freeStartCount) + QStringLiteral("行"),
        QStringLiteral("请输入起始行号"), numberText(freeStartOffset));
    // An answer that does not begin with a number (Cancel gives "") or whose number does not
    // fit 32 bits keeps the previous start.
    if (const std::optional<double> typed = numberAtStart(answer)) {
        if (const std::optional<int> number = roundToInt32(*typed))
            freeStartOffset = *number;
    }

    // Below 0 and from 5049 on (which covers a sum past the 32-bit range) the start is
    // refused: the practice goes on from its current question.
    const bool refused
        = freeStartOffset < 0 || freeStartOffset >= corpus::lastLine - corpus::firstLine;
    if (!refused) {
        currentLine = freeStartOffset + corpus::firstLine;
        Label17->setCaption(QStringLiteral("0"));
        setQuestionLine(currentLine);
        if (corpus::isTitleLine(question())) {
            currentLine += 1;
            setQuestionLine(currentLine);
        }
        qudiAN();
        VRHR();
        Text1->setFocus();
        restartCounters();
        VRHR();
    }
    Text3->setText(title());
    Text2->setText(question());
    markTyping();
}

void Form1::List1_DblClick()
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    if (selected.isEmpty())
        return; // no item selected: nothing to practise
    const QString item = selected.first()->text();
    const int titleLine = corpus::titleLookup(item);
    if (titleLine == 0)
        return; // the list holds only corpus titles; kept so that no line 1 is ever asked for

    Label15->setCaption(practicemode::selective);
    selectedTitleLine = titleLine;
    Label3->setCaption(item);
    selectedEntryLength = corpus::entryLength(selectedTitleLine);
    Label5->setCaption(numberText(selectedEntryLength));
    Label3->setCaption(corpus::loadCorpusLine(selectedTitleLine));
    selectedTitleText = title();
    currentLine = selectedTitleLine + 1;
    setQuestionLine(currentLine);

    qudiAN();
    Text1->setFocus();
    Label17->setCaption(QStringLiteral("0"));
    Label24->setCaption(QStringLiteral("0"));
    Label29->setCaption(QStringLiteral("0"));
    Timer2->setEnabled(true);
    Text2->setText(question()); // before VRHR: the pop-up keeps the stored case until a key
    VRHR();

    if (Check1->isChecked()) {
        Text3->setGeometry(List1->geometry());
        List1->hide();
        Text3->show();
        Text3->setText(item + QStringLiteral("\r\n行号:")
            + numberText(corpus::displayedLineNumber(currentLine)));
    }
    Text1->setFocus();
    markTyping();
}

} // namespace tavrel
