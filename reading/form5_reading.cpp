// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form5: automatic reading, the jump to an entry and the code search.
#include "form5.h"

#include "core/codesearch.h"
#include "core/vbnumber.h"
#include "corpus/corpus.h"
#include "kit/dialogs.h"
#include "kit/picturebox.h"
#include "kit/vbcombobox.h"
#include "kit/vblabel.h"
#include "kit/vbtextarea.h"
#include "kit/vbtextbox.h"
#include "kit/vbtimer.h"

#include <QCheckBox>
#include <QListWidget>

namespace tavrel {

void Form5::Option1_Click()
{
    readingInterval = 1000;
}

void Form5::Option2_Click()
{
    readingInterval = 100;
}

void Form5::Option3_Click()
{
    readingInterval = 1;
}

int Form5::resetStartLineIfOutOfRange()
{
    const double start = leadingNumber(Text4->text());
    if (!(start >= corpus::firstLine && start <= corpus::lastLine)) {
        Text4->setText(QStringLiteral("101"));
        return corpus::firstLine;
    }
    return roundToInt32(start).value_or(corpus::firstLine);
}

void Form5::Check1_Click()
{
    if (Check1->isChecked()) {
        Timer1->setIntervalMs(readingInterval);
        Timer1->setEnabled(true);
        Text1->clearText();
        Text2->clearText();
        readingPosition.charPos = 1;
        readingPosition.lineNumber = resetStartLineIfOutOfRange();
        readingPosition.loadLine();
    }
    if (!Check1->isChecked())
        Timer1->setEnabled(false);
}

void Form5::Timer1_Timer()
{
    // The start line is read again at each wrap; it may have been edited meanwhile.
    stepReading(readingPosition, *Text1, *Text2, [this] { return resetStartLineIfOutOfRange(); });
}

void Form5::List1_Click()
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    if (selected.isEmpty())
        return;
    const QString title = selected.first()->text();
    Text1->setText(title);
    Text2->clearText();

    const int titleLine = corpus::titleLookup(title);
    readingPosition.lineNumber = titleLine; // a running reader goes on after this entry's title
    Text4->setText(numberText(titleLine));

    if (titleLine == 0)
        return;
    QString entry;
    const int lastCodeLine = titleLine + corpus::entryLength(titleLine);
    for (int n = titleLine + 1; n <= lastCodeLine; ++n)
        entry += QStringLiteral("\r\n") + corpus::loadCorpusLine(n);
    Text2->appendText(entry);
}

// --- code search -----------------------------------------------------------------------------

void Form5::Picture2_Click()
{
    search(SearchMode::ByRecord);
}

void Form5::Picture3_Click()
{
    search(SearchMode::ByTitle);
}

void Form5::search(SearchMode mode)
{
    Timer1->setEnabled(false); // Check1 keeps its state
    Text1->setText(QStringLiteral("以下为搜索到的内容："));
    Text2->clearText();

    const QString needle = Text3->text();
    const QStringList messages = searchMessages(needle);
    for (const QString &message : messages)
        MsgBox(message);
    if (!messages.isEmpty())
        return;
    // Built whole and shown at once: many matches cost one layout, not one per match.
    Text2->setText(mode == SearchMode::ByRecord ? searchByRecord(needle) : searchByTitle(needle));
}

} // namespace tavrel
