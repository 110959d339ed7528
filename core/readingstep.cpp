// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readingstep.h"

#include "corpus/corpus.h"

namespace tavrel {

void ReadingPosition::loadLine()
{
    lineText = corpus::loadCorpusLine(lineNumber);
    // Length in UTF-16 units, the same units charPos counts.
    lineLength = lineText.size();
}

namespace {

// The line number restartLine returns is loaded as it is.
void advance(ReadingPosition &position, const std::function<int()> &restartLine)
{
    position.lineNumber += 1;
    if (position.lineNumber == corpus::endMarkerLine)
        position.lineNumber = restartLine();
    position.loadLine();
}

} // namespace

void stepReading(ReadingPosition &position, TextSink &titleBox, TextSink &contentBox,
    const std::function<int()> &restartLine)
{
    // The box follows the current line's kind, chosen before charPos moves.
    TextSink &box = corpus::isTitleLine(position.lineText) ? titleBox : contentBox;
    // A charPos outside 1..lineLength writes nothing but still moves on; from the default 0 the
    // first tick only brings it to 1.
    if (position.charPos >= 1 && position.charPos <= position.lineLength)
        box.appendText(position.lineText.at(position.charPos - 1));
    box.moveCaretToEnd();
    position.charPos += 1;

    // After a finished title the content box is emptied for that entry's code; an empty code line
    // right after it then also meets the next check and is ended in the same tick.
    if (corpus::isTitleLine(position.lineText) && position.charPos == position.lineLength + 1) {
        contentBox.clearText();
        position.charPos = 1;
        advance(position, restartLine);
    }
    // A finished code line gets CRLF; when the next line is a title, the title box is emptied so
    // the new title starts alone.
    if (!corpus::isTitleLine(position.lineText) && position.charPos == position.lineLength + 1) {
        contentBox.appendText(QStringLiteral("\r\n"));
        position.charPos = 1;
        advance(position, restartLine);
        if (corpus::isTitleLine(position.lineText))
            titleBox.clearText();
    }
}

} // namespace tavrel
